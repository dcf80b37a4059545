/*
 * Keeps the UI camera drawn over the camera of the active scene. Apply runs at Start and again in
 * every LateUpdate, looks the UI camera up afresh, then adds it to or takes it from the stack.
 * `_stacked` records that this component put it there, and OnDestroy relies on that.
 */
#include "game/flow/ui_camera_stack.h"

#include "engine/graphics/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "kit/views/ui_view_manager.h"

#include <algorithm>

namespace Cadenzo {

Engine::Camera* ScreenLayerCamera() {
    if (auto* views = Toolkit::UIView::UIViewManager::Instance(); views && views->UICamera())
        return views->UICamera().Get();
    auto* runtime = Engine::Runtime::Current();
    Engine::GameObject* object = runtime ? runtime->Scenes().Persistent().Find("UICamera") : nullptr;
    return object ? object->GetComponent<Engine::Camera>() : nullptr;
}

void StackScreenLayerOn(Engine::Camera& camera) {
    Engine::Camera* ui = ScreenLayerCamera();
    // A camera must not become an overlay in its own stack.
    if (!ui || ui == &camera) return;
    ui->SetRenderType(Engine::CameraRenderType::Overlay);
    auto& stack = camera.Stack();
    // First in the stack: the scene's own overlays (what is lifted above the screens) draw after it.
    if (std::find(stack.begin(), stack.end(), ui) == stack.end()) stack.insert(stack.begin(), ui);
}

void UICameraStack::Apply() {
    auto* camera = GetGameObject().GetComponent<Engine::Camera>();
    auto* scenes = Engine::SceneManager::Current();
    if (!camera || !scenes) return;
    Engine::Camera* ui = ScreenLayerCamera();
    if (!ui) return;
    auto& stack = camera->Stack();
    if (scenes->ActiveScene() == &GetGameObject().GetScene()) {
        StackScreenLayerOn(*camera);
        _stacked = true;
    } else if (_stacked) {
        // A scene opened over this one draws the screen layer itself.
        std::erase(stack, ui);
        // Cleared so that OnDestroy leaves the render type alone: the scene on top may be using
        // the UI camera as its overlay by then.
        _stacked = false;
    }
}

void UICameraStack::OnDestroy() {
    // Empties the whole stack, the scene's own overlays included, even when the UI camera is not
    // in it.
    if (auto* camera = GetGameObject().GetComponent<Engine::Camera>()) camera->Stack().clear();
    if (!_stacked) return;
    if (Engine::Camera* ui = ScreenLayerCamera()) ui->SetRenderType(Engine::CameraRenderType::Base);
}

}  // namespace Cadenzo
