/*
 * Gives the analytics classes their services by reference, building a local one on first use where
 * none was set and keeping it for later calls.
 */
#include "game/analytics/analytics_backends.h"

#include "engine/platform/paths.h"
#include "engine/platform/preferences.h"
#include "sdk/local/local_services.h"

namespace Cadenzo {

Sdk::IEventAnalytics& AnalyticsBackends::Events() {
    if (!_events) _events = std::make_shared<Sdk::LocalEventAnalytics>(Engine::Paths::AnalyticsDir());
    return *_events;
}

Sdk::IProductAnalytics& AnalyticsBackends::Product() {
    if (!_product) _product = std::make_shared<Sdk::LocalProductAnalytics>(Engine::Paths::AnalyticsDir());
    return *_product;
}

Sdk::IAttribution& AnalyticsBackends::Attribution() {
    if (!_attribution) _attribution = std::make_shared<Sdk::LocalAttribution>(Engine::Paths::AnalyticsDir());
    return *_attribution;
}

Engine::Preferences& AnalyticsBackends::Preferences() {
    // The fallback is not remembered, so a store set later takes effect at the next call.
    return _preferences ? *_preferences : Engine::Preferences::Shared();
}

// References handed out earlier may dangle after this, as the services live only as long as
// another owner holds them.
void AnalyticsBackends::Reset() {
    _events.reset();
    _product.reset();
    _attribution.reset();
    _preferences = nullptr;
}

}  // namespace Cadenzo
