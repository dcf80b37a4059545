/*
 * Passes tile colliders that enter the bottom sensor on to the game logic; other colliders are
 * ignored, as are tiles while no logic is set.
 */
#include "game/board/bottom_game_check_death.h"

#include "engine/physics/collider_2d.h"
#include "engine/scene/game_object.h"

namespace Cadenzo {

void BottomGameCheckDeath::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (!other.GetGameObject().CompareTag("Tile")) return;
    if (IBoardGameLogic* logic = _gameCoreLogic.Value()) logic->OnTileContactBottom(other);
}

}  // namespace Cadenzo
