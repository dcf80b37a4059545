/*
 * Turns requests by view name into Show and Hide calls on the adapters and keeps the view stack in
 * step with them. Awake must run before a view is shown, because it gives the adapters their root
 * and camera and connects their events. A push or screen change works out its layer from the
 * present top, records the name on the stack, then waits for the adapter; if no view results, the
 * stack is corrected. When the top entry has no live instance, RematchViewStack rebuilds the stack
 * from what is showing.
 */
#include "kit/views/ui_view_manager.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "kit/assets/dont_destroy_on_load_mono.h"

#include <algorithm>

namespace Toolkit::UIView {

// Adapters sit behind unique_ptr, so the returned reference stays valid as more are added. Only
// those present when Awake runs get their root and events.
UIViewAdapter& UIViewManager::AddViewAdapter(std::string viewName, std::shared_ptr<AssetLoaderObject> loader,
                                             HideJobState hideJob, std::shared_ptr<UITransitionObject> transition) {
    _viewAdapters.push_back(
        std::make_unique<UIViewAdapter>(std::move(viewName), std::move(loader), hideJob, std::move(transition)));
    return *_viewAdapters.back();
}

Engine::GameObject* UIViewManager::Root() const { return _root ? _root.Get() : &GetGameObject(); }

void UIViewManager::Awake() {
    GameKit::KeepAcrossScenes(GetGameObject());
    if (!_instance) _instance = Engine::Handle<UIViewManager>(this);
    for (auto& adapter : _viewAdapters) {
        adapter->Init(Engine::Handle<Engine::GameObject>(Root()), _uiCamera, this);
        // The handle, unlike a raw this, lets the callback do nothing once the manager is gone.
        adapter->OnViewShowed = [self = Engine::Handle<UIViewManager>(this)](const std::string& name) {
            if (self) self->OnViewShowed.Invoke(name);
        };
        adapter->OnViewHidden = [self = Engine::Handle<UIViewManager>(this)](const std::string& name) {
            if (self) self->OnViewHidden.Invoke(name);
        };
    }
    _viewStack.Clear();
}

void UIViewManager::OnDestroy() {
    // The views go with the manager; their sequences are bound to the adapters.
    _viewAdapters.clear();
}

// Walks the list in order, so with duplicate names the first adapter wins. A miss is logged as an
// error; IsShowingAnyView searches on its own and logs nothing.
UIViewAdapter* UIViewManager::TryFindAdaterByName(const std::string& viewName) {
    for (auto& adapter : _viewAdapters)
        if (adapter->AssetIdentifier() == viewName) return adapter.get();
    Engine::Log::Error("[UIViewManager] Can not find view : " + viewName);
    return nullptr;
}

bool UIViewManager::IsShowingView(const std::string& viewName) {
    UIViewAdapter* adapter = TryFindAdaterByName(viewName);
    return adapter && adapter->IsShowing();
}

bool UIViewManager::IsShowingAnyView(std::span<const std::string_view> viewNames) const {
    for (const auto& adapter : _viewAdapters)
        if (adapter->IsShowing() &&
            std::find(viewNames.begin(), viewNames.end(), adapter->AssetIdentifier()) != viewNames.end())
            return true;
    return false;
}

void UIViewManager::ForceDestroyAllHiddenView() {
    for (auto& adapter : _viewAdapters)
        if (adapter->ViewStatus() == ViewState::Hided) adapter->ForceDestroyView();
}

void UIViewManager::HideAllView(bool, const std::vector<std::string>& withoutViewNames) {
    // Hide can raise OnViewHidden; an index stays usable if a handler adds an adapter and the
    // vector reallocates.
    for (std::size_t i = 0; i < _viewAdapters.size(); ++i) {
        UIViewAdapter& adapter = *_viewAdapters[i];
        const std::string name = adapter.AssetIdentifier();
        if (std::find(withoutViewNames.begin(), withoutViewNames.end(), name) != withoutViewNames.end()) continue;
        adapter.Hide().Forget();
        // Runs for views that were not showing as well, so their entries do not stay behind.
        _viewStack.RemoveAll([&name](const ViewStack& entry) { return entry.viewName == name; });
    }
}

void UIViewManager::HideViewByName(const std::string& viewName, bool) {
    if (UIViewAdapter* adapter = TryFindAdaterByName(viewName)) HideViewInternal(*adapter);
}

void UIViewManager::HideViewInternal(UIViewAdapter& adapter) {
    const std::string name = adapter.AssetIdentifier();
    adapter.Hide().Forget();
    RemoveLastEntry(name);
}

// Removes only the topmost entry of the name: with A in [A, B, A], the stack becomes [A, B].
void UIViewManager::RemoveLastEntry(const std::string& viewName) {
    _viewStack.RemoveLast([&viewName](const ViewStack& entry) { return entry.viewName == viewName; });
}

void UIViewManager::GoToScreen(const std::string& viewName, ViewData data) {
    GoToScreenAsync(viewName, {}, std::move(data)).Forget();
}

void UIViewManager::GoToScreen(const std::string& viewName, std::vector<std::string> withoutViewNames, ViewData data) {
    GoToScreenAsync(viewName, std::move(withoutViewNames), std::move(data)).Forget();
}

Engine::Task<Engine::Handle<UIView>> UIViewManager::GoToScreenAsync(std::string viewName,
                                                                    std::vector<std::string> withoutViewNames,
                                                                    ViewData data) {
    if (!TryFindAdaterByName(viewName)) co_return Engine::Handle<UIView>();
    std::vector<std::string> kept = std::move(withoutViewNames);
    // Keeps the target itself from being hidden: if it is already showing, Show only moves it to
    // the new layer.
    kept.push_back(viewName);
    HideAllView(true, kept);
    // Must come between the hide and the clear, because the layer is read from the kept entry on
    // top. From [A, B] with B kept at order 10, C gets 11; with nothing kept the stack is empty
    // and C gets the default layer.
    const LayerSetting layer = GetIncreaseOrderLastLayerSetting();
    _viewStack.Clear();
    _viewStack.Push(ViewStack{viewName});
    Engine::Handle<UIView> view = co_await ShowViewAsync(viewName, layer, std::move(data));
    if (!view) {
        RematchViewStack();
        co_return Engine::Handle<UIView>();
    }
    co_return view;
}

void UIViewManager::PushView(const std::string& viewName, ViewData data) {
    PushViewAsync(viewName, std::move(data)).Forget();
}

Engine::Task<Engine::Handle<UIView>> UIViewManager::PushViewAsync(std::string viewName, ViewData data) {
    if (!TryFindAdaterByName(viewName)) co_return Engine::Handle<UIView>();
    // Read before the push; afterwards the top entry would be the new view itself.
    const LayerSetting layer = GetIncreaseOrderLastLayerSetting();
    _viewStack.Push(ViewStack{viewName});
    Engine::Handle<UIView> view = co_await ShowViewAsync(viewName, layer, std::move(data));
    if (view) co_return view;
    // Not a Pop, since other views may have been pushed above this one during the wait.
    RemoveLastEntry(viewName);
    Engine::Log::Info("[UIViewManager] PushViewError: " + viewName);
    co_return Engine::Handle<UIView>();
}

void UIViewManager::PopView() {
    if (_viewStack.Count() == 0) {
        Engine::Log::Error("[UIViewManager] Cannot pop view, view stack is empty.");
        return;
    }
    if (_viewStack.Count() == 1) {
        Engine::Log::Error("[UIViewManager] View is only one, try to go to default view");
        GoToScreen(_defaultViewName, {});
        return;
    }
    const ViewStack top = _viewStack.Pop();
    // Not waited for: the view below learns that it is on top while this one may still be playing
    // its hide.
    if (UIViewAdapter* adapter = TryFindAdaterByName(top.viewName)) adapter->Hide().Forget();
    if (UIView* view = TryGetLastView()) view->OnViewBecomeTop();
}

Engine::Task<Engine::Handle<UIView>> UIViewManager::ShowViewAsync(std::string viewName, LayerSetting layerSetting,
                                                                  ViewData data) {
    UIViewAdapter* adapter = TryFindAdaterByName(viewName);
    if (!adapter) co_return Engine::Handle<UIView>();
    co_return co_await adapter->Show(layerSetting, std::move(data));
}

// Each turn returns, or rebuilds the stack from showing adapters and looks again. Rebuilt entries
// have an instance, so with unique names the next turn finds a view or an empty stack.
UIView* UIViewManager::TryGetLastView() {
    while (_viewStack.Count() > 0) {
        const std::string name = _viewStack.Peek().viewName;
        UIViewAdapter* adapter = TryFindAdaterByName(name);
        if (!adapter) return nullptr;
        if (UIView* view = adapter->View()) return view;
        Engine::Log::Error("[UIViewManager] View is null: " + name);
        RematchViewStack();
    }
    return nullptr;
}

LayerSetting UIViewManager::GetIncreaseOrderLastLayerSetting() {
    if (UIView* view = TryGetLastView())
        if (Engine::Canvas* canvas = view->GetCanvas())
            return LayerSetting::IncreaseOrder(LayerSetting::FromCanvas(*canvas));
    return _defaultLayerSetting;
}

void UIViewManager::RematchViewStack() {
    _viewStack.Clear();
    struct Shown {
        std::string name;
        int order;
    };
    std::vector<Shown> shown;
    for (auto& adapter : _viewAdapters) {
        const ViewState state = adapter->ViewStatus();
        if (state != ViewState::Showed && state != ViewState::Showing) continue;
        UIView* view = adapter->View();
        Engine::Canvas* canvas = view ? view->GetCanvas() : nullptr;
        if (canvas) shown.push_back({adapter->AssetIdentifier(), canvas->SortingOrder()});
    }
    // Lowest order first, so the highest ends on top: A 12, B 10, C 11 gives [B, C, A]. Equal
    // orders keep the adapter order.
    std::stable_sort(shown.begin(), shown.end(), [](const Shown& a, const Shown& b) { return a.order < b.order; });
    std::string names;
    for (const Shown& s : shown) {
        _viewStack.Push(ViewStack{s.name});
        if (!names.empty()) names += ", ";
        names += s.name;
    }
    Engine::Log::Info("[UIViewManager] RematchViewStack: " + names);
}

}  // namespace Toolkit::UIView
