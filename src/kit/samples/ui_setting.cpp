/*
 * Grows a view's child from nothing to full size while the view is being shown. Build makes the
 * child and stores its handle, BeforeShow sets its scale to zero, and AfterShow raises it frame by
 * frame, reading the last value back from the transform.
 */
#include "kit/samples/ui_setting.h"

#include "engine/ui/canvas.h"

#include <algorithm>

namespace Toolkit::UIView::Sample {

Engine::Task<> UISetting::BeforeShow(ViewArgs, Engine::CancellationToken) {
    if (goScale) goScale->GetTransform().SetLocalScale(glm::vec3(0));
    return Engine::Task<>::Completed();
}

Engine::Task<> UISetting::AfterShow(ViewArgs, Engine::CancellationToken token) {
    // The handle is tested again after each wait, because the child may be gone by the next frame.
    while (goScale && !token.IsCancellationRequested()) {
        // From 0 this takes about 20 frames, so the duration follows the frame rate; min stops the
        // last step at 1.
        const float scale = std::min(1.0f, goScale->GetTransform().LocalScale().x + 0.05f);
        goScale->GetTransform().SetLocalScale(glm::vec3(scale));
        if (scale >= 1.0f) break;
        co_await Engine::NextFrame(token);
    }
}

UIView* UISetting::Build(Engine::GameObject& root) {
    root.AddComponent<Engine::Canvas>();
    Engine::RectOf(root);
    Engine::GameObject& scaled = root.CreateChild("goScale");
    Engine::RectOf(scaled);
    auto& view = root.AddComponent<UISetting>();
    view.goScale = Engine::Handle<Engine::GameObject>(scaled);
    return &view;
}

}  // namespace Toolkit::UIView::Sample
