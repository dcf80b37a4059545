#pragma once

#include "engine/scene/component.h"
#include "game/gameplay/gameplay_figure.h"
#include "game/gameplay/gameplay_ref.h"

namespace Cadenzo {

/// An invisible area of the play field (its object carries a collider on the touch layer); a finger moving
/// over it drags its figure.
class PlayerTouchPad final : public Engine::Component {
public:
    IGameplayFigure* Player() const { return _player.Get(); }
    void SetPlayer(IGameplayFigure* player) { _player = player; }

private:
    GameplayRef<IGameplayFigure> _player;
};

}  // namespace Cadenzo
