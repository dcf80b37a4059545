#include "app/home_scene.h"

#include "app/gameplay_scene.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene.h"
#include "game/flow/ui_camera_stack.h"

namespace Cadenzo {

void RegisterHomeScene(Engine::SceneManager& scenes) {
    scenes.Register(kHomeSceneName, [](Engine::Scene& scene) {
        auto& cameraObject = scene.CreateObject("Main Camera");
        cameraObject.GetTransform().SetLocalPosition({0, 0, -10});
        auto& camera = cameraObject.AddComponent<Engine::Camera>();
        camera.SetOrthographicSize(5);
        camera.SetBackground(Engine::Color::Hex("#0E0B26"));
        cameraObject.AddComponent<UICameraStack>();
    });
}

}  // namespace Cadenzo
