#pragma once

namespace Engine {
class GameObject;
}
namespace GameKit {
class ServiceInitBase;
}

namespace Cadenzo {

class GameUIManager;

/// The home shell once start-up is done: the loading screen goes and the Home tab opens under its bars.
void OpenHome(GameUIManager& router);
/// The same as soon as the router has started.
void OpenHomeWhenReady();

/// Adds to the start-up runner on `runner` the tables the home screens read (levels, trials, the day's free song,
/// offers, discovery, filter tabs, skins, avatars) and the daily free song's choice, after the saves, the remote
/// configuration and the catalogue.
void AddHomeServices(Engine::GameObject& runner, GameKit::ServiceInitBase& saves, GameKit::ServiceInitBase& remote,
                     GameKit::ServiceInitBase& songs);

}  // namespace Cadenzo
