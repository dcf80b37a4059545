#pragma once

#include "kit/startup/service_init_base.h"
#include "sdk/platform/service_platform.h"

#include <memory>

namespace Cadenzo {

/// Start-up service that checks, from the moment it is created, that the outside services can run, and switches
/// analytics collection on. It is done once the check has finished, whatever its outcome.
class FirebaseCheckDependencyInit final : public GameKit::ServiceInitBase {
public:
    /// Set before the object is first activated; the local platform when none is set.
    void SetPlatform(std::shared_ptr<Sdk::IServicePlatform> platform) { _platform = std::move(platform); }

    bool IsFirebaseInitialized() const { return _isFirebaseInitialized; }
    float Progress() const override { return 0; }

protected:
    void Awake() override;
    Engine::Task<bool> InitAsync() override;

private:
    Engine::Task<> CheckDependencies();

    std::shared_ptr<Sdk::IServicePlatform> _platform;
    bool _isFirebaseInitialized = false;
};

}  // namespace Cadenzo
