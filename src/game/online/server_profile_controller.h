#pragma once

#include "engine/scene/component.h"
#include "game/online/server_profile.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace Cadenzo::ServerProfile {

/// Keeps the document of every registered profile up to date: once a second, each profile that is dirty, ready
/// and allowed is pushed when its interval (at least MIN_UPDATE_INTERVAL_SECONDS) has passed since it registered
/// or since its last push ended. One push of a profile is in flight at a time. The dirty mark is cleared when the
/// push takes the data, so a change made while the push is on its way marks the profile again and is sent next.
class ServerProfileController final : public Engine::Component {
public:
    static constexpr float MIN_UPDATE_INTERVAL_SECONDS = 3;

    static ServerProfileController* Instance();
    bool IsInitialized() const { return _adapter != nullptr; }

    /// Once: takes the store and starts the tick. A second call changes nothing.
    void Init(std::unique_ptr<IServerAdapter> adapter);
    /// Gives the profile the store (also when it was registered before, which only resets its time).
    IServerAdapter* RegisterProfile(IServerProfile* profile);
    void UnregisterProfile(IServerProfile* profile);
    void ClearProfiles();
    /// Pushes every registered profile now (each under the conditions of a push); answers how many were asked.
    Engine::Task<int> ForceUpdateAllAsync();

    /// Whether a push line with its result is logged as well; on by default.
    void SetLogUpdates(bool logUpdates) { _logUpdates = logUpdates; }

protected:
    void OnDestroy() override;

private:
    Engine::Task<> UpdateAsync();
    Engine::Task<> UpdateProfileAsync(IServerProfile* profile);

    std::unique_ptr<IServerAdapter> _adapter;
    std::set<IServerProfile*> _profiles;
    std::map<IServerProfile*, double> _lastUpdateTimes;
    std::set<IServerProfile*> _inFlight;
    /// The profiles of one round, copied so that a profile may leave meanwhile; kept to reuse its storage.
    std::vector<IServerProfile*> _round;
    bool _logUpdates = true;
};

}  // namespace Cadenzo::ServerProfile
