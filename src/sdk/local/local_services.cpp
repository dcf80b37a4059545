/*
 * Stands in for analytics, attribution and social services by writing their calls as JSON lines to
 * a sink, under a name that tells the kind of call. Parameter lists are written straight into the
 * sink's line buffer through AppendObject, while calls with a small fixed shape build an
 * Engine::Json first. Social start-up and the dependency check also answer a frame later, as
 * tasks.
 */
#include "sdk/local/local_services.h"

#include "engine/core/task.h"

namespace Sdk {

std::string_view ToString(AttributionEnvironment environment) {
    // Any value other than Sandbox reads as Production.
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
    // Reached only by a value outside the enumerators, which is reported as unavailable rather
    // than available.
    return "UnavailableOther";
}

namespace {

// One overload for each type a parameter value can hold, chosen by std::visit in AppendObject; an
// empty value becomes null. They must stand above that template, because lookup from inside it
// would not find overloads declared later in this unnamed namespace. Do not pass a const char*: it
// converts to bool before std::string.
void AppendValue(std::string& out, std::monostate) { Engine::JsonText::AppendNull(out); }
void AppendValue(std::string& out, const OtherValue& value) { Engine::JsonText::AppendString(out, value.text); }
void AppendValue(std::string& out, const std::string& value) { Engine::JsonText::AppendString(out, value); }
void AppendValue(std::string& out, bool value) { Engine::JsonText::AppendBool(out, value); }
void AppendValue(std::string& out, float value) { Engine::JsonText::AppendReal(out, value); }
void AppendValue(std::string& out, double value) { Engine::JsonText::AppendReal(out, value); }
void AppendValue(std::string& out, std::int32_t value) { Engine::JsonText::AppendInteger(out, std::int64_t(value)); }
void AppendValue(std::string& out, std::int64_t value) { Engine::JsonText::AppendInteger(out, value); }

// KeyOf and ValueOf give the two entry types, a key-value pair and an EventParameter, one shape,
// so AppendObject serves both.
const std::string& KeyOf(const Parameters::Entry& entry) { return entry.first; }
const ParameterValue& ValueOf(const Parameters::Entry& entry) { return entry.second; }
const std::string& KeyOf(const EventParameter& parameter) { return parameter.name; }
const auto& ValueOf(const EventParameter& parameter) { return parameter.value; }

/// The entries as the members of one compact JSON object.
template <class Range>
void AppendObject(std::string& out, const Range& entries) {
    out.push_back('{');
    bool first = true;
    for (const auto& entry : entries) {
        // The comma goes before every member but the first, so no trailing one is left: a = 1 and
        // b = true give {"a":1,"b":true}, and an empty range gives {}.
        if (!first) out.push_back(',');
        first = false;
        Engine::JsonText::AppendString(out, KeyOf(entry));
        out.push_back(':');
        std::visit([&out](const auto& value) { AppendValue(out, value); }, ValueOf(entry));
    }
    out.push_back('}');
}

}  // namespace

void AppendJson(std::string& out, const Parameters& parameters) { AppendObject(out, parameters); }

void LocalEventAnalytics::LogEvent(std::string_view name, std::span<const EventParameter> parameters) {
    if (!_enabled) return;
    // The span is only a view, but WriteWith runs the lambda before it returns, so the caller's
    // parameters need to live no longer than this call.
    _sink.WriteWith(name, [parameters](std::string& out) { AppendObject(out, parameters); });
}

void LocalProductAnalytics::Track(std::string_view name, const Parameters& properties) {
    _sink.WriteWith(name, [&properties](std::string& out) { AppendJson(out, properties); });
}

void LocalProductAnalytics::UserSet(const Parameters& properties) {
    _sink.WriteWith("user_set", [&properties](std::string& out) { AppendJson(out, properties); });
}

// The values are logged as given, repeats included: "skins" with red, red gives params
// {"skins":["red","red"]}. Nothing is merged with earlier lines.
void LocalProductAnalytics::UserUniqAppend(std::string_view name, const std::vector<std::string>& values) {
    Engine::Json list = Engine::Json::MakeArray();
    for (const auto& v : values) list.Push(Engine::Json(v));
    Engine::Json params = Engine::Json::MakeObject();
    params.Set(name, std::move(list));
    _sink.Write("user_uniq_append", params);
}

// Writes one line naming the kinds of event asked for; it does not itself produce any of those
// events.
void LocalProductAnalytics::EnableAutoTrack() {
    Engine::Json kinds = Engine::Json::MakeArray();
    for (const char* kind : {"app_start", "app_end", "app_crash", "app_install", "scene_load", "scene_unload"})
        kinds.Push(Engine::Json(kind));
    Engine::Json params = Engine::Json::MakeObject();
    params.Set("events", std::move(kinds));
    _sink.Write("auto_track", params);
}

void LocalAttribution::Start(std::string_view appToken, AttributionEnvironment environment) {
    Engine::Json params = Engine::Json::MakeObject();
    params.Set("environment", Engine::Json(ToString(environment)));
    // Only whether a token was given is logged, so the token itself stays out of the file.
    params.Set("hasAppToken", Engine::Json(!appToken.empty()));
    _sink.Write("start", params);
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
    _sink.Write("ad_revenue", params);
}

namespace {

// A free function that shares the flag instead of holding the SDK object, so the object may be
// destroyed during the wait. The flag is set before the callbacks, which therefore already see the
// SDK as initialized. Visibility is reported before completion, and an empty callback is skipped.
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
    // There is nothing to repair, but the frame's wait keeps the answer asynchronous for callers.
    co_await Engine::NextFrame();
    co_return DependencyStatus::Available;
}

}  // namespace Sdk
