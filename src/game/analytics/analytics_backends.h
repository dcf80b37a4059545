#pragma once

#include "sdk/analytics/event_analytics.h"
#include "sdk/analytics/product_analytics.h"
#include "sdk/attribution/attribution.h"

#include <memory>

namespace Engine {
class Preferences;
}

namespace Cadenzo {

/// The outside services and the store that the analytics classes write to. Whatever is not set falls back, at its
/// first use, to the local services in the analytics folder and to the game's preference store.
class AnalyticsBackends final {
public:
    static Sdk::IEventAnalytics& Events();
    static Sdk::IProductAnalytics& Product();
    static Engine::Preferences& Preferences();
    /// The attribution service that ad revenue is reported to.
    static Sdk::IAttribution& Attribution();

    static void SetEvents(std::shared_ptr<Sdk::IEventAnalytics> events) { _events = std::move(events); }
    static void SetProduct(std::shared_ptr<Sdk::IProductAnalytics> product) { _product = std::move(product); }
    static void SetAttribution(std::shared_ptr<Sdk::IAttribution> attribution) {
        _attribution = std::move(attribution);
    }
    /// Not owned; it must outlive its use.
    static void SetPreferences(Engine::Preferences* preferences) { _preferences = preferences; }
    static void Reset();

private:
    static inline std::shared_ptr<Sdk::IEventAnalytics> _events;
    static inline std::shared_ptr<Sdk::IProductAnalytics> _product;
    static inline std::shared_ptr<Sdk::IAttribution> _attribution;
    static inline Engine::Preferences* _preferences = nullptr;
};

}  // namespace Cadenzo
