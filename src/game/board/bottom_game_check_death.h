#pragma once

#include "engine/scene/component.h"
#include "game/board/board_game_logic.h"
#include "rhythm/core/interface_reference.h"

namespace Cadenzo {

/// The sensor below the figures: reports every tile collider that reaches it to the game logic as missed.
class BottomGameCheckDeath final : public Engine::Component {
public:
    void SetGameLogic(RhythmTile::Core::InterfaceReference<IBoardGameLogic> logic) {
        _gameCoreLogic = std::move(logic);
    }

protected:
    void OnTriggerEnter2D(Engine::Collider2D& other) override;

private:
    RhythmTile::Core::InterfaceReference<IBoardGameLogic> _gameCoreLogic;
};

}  // namespace Cadenzo
