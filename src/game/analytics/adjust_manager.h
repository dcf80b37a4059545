#pragma once

#include "kit/startup/service_init_base.h"
#include "sdk/attribution/attribution.h"

#include <memory>
#include <string>

namespace Cadenzo {

/// Start-up service that starts the attribution service each time the ad mediation service reports that it has
/// started, in the sandbox when the tester panel exists and its switch says so. It is done at once and never holds
/// start-up back.
class AdjustManager final : public GameKit::ServiceInitBase {
public:
    void SetAttribution(std::shared_ptr<Sdk::IAttribution> attribution) { _attribution = std::move(attribution); }
    /// The setting `attribution.appToken`; never logged.
    void SetAppToken(std::string appToken) { _appToken = std::move(appToken); }

    float Progress() const override { return 1; }
    void OnSdkInitializedEvent();

protected:
    void Awake() override;
    Engine::Task<bool> InitAsync() override { co_return true; }

private:
    std::shared_ptr<Sdk::IAttribution> _attribution;
    std::string _appToken;
};

}  // namespace Cadenzo
