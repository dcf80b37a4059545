/*
 * Registers a scene builder that makes the main camera at its default height and puts the UI
 * camera stack on the same object.
 */
#include "app/home_scene.h"

#include "app/gameplay_scene.h"
#include "app/main_camera.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene.h"
#include "game/flow/ui_camera_stack.h"

namespace Cadenzo {

void RegisterHomeScene(Engine::SceneManager& scenes) {
    scenes.Register(kHomeSceneName,
                    [](Engine::Scene& scene) { AddMainCamera(scene).GetGameObject().AddComponent<UICameraStack>(); });
}

}  // namespace Cadenzo
