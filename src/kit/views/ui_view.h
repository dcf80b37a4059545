#pragma once

#include "engine/core/cancellation.h"
#include "engine/core/life.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "kit/views/layer_setting.h"
#include "kit/views/view_args.h"

namespace Engine {
class Canvas;
class Camera;
}  // namespace Engine

namespace Toolkit::UIView {

class UIViewAdapter;
class UIViewManager;

/// Base of every screen and popup. A view lives on the root of its template's tree, which carries a canvas, and is
/// shown and hidden by its adapter. The asynchronous steps complete at once unless a screen overrides them; the
/// show steps get the token of the show, which is cancelled as soon as the view starts hiding, the hide steps the
/// token of the hide.
class UIView : public Engine::Component {
public:
    /// The adapter that created this instance; nullptr once the view manager is gone.
    UIViewAdapter* Adapter() const;
    /// The canvas on the view's root object, looked up on first use.
    Engine::Canvas* ViewCanvas() { return GetCanvas(); }
    /// The camera of the views' canvases, given by the view manager.
    const Engine::Handle<Engine::Camera>& UICamera() const { return _uiCamera; }

    /// The first show of this instance only (the show that created it).
    virtual Engine::Task<> Init(ViewArgs args, Engine::CancellationToken token);
    /// Every show, before the show transition.
    virtual Engine::Task<> BeforeShow(ViewArgs args, Engine::CancellationToken token);
    /// Every show, after the show transition; the state is already Showed.
    virtual Engine::Task<> AfterShow(ViewArgs args, Engine::CancellationToken token);
    /// Closes this view through the view manager.
    virtual void Hide();
    /// Every hide, before the hide transition.
    virtual Engine::Task<> BeforeHide(Engine::CancellationToken token);
    /// Every hide, after the hide transition, with the state already Hided, before the instance is put away.
    virtual Engine::Task<> AfterHide(Engine::CancellationToken token);
    /// The view became the top of the view stack after the view above it was popped.
    virtual void OnViewBecomeTop() {}
    /// Nothing in the kit raises it.
    virtual void OnViewReceiveBackKey() {}

    /// Moves the canvas (when there is one) to the given sorting layer and order.
    void SetLayerCanvas(const LayerSetting& layerSetting);
    /// The cached canvas, looked up when missing.
    Engine::Canvas* GetCanvas();

private:
    friend class UIViewAdapter;
    UIViewAdapter* _adapter = nullptr;
    Engine::Handle<UIViewManager> _manager;
    Engine::Handle<Engine::Camera> _uiCamera;
    Engine::Handle<Engine::Canvas> _canvas;
};

}  // namespace Toolkit::UIView
