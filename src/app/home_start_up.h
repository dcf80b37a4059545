#pragma once

namespace Engine {
class Scene;
}

namespace Cadenzo {

class GameUIManager;

/// The home shell once start-up is done: the tab context learns the Shop lock, the loading screen goes and the
/// Home tab opens under its bars.
void OpenHome(GameUIManager& router);

/// Brings up the player's data, the remote settings and every table the home screens read, then opens home. The
/// game's own start-up runner takes this place once it lands; it calls `OpenHome` when it is done.
void BuildHomeStartUp(Engine::Scene& persistent, GameUIManager& router);

}  // namespace Cadenzo
