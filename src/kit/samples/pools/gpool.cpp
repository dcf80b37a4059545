/*
 * Makes a new "[GPool]" object on each call, so two pools made without a container do not share
 * one.
 */
#include "kit/samples/pools/gpool.h"

#include "engine/scene/scene.h"

namespace GameKit::GPool {

Engine::GameObject* DefaultContainer() {
    auto* scenes = Engine::SceneManager::Current();
    Engine::Scene* scene = scenes ? scenes->ActiveScene() : nullptr;
    return scene ? &scene->CreateObject("[GPool]") : nullptr;
}

}  // namespace GameKit::GPool
