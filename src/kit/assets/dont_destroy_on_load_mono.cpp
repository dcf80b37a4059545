/*
 * Climbs from an object to the top of its tree and marks that root persistent; without a current
 * scene manager nothing happens.
 */
#include "kit/assets/dont_destroy_on_load_mono.h"

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace GameKit {

void KeepAcrossScenes(Engine::GameObject& object) {
    Engine::GameObject* root = &object;
    while (root->Parent()) root = root->Parent();
    if (auto* scenes = Engine::SceneManager::Current()) scenes->DontDestroyOnLoad(*root);
}

void DontDestroyOnLoadMono::Awake() { KeepAcrossScenes(GetGameObject()); }

}  // namespace GameKit
