/*
 * Pushes registered profiles to the store from a loop that wakes once a second. Each round picks
 * the profiles whose interval has passed and starts a push for each without waiting for it, so a
 * slow write does not delay the others. The timed and the forced path share one push routine,
 * which decides whether a profile may be written and records when the write ended. The store has
 * to be set by `Init` before profiles register, because `Init` empties the lists.
 */
#include "game/online/server_profile_controller.h"

#include "engine/core/log.h"
#include "engine/scene/time.h"

#include <algorithm>
#include <vector>

namespace Cadenzo::ServerProfile {

namespace {
ServerProfileController* instance = nullptr;
}

ServerProfileController* ServerProfileController::Instance() { return instance; }

void ServerProfileController::Init(std::unique_ptr<IServerAdapter> adapter) {
    // Returning here on a repeated call also keeps a second loop from starting.
    if (_adapter || !adapter) return;
    instance = this;
    _adapter = std::move(adapter);
    _profiles.clear();
    _lastUpdateTimes.clear();
    UpdateAsync().Forget();
}

IServerAdapter* ServerProfileController::RegisterProfile(IServerProfile* profile) {
    if (!profile) return _adapter.get();
    _profiles.insert(profile);
    // The first timed push waits a full interval from this moment.
    _lastUpdateTimes[profile] = Engine::Time::TimeSinceStart();
    profile->SetServerAdapter(_adapter.get());
    return _adapter.get();
}

void ServerProfileController::UnregisterProfile(IServerProfile* profile) {
    if (!profile) return;
    // An entry in `_inFlight` stays until its write ends, so a profile that leaves and registers
    // again meanwhile cannot start a second one.
    _profiles.erase(profile);
    _lastUpdateTimes.erase(profile);
}

void ServerProfileController::ClearProfiles() {
    _profiles.clear();
    _lastUpdateTimes.clear();
}

void ServerProfileController::OnDestroy() {
    ClearProfiles();
    _adapter.reset();
    if (instance == this) instance = nullptr;
}

Engine::Task<> ServerProfileController::UpdateAsync() {
    for (;;) {
        co_await Engine::Delay(1.0);
        double now = Engine::Time::TimeSinceStart();
        if (!_adapter) continue;
        _round.assign(_profiles.begin(), _profiles.end());
        for (IServerProfile* profile : _round) {
            float interval = profile->UpdateIntervalSeconds();
            // Such a profile is skipped only by the timer; `ForceUpdateAllAsync` still asks it.
            if (interval <= 0) continue;
            auto last = _lastUpdateTimes.find(profile);
            if (last == _lastUpdateTimes.end()) continue;
            // An interval of 1 is raised to 3 seconds, while 10 stays 10.
            if (now - last->second >= std::max(interval, MIN_UPDATE_INTERVAL_SECONDS))
                UpdateProfileAsync(profile).Forget();
        }
    }
}

Engine::Task<> ServerProfileController::UpdateProfileAsync(IServerProfile* profile) {
    if (_inFlight.contains(profile)) co_return;
    if (!profile->IsDirty() || !profile->CanUpdateNow() || !profile->IsReady()) co_return;
    // Read before the wait: afterwards `profile` serves only as a lookup key and is not
    // dereferenced, since it may have left by then.
    std::string collection = profile->CollectionName();
    _inFlight.insert(profile);
    // The write has taken the data; from here on a change marks the profile dirty again, with a new version.
    auto write = _adapter->UpdateData(*profile);
    profile->SetDirty(false);
    ServerUpdateType result = co_await write;
    _inFlight.erase(profile);
    Engine::Log::Info("[ServerProfile] Updated {} result: {}", collection, ServerUpdateTypeName(result));
    // Without this check the index operator would add a time entry back for a profile that has
    // unregistered.
    if (_profiles.contains(profile)) _lastUpdateTimes[profile] = Engine::Time::TimeSinceStart();
    if (result != ServerUpdateType::NoChange && _logUpdates)
        Engine::Log::Info("[ServerProfile] Updated {}/{}: {}", collection,
                          result == ServerUpdateType::AddNew ? "new" : "existing", ServerUpdateTypeName(result));
}

Engine::Task<int> ServerProfileController::ForceUpdateAllAsync() {
    if (!_adapter) co_return 0;
    std::vector<Engine::Task<>> pushes;
    pushes.reserve(_profiles.size());
    for (IServerProfile* profile : _profiles) pushes.push_back(UpdateProfileAsync(profile));
    // Waits over the vector, not the set, so profiles that register or leave during a wait cannot
    // disturb the iteration.
    for (auto& push : pushes) co_await push;
    // Counts skipped profiles too: three registered with one dirty gives 3.
    co_return int(pushes.size());
}

}  // namespace Cadenzo::ServerProfile
