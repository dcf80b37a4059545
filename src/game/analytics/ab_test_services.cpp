/*
 * Gathers A/B test tags from the remote configuration at start-up and sends them to analytics in
 * one call.
 */
#include "game/analytics/ab_test_services.h"

#include "engine/core/log.h"
#include "game/analytics/td_analytic_cz.h"

#include <fmt/format.h>

namespace Cadenzo {

std::vector<std::string> ABTestServices::CollectTags(const Sdk::IRemoteConfig& remoteConfig) {
    std::vector<std::string> tags;
    for (const std::string& key : remoteConfig.Keys()) {
        if (!key.starts_with(AB_TEST_TAG_PREFIX)) continue;
        std::string value = remoteConfig.GetValue(key);
        // Only the value is reported; the key serves just to find it, and equal values under
        // different keys are all kept.
        if (!value.empty()) tags.push_back(std::move(value));
    }
    return tags;
}

Engine::Task<bool> ABTestServices::InitAsync() {
    // A configuration that was not set counts as having no tags.
    const std::vector<std::string> tags = _remoteConfig ? CollectTags(*_remoteConfig) : std::vector<std::string>{};
    if (tags.empty()) {
        Engine::Log::Info("[ABTestServices] No ABTest Tag found");
    } else {
        TDAnalyticCZ::TrackABTestProperties(tags);
        Engine::Log::Info("[ABTestServices] Track ABTest Tag: {}", fmt::join(tags, ", "));
    }
    co_return true;
}

}  // namespace Cadenzo
