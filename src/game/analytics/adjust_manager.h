#pragma once

#include "kit/startup/service_init_base.h"
#include "sdk/attribution/attribution.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Cadenzo {

/// Start-up service that starts the attribution service each time the ad mediation service reports that it has
/// started. It is done at once and never holds start-up back.
class AdjustManager final : public GameKit::ServiceInitBase {
public:
    void SetAttribution(std::shared_ptr<Sdk::IAttribution> attribution) { _attribution = std::move(attribution); }
    /// The setting `attribution.appToken`; never logged.
    void SetAppToken(std::string appToken) { _appToken = std::move(appToken); }
    /// The tester panel's sandbox switch: nothing while there is no panel.
    void SetSandboxSwitch(std::function<std::optional<bool>()> sandboxSwitch) {
        _sandboxSwitch = std::move(sandboxSwitch);
    }

    float Progress() const override { return 1; }
    void OnSdkInitializedEvent();

protected:
    void Awake() override;
    Engine::Task<bool> InitAsync() override { co_return true; }

private:
    std::shared_ptr<Sdk::IAttribution> _attribution;
    std::string _appToken;
    std::function<std::optional<bool>()> _sandboxSwitch;
};

}  // namespace Cadenzo
