/*
 * Gives views their default steps, which finish at once, and their link to the manager and the
 * canvas. Hiding is a request to the manager under the adapter's asset identifier, not a direct
 * change to the object. Without a manager or a canvas, the calls that need one do nothing.
 */
#include "kit/views/ui_view.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "kit/views/ui_view_adapter.h"
#include "kit/views/ui_view_manager.h"

namespace Toolkit::UIView {

LayerSetting LayerSetting::FromCanvas(const Engine::Canvas& canvas) {
    return LayerSetting{canvas.SortingLayer(), canvas.SortingOrder()};
}

// The adapter is a plain pointer that cannot tell whether its target still exists, so the
// manager's handle decides whether it is handed out.
UIViewAdapter* UIView::Adapter() const { return _manager ? _adapter : nullptr; }

Engine::Task<> UIView::Init(ViewArgs, Engine::CancellationToken) { return Engine::Task<>::Completed(); }
Engine::Task<> UIView::BeforeShow(ViewArgs, Engine::CancellationToken) { return Engine::Task<>::Completed(); }
Engine::Task<> UIView::AfterShow(ViewArgs, Engine::CancellationToken) { return Engine::Task<>::Completed(); }
Engine::Task<> UIView::BeforeHide(Engine::CancellationToken) { return Engine::Task<>::Completed(); }
Engine::Task<> UIView::AfterHide(Engine::CancellationToken) { return Engine::Task<>::Completed(); }

void UIView::Hide() {
    if (UIViewAdapter* adapter = Adapter()) _manager->HideViewByName(adapter->AssetIdentifier(), false);
}

Engine::Canvas* UIView::GetCanvas() {
    // A failed lookup is not remembered, so a canvas added later is found on the next call.
    if (!_canvas) _canvas = Engine::Handle<Engine::Canvas>(GetGameObject().GetComponent<Engine::Canvas>());
    return _canvas.Get();
}

void UIView::SetLayerCanvas(const LayerSetting& layerSetting) {
    if (Engine::Canvas* canvas = GetCanvas()) {
        canvas->SetSortingLayer(layerSetting.sortingLayerID);
        canvas->SetSortingOrder(layerSetting.sortingOrder);
    }
}

}  // namespace Toolkit::UIView
