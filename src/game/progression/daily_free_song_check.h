#pragma once

#include "engine/core/date_time.h"
#include "engine/core/task.h"
#include "kit/startup/service_init_base.h"

namespace Cadenzo {

/// The daily free song's choice and its renewal after each local midnight. The player-state start-up service
/// starts it once without awaiting it; it runs for as long as that service's object lives.
class DailyFreeSongCheck final {
public:
    /// Waits for the catalogue, the remote configuration and the daily free song table, chooses, waits for the
    /// next local midnight, and again; a loop, not a chain of new runs. Ends when nothing at all can be chosen.
    static Engine::Task<> RunAsync(GameKit::ServiceInitBase& owner,
                                   Engine::Handle<GameKit::ServiceInitBase> songManager,
                                   Engine::Handle<GameKit::ServiceInitBase> remoteConfig);

    /// One choice for the local day of now: the table's row of the day, else the stored song while it was chosen
    /// today, else a new draw. False when no song at all could be chosen.
    static bool ChooseForToday();

    /// Seconds from `utcNow` to 0.1 s after the next local midnight; always positive, so a check in the last second
    /// of a day waits for the coming midnight, and a day of 23 or 25 hours counts as long as it is.
    static double SecondsToNextLocalMidnight(Engine::DateTime utcNow);

private:
    DailyFreeSongCheck() = delete;
};

}  // namespace Cadenzo
