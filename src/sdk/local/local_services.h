#pragma once

// The local stand-ins of the outside services: they need no network and no account, and write what they are told
// to `<data dir>/analytics/<sink>.jsonl` (see JsonlSink).

#include "sdk/analytics/event_analytics.h"
#include "sdk/analytics/product_analytics.h"
#include "sdk/attribution/attribution.h"
#include "sdk/local/jsonl_sink.h"
#include "sdk/platform/service_platform.h"
#include "sdk/social/social_sdk.h"

#include <filesystem>
#include <memory>

namespace Sdk {

/// Appends the product analytics' values as a compact JSON object: floats in their 32-bit form, flags as booleans,
/// other kinds as their text.
void AppendJson(std::string& out, const Parameters& parameters);

/// Sink "events".
class LocalEventAnalytics final : public IEventAnalytics {
public:
    explicit LocalEventAnalytics(const std::filesystem::path& folder) : _sink(folder, "events") {}
    void SetCollectionEnabled(bool enabled) override { _enabled = enabled; }
    void LogEvent(std::string_view name, std::span<const EventParameter> parameters) override;
    const JsonlSink& Sink() const { return _sink; }

private:
    JsonlSink _sink;
    bool _enabled = true;
};

/// Sink "product". Calls are written as "track" lines named after the event, and "user_set", "user_uniq_append"
/// and "auto_track" lines.
class LocalProductAnalytics final : public IProductAnalytics {
public:
    explicit LocalProductAnalytics(const std::filesystem::path& folder) : _sink(folder, "product") {}
    void Track(std::string_view name, const Parameters& properties) override;
    void UserSet(const Parameters& properties) override;
    void UserUniqAppend(std::string_view name, const std::vector<std::string>& values) override;
    void EnableAutoTrack() override;
    const JsonlSink& Sink() const { return _sink; }

private:
    JsonlSink _sink;
};

/// Sink "attribution": "start" with the environment (never the token) and "ad_revenue".
class LocalAttribution final : public IAttribution {
public:
    explicit LocalAttribution(const std::filesystem::path& folder) : _sink(folder, "attribution") {}
    void Start(std::string_view appToken, AttributionEnvironment environment) override;
    void TrackAdRevenue(const AdRevenueRecord& record) override;
    bool Started() const { return _started; }

private:
    JsonlSink _sink;
    bool _started = false;
};

/// Sink "social": "init" and "activate_app". Initialisation completes one frame after it was asked for.
class LocalSocialSdk final : public ISocialSdk {
public:
    explicit LocalSocialSdk(const std::filesystem::path& folder) : _sink(folder, "social") {}
    bool IsInitialized() const override { return *_initialized; }
    void Init(std::function<void()> onInitComplete, std::function<void(bool shown)> onVisibility) override;
    void ActivateApp() override;

private:
    JsonlSink _sink;
    std::shared_ptr<bool> _initialized = std::make_shared<bool>(false);
};

/// Every dependency is present; the answer comes one frame later.
class LocalServicePlatform final : public IServicePlatform {
public:
    Engine::Task<DependencyStatus> CheckAndFixDependencies() override;
};

}  // namespace Sdk
