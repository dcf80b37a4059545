#pragma once

#include "engine/core/event.h"
#include "game/board/contact_types.h"

namespace Engine {
class Collider2D;
}
namespace RhythmTile::Module {
class GameStateControlModule;
}

namespace Cadenzo {

class PlayerController;

/// What the board asks of the rules module. The game core logic implements it; the tiles, the figure and the
/// bottom sensor reach it through the module reference their placement module was given.
class IBoardGameLogic {
public:
    virtual ~IBoardGameLogic() = default;

    /// The game state is Playing.
    virtual bool IsPlaying() const = 0;
    /// The state module of the run, or nullptr before registration.
    virtual RhythmTile::Module::GameStateControlModule* GameStateControl() const = 0;
    /// Raised at the end of every upward swipe of a figure while playing.
    virtual Engine::Event<PlayerController&>& SwipePerformed() = 0;
    /// True once, consuming it, when the figure swiped within the swipe time window.
    virtual bool TrackTimeSwipeCache(PlayerController& player) = 0;

    /// A collider tagged "Tile" entered the figure's trigger; `side` is the figure's judgement.
    virtual void OnTileContactPlayer(PlayerController& player, Engine::Collider2D& tileCollider, ContactSide side) = 0;
    /// A collider tagged "Tile" left the figure's trigger.
    virtual void OnTileExitPlayer(PlayerController& player, Engine::Collider2D& tileCollider) = 0;
    /// A collider tagged "Tile" reached the bottom sensor.
    virtual void OnTileContactBottom(Engine::Collider2D& tileCollider) = 0;
};

/// What the board asks of the play-field alignment module, which implements it.
class IResolutionScale {
public:
    virtual ~IResolutionScale() = default;
    /// The uniform factor (screen aspect over reference aspect), times the remote block, lane or frame scale.
    virtual float GetScaleFactor(ScaleType type) const = 0;
    virtual float ScaleFactorUniform() const = 0;
    /// World units added to the bottom area's height (negative lowers it).
    virtual float GetDeathZoneAdd() const = 0;
    /// The factors have been computed for this run.
    virtual bool Initialized() const = 0;
};

}  // namespace Cadenzo
