#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/board/hud/hud_run.h"
#include "rhythm/core/interface_reference.h"

#include <string>

namespace Engine {
class ClipPlayer;
class Label;
}  // namespace Engine

namespace Cadenzo {

class GameStats;
class ScoreCaculatorModule;
class UIStreakNewUI;

/// The streak announcement: the total streak at each multiplier rise and, at the highest multiplier with a full
/// bar, every step-th hit; "LOST STREAK" when the streak breaks.
class UIStreakText final : public Engine::Component {
public:
    static constexpr const char* STREAK_TEXT = "STREAK";
    static constexpr const char* STREAK_LOST_TEXT = "LOST STREAK";
    /// Raised after every announcement.
    static inline Engine::Event<> OnStreakStatsChanged;
    /// The label's clip, played from its start at every announcement.
    std::string labelClip = "Streak";

    void Setup(Engine::Label& streakText, Engine::ClipPlayer* animation, UIStreakNewUI* banner, HudRun run,
               RhythmTile::Core::InterfaceReference<ScoreCaculatorModule> scoring);
    int StreakCount() const { return _streakCount; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    GameStats* Stats() const;
    void OnMultiplierChanged(int newMultiplier, int oldMultiplier);
    void OnTotalStreakChanged(int streak);
    void OnTotalStreakLost();
    void Announce(int streak);
    void PlayLabel();

    Engine::Label* _streakText = nullptr;
    Engine::ClipPlayer* _streakAnimation = nullptr;
    UIStreakNewUI* _uiStreakNewUI = nullptr;
    HudRun _run;
    RhythmTile::Core::InterfaceReference<ScoreCaculatorModule> _scoreCaculatorModule;
    int _streakCount = 0;
};

}  // namespace Cadenzo
