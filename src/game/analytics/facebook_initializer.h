#pragma once

#include "kit/startup/service_init_base.h"
#include "sdk/social/social_sdk.h"

#include <memory>

namespace Cadenzo {

/// Start-up service that starts the social service and activates the app; it is done at once without waiting.
class FacebookInitializer final : public GameKit::ServiceInitBase {
public:
    void SetSocialSdk(std::shared_ptr<Sdk::ISocialSdk> social) { _social = std::move(social); }
    float Progress() const override { return 1; }

    void OnFbInitComplete();
    void OnGameVisibilityChanged(bool isGameShown);

protected:
    Engine::Task<bool> InitAsync() override;

private:
    std::shared_ptr<Sdk::ISocialSdk> _social;
};

}  // namespace Cadenzo
