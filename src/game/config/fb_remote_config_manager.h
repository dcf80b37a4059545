#pragma once

#include "game/config/firebase_config.h"
#include "game/config/vibration_setting.h"
#include "kit/startup/service_init_base.h"
#include "sdk/remote_config/remote_config.h"

#include <memory>
#include <string>

namespace Cadenzo {

/// Start-up service that installs the configuration record, overlays the shipped mock and then the fetched remote
/// values, and gives a player who never set vibration the remote default. It always reports success: a missing,
/// slow (5 s) or broken configuration source leaves the shipped values. Wait for the dependency check and for the
/// player's settings before it.
class FBRemoteConfigManager final : public GameKit::ServiceInitBase {
public:
    void SetConfigAsset(std::shared_ptr<FirebaseConfig> asset) { _firebaseConfig = std::move(asset); }
    void SetRemoteConfig(std::shared_ptr<Sdk::IRemoteConfig> remoteConfig) { _remoteConfig = std::move(remoteConfig); }
    /// The player's settings; without them the vibration step is left out. Not owned; it must outlive the step.
    void SetVibrationSetting(IVibrationSetting* setting) { _vibration = setting; }

    float Progress() const override { return 1; }

    /// The fetched values as one JSON object: a value starting with "{" or "[" is parsed (throws when it is not
    /// JSON), any other is a string.
    static std::string BuildFetchedJson(const Sdk::IRemoteConfig& remoteConfig);

protected:
    Engine::Task<bool> InitAsync() override;

private:
    Engine::Task<> FetchStep();

    std::shared_ptr<FirebaseConfig> _firebaseConfig;
    std::shared_ptr<Sdk::IRemoteConfig> _remoteConfig;
    IVibrationSetting* _vibration = nullptr;
};

}  // namespace Cadenzo
