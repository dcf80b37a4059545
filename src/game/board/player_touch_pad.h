#pragma once

#include "engine/scene/component.h"

namespace Cadenzo {

class PlayerController;

/// A touch area: touches that begin on its collider move this figure.
class PlayerTouchPad final : public Engine::Component {
public:
    explicit PlayerTouchPad(PlayerController* player = nullptr) : _player(player) {}
    PlayerController* Player() const { return _player.Get(); }
    void SetPlayer(PlayerController& player) { _player = &player; }

private:
    Engine::Handle<PlayerController> _player;
};

}  // namespace Cadenzo
