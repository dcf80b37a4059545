#pragma once

#include "engine/physics/collider_2d.h"
#include "game/board/board_game_logic.h"
#include "game/board/board_geometry.h"
#include "rhythm/core/interface_reference.h"

namespace Engine {
class GameObject;
}

namespace Cadenzo {

class PlayerController;
class PlayerTouchPad;
class BottomGameCheckDeath;

/// The board's scene pieces around the tiles: the figures with their judgement boxes and reach sensor, the touch
/// pads and the bottom sensor. Each builds under `parent` and wires its references.
class BoardTemplates final {
public:
    /// The physics layer of the judgement boxes and that of the touch pads.
    static constexpr const char* TOUCH_LAYER = "PlayerTouch";
    /// Names the board's physics layers (idempotent).
    static void DefineLayers();

    /// The group "Players" that carries the figures, on the geometry's figure line; once the track is installed the
    /// game mode puts it on the track's centroid, where tiles are met.
    static Engine::GameObject& PlayerGroup(Engine::GameObject& board, const BoardGeometry& geometry);
    /// A figure at x `x` on its parent's line (the figures' group): its box hangs below the line, the three
    /// judgement columns are centred on it, the reach sensor rises above it and its view hangs under the child
    /// "View".
    static PlayerController& Figure(Engine::GameObject& parent, const BoardGeometry& geometry, int playerId, float x,
                                    const RhythmTile::Core::InterfaceReference<IBoardGameLogic>& logic,
                                    const RhythmTile::Core::InterfaceReference<IResolutionScale>& alignment);
    /// A touch area over `area` (world units) that drives `player`.
    static PlayerTouchPad& TouchPad(Engine::GameObject& parent, PlayerController& player, Engine::Bounds2D area);
    /// The sensor across the field below the figures, its top at the geometry's miss line.
    static BottomGameCheckDeath& MissSensor(Engine::GameObject& parent, const BoardGeometry& geometry,
                                            RhythmTile::Core::InterfaceReference<IBoardGameLogic> logic,
                                            RhythmTile::Core::InterfaceReference<IResolutionScale> alignment);
};

}  // namespace Cadenzo
