/*
 * Takes events from the game, holds them until analytics is ready, then numbers each one and
 * passes it to the event service and, if asked, the product service. Start-up runs in a fixed
 * order: read the stored funnel steps and counters, wait for the dependency check, then empty the
 * queue. The funnel set and the counters are static state that every send uses, and they go back
 * to the preference store on pause.
 */
#include "game/analytics/analytic_helper.h"

#include "engine/core/json_mapping.h"
#include "engine/core/log.h"
#include "engine/platform/app_events.h"
#include "engine/platform/preferences.h"
#include "game/analytics/analytics_backends.h"
#include "game/config/firebase_check_dependency_init.h"

#include <fmt/format.h>

#include <memory>
#include <vector>

namespace Cadenzo {

void AnalyticHelper::SetDependencyCheck(FirebaseCheckDependencyInit* check) { _firebaseCheckDependencyInit = check; }

void AnalyticHelper::Awake() {
    // Copies of a std::function copy its captures, so the flag sits behind a shared pointer and
    // all copies see the same latch.
    auto latched = std::make_shared<bool>(false);
    _isFirebaseInitialized = [check = _firebaseCheckDependencyInit, latched] {
        // Once the check has reported success the answer stays true and the check is not asked
        // again. With no check set, it stays false and events keep queuing.
        if (!*latched && check && check->IsFirebaseInitialized()) *latched = true;
        return *latched;
    };
    Engine::AppEvents::OnPause.Add(
        [](bool paused) {
            if (paused) SaveStoredValues();
        },
        this);
    SetUpFirebase().Forget();
}

void AnalyticHelper::LogEventNormal(std::string_view eventName, const Sdk::Parameters& parameters, bool alsoTrackTD) {
    if (IsReady()) {
        SendCopy(eventName, parameters, alsoTrackTD);
        return;
    }
    // No count is taken yet; the number is given when the event leaves the queue.
    _pendingEvents.emplace_back(std::string(eventName), false, parameters, alsoTrackTD);
}

void AnalyticHelper::LogEventFunnel(std::string_view eventName, const Sdk::Parameters& parameters, bool alsoTrackTD) {
    if (IsReady()) {
        if (_funnelEvents.contains(eventName)) return;
        SendCopy(eventName, parameters, alsoTrackTD);
        AddFunnelEvent(eventName);
        return;
    }
    // The same step may be queued twice. The sent set is consulted when the queue is emptied, so
    // the first goes out and the second is dropped.
    _pendingEvents.emplace_back(std::string(eventName), true, parameters, alsoTrackTD);
}

void AnalyticHelper::LogEvent(std::string_view eventName, Sdk::Parameters& parameters, bool alsoTrackTD) {
    // Counted before the services are called, so the third send of a name carries 3.
    const std::int32_t count = IncrementEventCounter(eventName);
    if (Sdk::ParameterValue* existing = parameters.Find(ACCUMULATED_COUNT_KEY)) {
        *existing = count;
        Engine::Log::Error("Accumulated count already exists from event: {}", eventName);
    } else {
        parameters.Add(ACCUMULATED_COUNT_KEY, count);
    }

    // The event service's parameters are written over those of the last event, so that their texts keep their
    // storage.
    auto lease = _converted.Take();
    std::vector<Sdk::EventParameter>& converted = *lease;
    // The vector keeps its old elements, so this marks how many belong to the current event. After
    // an event with 8 parameters, one with 5 rewrites slots 0 to 4, and the span passed on leaves
    // out the stale slots 5 to 7.
    std::size_t used = 0;
    auto put = [&used, &converted](const std::string& key) -> Sdk::EventParameter& {
        // Growing may move the elements, so a returned reference holds only until the next call.
        if (used == converted.size()) converted.emplace_back();
        Sdk::EventParameter& p = converted[used++];
        p.name.assign(key);
        return p;
    };
    for (const auto& [key, value] : parameters) {
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // The types are compared exactly, so a bool does not slip in as an integer but
                // reaches its own branch and goes out as text.
                if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>)
                    put(key).value = std::int64_t(v);
                else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>)
                    put(key).value = double(v);
                else if constexpr (std::is_same_v<T, std::string>)
                    Sdk::AssignText(put(key).value, v);
                else if constexpr (std::is_same_v<T, bool>)
                    Sdk::AssignText(put(key).value, v ? "true" : "false");
                // Nulls and other kinds have no parameter of the event service.
            },
            value);
    }
    AnalyticsBackends::Events().LogEvent(eventName, std::span<const Sdk::EventParameter>(converted.data(), used));
    // The product service gets the dictionary itself, with the count, the original types and the
    // entries skipped above.
    if (alsoTrackTD) AnalyticsBackends::Product().Track(eventName, parameters);
}

void AnalyticHelper::SendCopy(std::string_view eventName, const Sdk::Parameters& parameters, bool alsoTrackTD) {
    // The count goes into a copy, so that the caller's dictionary stays as it gave it.
    auto sent = _sent.Take();
    *sent = parameters;
    LogEvent(eventName, *sent, alsoTrackTD);
}

void AnalyticHelper::AddFunnelEvent(std::string_view eventName) { _funnelEvents.emplace(eventName); }

std::int32_t AnalyticHelper::IncrementEventCounter(std::string_view eventName) {
    auto it = _eventCounters.find(eventName);
    // A std::string is built only for a name not seen before; it starts at 0, so its first send
    // returns 1.
    if (it == _eventCounters.end()) it = _eventCounters.emplace(std::string(eventName), 0).first;
    return ++it->second;
}

void AnalyticHelper::LoadStoredValues() {
    Engine::Preferences& prefs = AnalyticsBackends::Preferences();

    const std::string funnels = prefs.GetString(FUNNEL_EVENT_KEY);
    if (!funnels.empty()) {
        std::vector<std::string> names;
        if (auto read = Engine::Deserialize(funnels, names); read) {
            _funnelEvents = {names.begin(), names.end()};
        } else {
            Engine::Log::Warning("[Analytics] The stored funnel steps are damaged and count as none: {}",
                                 read.ToString());
        }
    }
    Engine::Log::Info("Funnel events: {}", fmt::join(_funnelEvents, ", "));

    const std::string counters = prefs.GetString(EVENT_COUNTER_KEY);
    if (!counters.empty()) {
        std::vector<EventCounter> list;
        if (auto read = Engine::Deserialize(counters, list); read) {
            _eventCounters.clear();
            // If a name is stored twice, the later entry wins.
            for (const auto& c : list) _eventCounters[c.EventName] = c.Count;
        } else {
            Engine::Log::Warning("[Analytics] The stored event counters are damaged and count as none: {}",
                                 read.ToString());
        }
    }
    // Set even when the stored text was damaged, because both IsReady and saving depend on it;
    // otherwise no event would ever be sent.
    _storedValuesLoaded = true;
}

void AnalyticHelper::SaveStoredValues() {
    if (!_storedValuesLoaded) return;
    Engine::Preferences& prefs = AnalyticsBackends::Preferences();
    const std::vector<std::string> names(_funnelEvents.begin(), _funnelEvents.end());
    prefs.SetString(FUNNEL_EVENT_KEY, Engine::Serialize(names));
    if (auto saved = prefs.Save(); !saved) Engine::Log::Error("[Analytics] {}", saved.Error());
    std::vector<EventCounter> list;
    list.reserve(_eventCounters.size());
    for (const auto& [name, count] : _eventCounters) list.push_back({name, count});
    prefs.SetString(EVENT_COUNTER_KEY, Engine::Serialize(list));
    // Each value has its own save, and a failed one is logged without stopping the other.
    if (auto saved = prefs.Save(); !saved) Engine::Log::Error("[Analytics] {}", saved.Error());
}

Engine::Task<> AnalyticHelper::SetUpFirebase() {
    co_await Engine::EndOfFrame();
    LoadStoredValues();
    // IsReady also needs the stored values, so the load above has to come first.
    co_await Engine::Until([] { return IsReady(); });
    while (!_pendingEvents.empty()) {
        // Moved into the coroutine's own variable, because the front element is destroyed by the
        // pop while the event is still needed.
        AnalyticEventWaiter waiter = std::move(_pendingEvents.front());
        _pendingEvents.pop_front();
        // A funnel step goes back through the duplicate check. A normal event is sent directly,
        // since the count may be written into the waiter's own parameters without another copy.
        if (waiter.IsFunnelEvent)
            LogEventFunnel(waiter.EventName, waiter.Parameters, waiter.AlsoTrackTD);
        else
            LogEvent(waiter.EventName, waiter.Parameters, waiter.AlsoTrackTD);
        // One event leaves per frame, so 30 queued events are spread over 30 frames.
        co_await Engine::NextFrame();
    }
}

void AnalyticHelper::ResetForTests() {
    _isFirebaseInitialized = nullptr;
    _pendingEvents.clear();
    _funnelEvents.clear();
    _eventCounters.clear();
    _storedValuesLoaded = false;
}

}  // namespace Cadenzo
