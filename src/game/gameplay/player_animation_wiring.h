#pragma once

#include "engine/core/event.h"
#include "game/gameplay/game_mode.h"

#include <functional>
#include <memory>

namespace Cadenzo {

class GameCoreLogic;
class PlayerController;
class ThemeViewModule;

/// Gives every skin view the figure builds an animation driver (the sprite variant under a sprite skin) and
/// connects it to the run's events: hits, misses, swipes, revives and rewinds of the game logic, the figure's reach
/// sensor, streak and multiplier gains, swipe markers, tiles going back to their pool and `countDownChanged`, the
/// revive countdown's whole seconds. Every handler is owned by its driver, so it goes with the view.
void ConnectPlayerAnimation(PlayerController& player, std::weak_ptr<GameCoreLogic> logic,
                            std::weak_ptr<const ThemeViewModule> themeView, std::function<GameMode()> gameMode,
                            Engine::Event<int>& countDownChanged);

}  // namespace Cadenzo
