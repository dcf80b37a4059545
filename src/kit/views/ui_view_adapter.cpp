/*
 * Runs one view through its life: load the template, build the instance, play the show steps, play
 * the hide steps, then deactivate or destroy. Show and Hide are coroutines that share _viewStatus,
 * _view and _viewCts: the status decides whether a call does anything, and the cancellation source
 * lets a later call stop the sequence in progress. The instance can vanish during a wait, so the
 * sequences test _view again before using it. Init must supply the root before the first Show, or
 * no instance can be built.
 */
#include "kit/views/ui_view_adapter.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "kit/views/asset_loader_object.h"
#include "kit/views/token_wait.h"
#include "kit/views/ui_transition.h"
#include "kit/views/ui_view.h"
#include "kit/views/ui_view_manager.h"

namespace Toolkit::UIView {

UIViewAdapter::UIViewAdapter(std::string assetIdentifier,
                             std::shared_ptr<Toolkit::UIView::AssetLoaderObject> assetLoader, HideJobState hideJob,
                             std::shared_ptr<UITransitionObject> transition)
    : _assetIdentifier(std::move(assetIdentifier)),
      _assetLoader(std::move(assetLoader)),
      _hideJob(hideJob),
      _transition(std::move(transition)) {}

UIViewAdapter::~UIViewAdapter() {
    // The sequences are bound to this adapter; end them before the instance goes.
    Kill();
    DestroyInstance();
}

UIView* UIViewAdapter::View() const { return _view.Get(); }

bool UIViewAdapter::IsShowing() const {
    return _view && (_viewStatus == ViewState::Showed || _viewStatus == ViewState::Showing);
}

void UIViewAdapter::Init(Engine::Handle<Engine::GameObject> root, Engine::Handle<Engine::Camera> uiCamera,
                         UIViewManager* viewManager) {
    _root = std::move(root);
    _uiCamera = std::move(uiCamera);
    _viewManager = Engine::Handle<UIViewManager>(viewManager);
}

Engine::Task<Engine::Handle<UIView>> UIViewAdapter::Show(LayerSetting layerSetting, ViewData data) {
    if (_viewStatus == ViewState::Showed || _viewStatus == ViewState::Showing) {
        Engine::Log::Warning("[UIView] " + _assetIdentifier + " is Showed");
        if (UIView* view = View()) view->SetLayerCanvas(layerSetting);
        co_return _view;
    }
    // Stops what is left of an earlier hide, such as its AfterHide step, before the instance is
    // shown again.
    if (_viewCts) _viewCts->Cancel();
    // A hide cut short is finished here in one step, so the show starts from Hided. With
    // HideJobState::Destroy that drops the instance, and GetOrCreate builds a new one.
    if (_view && _viewStatus == ViewState::Hiding) {
        Engine::Log::Warning("[UIView] " + _assetIdentifier + " wait for ui hide completed");
        ForceHide();
    }
    // If no instance can be made, _view stays empty: ShowSequence returns at once without touching
    // the status, and the caller gets an empty handle.
    const bool createdNow = co_await GetOrCreate(layerSetting);
    _viewCts.emplace();
    co_await ShowSequence(ViewArgs(std::move(data)), _viewCts->Token(), createdNow);
    co_return _view;
}

Engine::Task<bool> UIViewAdapter::GetOrCreate(LayerSetting layerSetting) {
    bool createdNow = false;
    if (!_view) {
        ViewTemplate viewTemplate;
        if (_assetLoader) viewTemplate = co_await _assetLoader->LoadUIViewAsset(*this);
        // Another show may have created the instance while the template was loading.
        if (!_view && viewTemplate && _root) {
            Engine::GameObject& object = _root->CreateChild(_assetIdentifier);
            // Kept inactive until ShowSequence activates it, so the adapter, manager and camera
            // links below are in place by then.
            object.SetActive(false);
            UIView* view = viewTemplate(object);
            if (view) {
                view->_adapter = this;
                view->_manager = _viewManager;
                view->_uiCamera = _uiCamera;
                _view = Engine::Handle<UIView>(view);
                createdNow = true;
            } else {
                Engine::Destroy(&object);
            }
        }
        if (!_view) Engine::Log::Error("Can not load view prefab : " + _assetIdentifier);
    }
    if (UIView* view = View()) view->SetLayerCanvas(layerSetting);
    co_return createdNow;
}

Engine::Task<> UIViewAdapter::ShowSequence(ViewArgs args, Engine::CancellationToken token, bool createdNow) {
    if (!_view) co_return;
    _viewStatus = ViewState::Showing;
    _view->GetGameObject().SetActive(true);
    if (OnViewShowed) OnViewShowed(_assetIdentifier);
    // Init runs once per instance: a view that was only deactivated comes back with createdNow
    // false and starts at BeforeShow.
    if (createdNow) {
        if (!_view) throw Engine::OperationCanceled();
        co_await AwaitUntilCancelled(_view->Init(args, token), token);
    }
    if (!_view) throw Engine::OperationCanceled();
    co_await AwaitUntilCancelled(_view->BeforeShow(args, token), token);
    if (_transition) {
        if (!_view) throw Engine::OperationCanceled();
        co_await AwaitUntilCancelled(_transition->PlayShow(*_view, token), token);
    }
    // A cancelled show must not write Showed over the state set by the hide that cancelled it.
    token.ThrowIfCancellationRequested();
    _viewStatus = ViewState::Showed;
    if (!_view) throw Engine::OperationCanceled();
    co_await AwaitUntilCancelled(_view->AfterShow(args, token), token);
}

Engine::Task<> UIViewAdapter::Hide() {
    // Hiding is turned away here too, so a second call neither restarts the steps nor raises
    // OnViewHidden again.
    if (_viewStatus != ViewState::Showed && _viewStatus != ViewState::Showing) co_return;
    if (!_view) {
        Engine::Log::Warning("[UIView] " + _assetIdentifier + " is not showing");
        co_return;
    }
    if (_viewCts) _viewCts->Cancel();
    _viewCts.emplace();
    co_await HideSequence(_viewCts->Token());
}

Engine::Task<> UIViewAdapter::HideSequence(Engine::CancellationToken token) {
    if (!_view) co_return;
    _viewStatus = ViewState::Hiding;
    if (OnViewHidden) OnViewHidden(_assetIdentifier);
    if (!_view) throw Engine::OperationCanceled();
    co_await AwaitUntilCancelled(_view->BeforeHide(token), token);
    if (_transition) {
        if (!_view) throw Engine::OperationCanceled();
        co_await AwaitUntilCancelled(_transition->PlayHide(*_view, token), token);
    }
    token.ThrowIfCancellationRequested();
    // Set before AfterHide: a show that arrives during that step finds Hided, skips ForceHide and
    // goes to GetOrCreate with the instance still there.
    _viewStatus = ViewState::Hided;
    if (!_view) throw Engine::OperationCanceled();
    co_await AwaitUntilCancelled(_view->AfterHide(token), token);
    ForceHide();
}

void UIViewAdapter::ForceHide() {
    if (_viewCts) _viewCts->Cancel();
    _viewStatus = ViewState::Hided;
    if (!_view) return;
    if (_hideJob == HideJobState::Destroy)
        DestroyInstance();
    else
        _view->GetGameObject().SetActive(false);
}

void UIViewAdapter::ForceDestroyView() {
    if (_view && _viewStatus == ViewState::Hided) DestroyInstance();
}

void UIViewAdapter::DestroyInstance() {
    if (UIView* view = View()) {
        // Cuts the back pointer first, so the view holds no pointer to an adapter that may be
        // going away itself.
        view->_adapter = nullptr;
        Engine::Destroy(&view->GetGameObject());
    }
    _view.Reset();
}

// Goes through the manager rather than Hide, because the manager also removes the view's stack
// entry.
void UIViewAdapter::HideOnSelf() {
    if (_viewManager) _viewManager->HideViewByName(_assetIdentifier, false);
}

void UIViewAdapter::Dispose() {
    if (_viewCts) _viewCts->Cancel();
    _viewCts.reset();
}

}  // namespace Toolkit::UIView
