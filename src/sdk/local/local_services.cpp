#include "sdk/local/local_services.h"

#include "engine/core/task.h"

namespace Sdk {

std::string_view ToString(AttributionEnvironment environment) {
    return environment == AttributionEnvironment::Sandbox ? "Sandbox" : "Production";
}

std::string_view ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "UnavailableOther";
}

Engine::Json ToJson(const Parameters& parameters) {
    Engine::Json out = Engine::Json::MakeObject();
    for (const auto& [key, value] : parameters) {
        Engine::Json v = std::visit(
            [](const auto& x) -> Engine::Json {
                using T = std::decay_t<decltype(x)>;
                if constexpr (std::is_same_v<T, std::monostate>)
                    return Engine::Json();
                else if constexpr (std::is_same_v<T, OtherValue>)
                    return Engine::Json(x.text);
                else
                    return Engine::Json(x);
            },
            value);
        out.AsObject().emplace_back(key, std::move(v));
    }
    return out;
}

void LocalEventAnalytics::LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) {
    if (!_enabled) return;
    Engine::Json params = Engine::Json::MakeObject();
    for (const auto& p : parameters)
        params.AsObject().emplace_back(p.name, std::visit([](const auto& x) { return Engine::Json(x); }, p.value));
    _sink.Write(name, std::move(params));
}

void LocalProductAnalytics::Track(std::string_view name, const Parameters& properties) {
    _sink.Write(name, ToJson(properties));
}

void LocalProductAnalytics::UserSet(const Parameters& properties) { _sink.Write("user_set", ToJson(properties)); }

void LocalProductAnalytics::UserUniqAppend(std::string_view name, const std::vector<std::string>& values) {
    Engine::Json list = Engine::Json::MakeArray();
    for (const auto& v : values) list.Push(Engine::Json(v));
    Engine::Json params = Engine::Json::MakeObject();
    params.Set(name, std::move(list));
    _sink.Write("user_uniq_append", std::move(params));
}

void LocalProductAnalytics::EnableAutoTrack() {
    Engine::Json kinds = Engine::Json::MakeArray();
    for (const char* kind : {"app_start", "app_end", "app_crash", "app_install", "scene_load", "scene_unload"})
        kinds.Push(Engine::Json(kind));
    Engine::Json params = Engine::Json::MakeObject();
    params.Set("events", std::move(kinds));
    _sink.Write("auto_track", std::move(params));
}

void LocalAttribution::Start(std::string_view appToken, AttributionEnvironment environment) {
    Engine::Json params = Engine::Json::MakeObject();
    params.Set("environment", Engine::Json(ToString(environment)));
    params.Set("hasAppToken", Engine::Json(!appToken.empty()));
    _sink.Write("start", std::move(params));
    _started = true;
}

void LocalAttribution::TrackAdRevenue(const AdRevenueRecord& record) {
    Engine::Json params = Engine::Json::MakeObject();
    params.Set("source", Engine::Json(record.source));
    params.Set("revenue", Engine::Json(record.revenue));
    params.Set("currency", Engine::Json(record.currency));
    params.Set("network", Engine::Json(record.network));
    params.Set("unit", Engine::Json(record.unit));
    params.Set("placement", Engine::Json(record.placement));
    _sink.Write("ad_revenue", std::move(params));
}

namespace {

Engine::Task<> CompleteSocialInit(std::shared_ptr<bool> initialized, std::function<void()> onInitComplete,
                                  std::function<void(bool)> onVisibility) {
    co_await Engine::NextFrame();
    *initialized = true;
    if (onVisibility) onVisibility(true);
    if (onInitComplete) onInitComplete();
}

}  // namespace

void LocalSocialSdk::Init(std::function<void()> onInitComplete, std::function<void(bool shown)> onVisibility) {
    _sink.Write("init", Engine::Json::MakeObject());
    CompleteSocialInit(_initialized, std::move(onInitComplete), std::move(onVisibility)).Forget();
}

void LocalSocialSdk::ActivateApp() { _sink.Write("activate_app", Engine::Json::MakeObject()); }

Engine::Task<DependencyStatus> LocalServicePlatform::CheckAndFixDependencies() {
    co_await Engine::NextFrame();
    co_return DependencyStatus::Available;
}

}  // namespace Sdk
