/*
 * Start records the active scene's name and subscribes to scene changes; each later change then
 * switches the object on or off by comparing names.
 */
#include "game/flow/event_system_handler.h"

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace Cadenzo {

void EventSystemHandler::Start() {
    auto* scenes = Engine::SceneManager::Current();
    if (!scenes) return;
    Engine::Scene* active = scenes->ActiveScene();
    _curScene = active ? active->Name() : std::string();
    scenes->ActiveSceneChanged.AddOnce(this, &EventSystemHandler::OnActiveSceneChanged);
    _subscribed = true;
}

void EventSystemHandler::OnDestroy() {
    // Start may have returned before subscribing, so the flag decides whether there is anything to
    // remove.
    if (auto* scenes = Engine::SceneManager::Current(); scenes && _subscribed)
        scenes->ActiveSceneChanged.Remove(this, &EventSystemHandler::OnActiveSceneChanged);
}

void EventSystemHandler::OnActiveSceneChanged(Engine::Scene*, Engine::Scene* active) {
    GetGameObject().SetActive(active && active->Name() == _curScene);
}

}  // namespace Cadenzo
