#pragma once

#include "engine/core/task.h"
#include "kit/startup/service_init_base.h"

#include <functional>

namespace Cadenzo {

/// Start-up service that loads the player's saved state before anything reads it, migrates the tutorial flag of
/// players from before that flag, and starts the loop that keeps today's free song current. Always succeeds.
class UserDataServices final : public GameKit::ServiceInitBase {
public:
    /// The loop that keeps today's free song current; it belongs to the free-song rules and is plugged in by the
    /// start-up wiring. Without one, no free song is chosen.
    using DailyFreeSongCheck = std::function<Engine::Task<>()>;
    void SetDailyFreeSongCheck(DailyFreeSongCheck check) { _dailyFreeSongCheck = std::move(check); }

    float Progress() const override { return 1; }

    /// The whole job, done at once: loads, migrates and starts the free-song loop.
    void LoadPlayerData();

protected:
    Engine::Task<bool> InitAsync() override;

private:
    DailyFreeSongCheck _dailyFreeSongCheck;
};

}  // namespace Cadenzo
