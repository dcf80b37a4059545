/*
 * Builds the camera object and returns its camera, through which a caller can reach the object to
 * add components.
 */
#include "app/main_camera.h"

#include "engine/graphics/camera.h"
#include "engine/scene/scene.h"
#include "game/style/palette.h"

namespace Cadenzo {

Engine::Camera& AddMainCamera(Engine::Scene& scene, float y) {
    auto& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.GetTransform().SetLocalPosition({0, y, -10});
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    // The size is half the height: 5 above and 5 below the centre.
    camera.SetOrthographicSize(5);  // ten units high
    camera.SetBackground(Style::Ink);
    return camera;
}

}  // namespace Cadenzo
