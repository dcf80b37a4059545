#pragma once

#include "engine/core/life.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>

namespace Engine {
class Label;
}

namespace GameKit::GM {

/// The build number, written by build tooling.
class BuildNumberConfig final {
public:
    void SetBuildNumber(std::string value) { _buildNumber = std::move(value); }
    const std::string& GetBuildNumber() const { return _buildNumber; }

private:
    std::string _buildNumber;
};

/// A label that shows "v<version>(<build number>)" once its object starts.
class UIBuildNumber final : public Engine::Component {
public:
    std::shared_ptr<const BuildNumberConfig> _buildNumberConfig;
    Engine::Handle<Engine::Label> _tmpBuildNumber;
    /// The application's version text, given by the app.
    std::string applicationVersion;

    /// The text shown.
    std::string Text() const;

protected:
    void Start() override;
};

}  // namespace GameKit::GM
