#pragma once

#include "kit/startup/service_init_base.h"
#include "sdk/remote_config/remote_config.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Cadenzo {

/// Start-up service that reports the A/B test tags (the non-empty values of the remote keys beginning "UserTag_")
/// as the user property "abTest". Run it after the remote configuration; it always reports success.
class ABTestServices final : public GameKit::ServiceInitBase {
public:
    static constexpr std::string_view AB_TEST_TAG_PREFIX = "UserTag_";

    void SetRemoteConfig(std::shared_ptr<Sdk::IRemoteConfig> remoteConfig) { _remoteConfig = std::move(remoteConfig); }
    float Progress() const override { return 1; }

    /// The tags in key order.
    static std::vector<std::string> CollectTags(const Sdk::IRemoteConfig& remoteConfig);

protected:
    Engine::Task<bool> InitAsync() override;

private:
    std::shared_ptr<Sdk::IRemoteConfig> _remoteConfig;
};

}  // namespace Cadenzo
