/*
 * Starts attribution once the ads SDK announces that it is initialised, an event MAXAdSystem
 * raises.
 */
#include "game/analytics/adjust_manager.h"

#include "engine/core/log.h"
#include "engine/platform/paths.h"
#include "game/gm/gm_tool2.h"
#include "sdk/ads/ads_sdk_events.h"
#include "sdk/local/local_services.h"

namespace Cadenzo {

void AdjustManager::Awake() { Sdk::AdsSdkEvents::OnSdkInitialized.Add(this, &AdjustManager::OnSdkInitializedEvent); }

void AdjustManager::OnSdkInitializedEvent() {
    auto environment = Sdk::AttributionEnvironment::Production;
    // Production unless the GM tool exists and asks for the sandbox; IsNull is tested before
    // Instance is used.
    if (!GMTool2::IsNull() && GMTool2::Instance().gmData->isUseAdjustSandbox)
        environment = Sdk::AttributionEnvironment::Sandbox;
    Engine::Log::Info("AdjustManager: InitSdk: {}", Sdk::ToString(environment));
    // An attribution already in place is kept; otherwise a local one is created.
    if (!_attribution) _attribution = std::make_shared<Sdk::LocalAttribution>(Engine::Paths::AnalyticsDir());
    _attribution->Start(_appToken, environment);
}

}  // namespace Cadenzo
