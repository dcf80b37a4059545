#pragma once

#include "engine/core/block_pool.h"
#include "engine/core/fields.h"
#include "engine/core/life.h"
#include "game/analytics/kept_storage.h"
#include "kit/startup/service_init_base.h"
#include "sdk/analytics/event_analytics.h"
#include "sdk/analytics/parameters.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Cadenzo {

class FirebaseCheckDependencyInit;

/// One event held back until analytics is ready, with its own copy of the parameters.
struct AnalyticEventWaiter {
    std::string EventName;
    bool AlsoTrackTD = true;
    Sdk::Parameters Parameters;
    bool IsFunnelEvent = false;

    AnalyticEventWaiter() = default;
    explicit AnalyticEventWaiter(std::string name) : EventName(std::move(name)) {}
    AnalyticEventWaiter(std::string name, Sdk::Parameters parameters, bool alsoTrackTD)
        : EventName(std::move(name)), AlsoTrackTD(alsoTrackTD), Parameters(std::move(parameters)) {}
    AnalyticEventWaiter(std::string name, bool isFunnelEvent, Sdk::Parameters parameters, bool alsoTrackTD)
        : EventName(std::move(name)),
          AlsoTrackTD(alsoTrackTD),
          Parameters(std::move(parameters)),
          IsFunnelEvent(isFunnelEvent) {}
};

/// One element of the stored counters.
struct EventCounter {
    std::string EventName;
    std::int32_t Count = 0;

    static constexpr auto Fields() {
        return Engine::Fields(Engine::Field("EventName", &EventCounter::EventName),
                              Engine::Field("Count", &EventCounter::Count));
    }
};

/// The one road of analytics events to the event service (and, when asked, the product service). Events wait in a
/// queue until the dependency check has finished; each send carries "accummulated_count", the number of sends of
/// its name on this install; funnel steps are sent once per install. The sent funnel steps and the counters are
/// kept in the preference store, written when the game is paused (minimised or quitting). As a start-up service it
/// is done at once. Main thread only.
class AnalyticHelper final : public GameKit::ServiceInitBase {
public:
    static constexpr std::string_view FUNNEL_EVENT_KEY = "funnel_event_saved_cache";
    static constexpr std::string_view EVENT_COUNTER_KEY = "event_counter_cache";
    static constexpr std::string_view ACCUMULATED_COUNT_KEY = "accummulated_count";

    /// Set before the object is first activated.
    void SetDependencyCheck(FirebaseCheckDependencyInit* check);

    static void LogEventNormal(std::string_view eventName, const Sdk::Parameters& parameters, bool alsoTrackTD);
    static void LogEventFunnel(std::string_view eventName, const Sdk::Parameters& parameters, bool alsoTrackTD);
    /// The send itself; adds the count to `parameters`.
    static void LogEvent(std::string_view eventName, Sdk::Parameters& parameters, bool alsoTrackTD);
    static void AddFunnelEvent(std::string_view eventName);
    static std::int32_t IncrementEventCounter(std::string_view eventName);
    static void PrintEventToConsole(std::string_view, const Sdk::Parameters&) {}

    /// The dependency check has finished and the stored funnel steps and counters have been read.
    static bool IsReady() { return _storedValuesLoaded && _isFirebaseInitialized && _isFirebaseInitialized(); }
    static std::size_t PendingCount() { return _pendingEvents.size(); }
    /// Writes the funnel set and the counters, unless they have not been read back yet (a write then would wipe
    /// what an earlier launch stored).
    static void SaveStoredValues();
    /// Forgets every static state (a new process, for tests).
    static void ResetForTests();

    float Progress() const override { return 0; }

protected:
    void Awake() override;
    Engine::Task<bool> InitAsync() override { co_return true; }

private:
    /// LogEvent with a copy of `parameters`.
    static void SendCopy(std::string_view eventName, const Sdk::Parameters& parameters, bool alsoTrackTD);
    Engine::Task<> SetUpFirebase();
    static void LoadStoredValues();

    Engine::Handle<FirebaseCheckDependencyInit> _firebaseCheckDependencyInit;

    static inline std::function<bool()> _isFirebaseInitialized;
    static inline std::deque<AnalyticEventWaiter> _pendingEvents;
    static inline std::set<std::string, std::less<>> _funnelEvents;
    /// Its nodes come from the block pool, so that the first send of a name in the middle of a song takes nothing
    /// from the heap.
    static inline std::map<std::string, std::int32_t, std::less<>,
                           Engine::PoolAllocator<std::pair<const std::string, std::int32_t>>>
        _eventCounters;
    static inline bool _storedValuesLoaded = false;
    /// Storage kept from send to send: the copy that takes the count, and the event service's parameters.
    static inline KeptStorage<Sdk::Parameters> _sent;
    static inline KeptStorage<std::vector<Sdk::EventParameter>> _converted;
};

}  // namespace Cadenzo
