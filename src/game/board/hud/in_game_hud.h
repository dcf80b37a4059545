#pragma once

#include "game/board/hud/hud_run.h"
#include "rhythm/core/interface_reference.h"

namespace Engine {
class GameObject;
}

namespace Cadenzo {

class GameHeartGroupUI;
class ProgressbarMultipler;
class ScoreCaculatorModule;
class UIInGameHandTutorial;
class UIStreakNewUI;
class UIStreakText;

/// The widgets of the in-song screen that follow the run's counters, as one template on a canvas: the hearts
/// row at the top left, the multiplier bar under the score, the streak announcement in both styles and the hand
/// of the start hint.
struct InGameHud {
    GameHeartGroupUI* hearts = nullptr;
    ProgressbarMultipler* multiplier = nullptr;
    UIStreakText* streak = nullptr;
    UIStreakNewUI* banner = nullptr;
    /// The single mode's swinging hand.
    UIInGameHandTutorial* hand = nullptr;
    /// The start hint's group, and in it the pictures for single and duet mode (one hand, or one per figure).
    Engine::GameObject* handGroup = nullptr;
    Engine::GameObject* handSingle = nullptr;
    Engine::GameObject* handDual = nullptr;

    /// Builds under `canvas` (a full-screen rectangle on the 1080 x 1920 reference canvas).
    static InGameHud Build(Engine::GameObject& canvas, const HudRun& run,
                           RhythmTile::Core::InterfaceReference<ScoreCaculatorModule> scoring);
};

}  // namespace Cadenzo
