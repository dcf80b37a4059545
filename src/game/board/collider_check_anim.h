#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/board/board_game_logic.h"
#include "rhythm/core/interface_reference.h"

#include <vector>

namespace Engine {
class Collider2D;
}

namespace Cadenzo {

class PlayerController;

/// The reach sensor above a figure: tells the figure's animation how many tiles are near.
class ColliderCheckAnim final : public Engine::Component {
public:
    /// The number of tiles inside, and the figure.
    static inline Engine::Event<int, PlayerController*> OnBlockReachCountChanged;

    void Setup(RhythmTile::Core::InterfaceReference<IBoardGameLogic> logic, PlayerController& player);
    int Count() const { return static_cast<int>(_tilesInside.size()); }

protected:
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;
    void LateUpdate() override;

private:
    /// Room kept for tiles over the figure at once, more than a chart brings together.
    static constexpr std::size_t kTilesInsideKept = 8;

    RhythmTile::Core::InterfaceReference<IBoardGameLogic> _gameCoreLogic;
    Engine::Handle<PlayerController> _playerController;
    // Insertion order; a handle knows when its collider is gone.
    std::vector<Engine::Handle<Engine::Collider2D>> _tilesInside;
};

}  // namespace Cadenzo
