#pragma once

#include "engine/core/event.h"
#include "engine/core/life.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "kit/views/indexed_stack.h"
#include "kit/views/layer_setting.h"
#include "kit/views/ui_view.h"
#include "kit/views/ui_view_adapter.h"
#include "kit/views/view_args.h"
#include "kit/views/view_stack.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Camera;
class GameObject;
}  // namespace Engine

namespace Toolkit::UIView {

/// Owns every screen and popup, one adapter per view name, and the view stack of names. Views are replaced
/// (GoToScreen, keeping named ones), stacked one sorting order above the top (PushView), popped and closed by
/// name. Screen changes and pushes start at once and update the stack before their first wait.
class UIViewManager : public Engine::Component {
public:
    /// The first manager created, while it lives.
    static UIViewManager* Instance() { return _instance.Get(); }

    // --- scene data, set before the object is first activated ---
    /// Adds the adapter of one view; lookups search adapters in the order they were added.
    UIViewAdapter& AddViewAdapter(std::string viewName, std::shared_ptr<AssetLoaderObject> loader,
                                  HideJobState hideJob = HideJobState::Disable,
                                  std::shared_ptr<UITransitionObject> transition = nullptr);
    void SetUICamera(Engine::Handle<Engine::Camera> camera) { _uiCamera = std::move(camera); }
    /// The parent of every view instance; the manager's own object when none is set.
    void SetRoot(Engine::Handle<Engine::GameObject> root) { _root = std::move(root); }
    /// The screen that PopView goes to when only one view is stacked.
    void SetDefaultViewName(std::string name) { _defaultViewName = std::move(name); }
    /// The layer of a view shown when no view is stacked.
    void SetDefaultLayerSetting(LayerSetting setting) { _defaultLayerSetting = setting; }

    const Engine::Handle<Engine::Camera>& UICamera() const { return _uiCamera; }
    const std::vector<std::unique_ptr<UIViewAdapter>>& ViewAdapters() const { return _viewAdapters; }
    const IndexedStack<ViewStack>& GetViewStack() const { return _viewStack; }

    /// Raised with the view name when a view begins to show, and when it begins to hide.
    Engine::Event<const std::string&> OnViewShowed;
    Engine::Event<const std::string&> OnViewHidden;

    virtual bool IsShowingView(const std::string& viewName);
    /// Whether any of the named views is showing, in one pass over the views; a name without a view is not.
    virtual bool IsShowingAnyView(std::span<const std::string_view> viewNames) const;
    /// The same of the present manager; false when there is none.
    static bool AnyShowing(std::span<const std::string_view> viewNames) {
        const UIViewManager* views = Instance();
        return views && views->IsShowingAnyView(viewNames);
    }
    virtual void ForceDestroyAllHiddenView();
    virtual void GoToScreen(const std::string& viewName, ViewData data = {});
    virtual void GoToScreen(const std::string& viewName, std::vector<std::string> withoutViewNames, ViewData data);
    /// Gives the shown view, or none. The kept names are the caller's list plus `viewName`; the list is taken by
    /// value, so a caller's own list never gathers the screens it went to (which would keep them all shown).
    virtual Engine::Task<Engine::Handle<UIView>> GoToScreenAsync(std::string viewName,
                                                                 std::vector<std::string> withoutViewNames,
                                                                 ViewData data);
    virtual void PushView(const std::string& viewName, ViewData data = {});
    /// Gives the shown view, or none.
    virtual Engine::Task<Engine::Handle<UIView>> PushViewAsync(std::string viewName, ViewData data);
    /// The shown view as a `T`; none when it was not shown or is not a `T`.
    template <class T>
    Engine::Task<Engine::Handle<T>> PushViewAsync(std::string viewName, ViewData data);
    virtual void PopView();
    /// `hideInstantly` has no effect: every hide runs its full sequence.
    virtual void HideViewByName(const std::string& viewName, bool hideInstantly = false);
    /// Hides every view but the named ones and removes their stack entries. `hideInstantly` has no effect.
    void HideAllView(bool hideInstantly, const std::vector<std::string>& withoutViewNames = {});

protected:
    /// The creation step. A derived manager that replaces it must run it before any view is shown.
    void Awake() override;
    void OnDestroy() override;
    Engine::GameObject* Root() const;

private:
    void HideViewInternal(UIViewAdapter& adapter);
    Engine::Task<Engine::Handle<UIView>> ShowViewAsync(std::string viewName, LayerSetting layerSetting, ViewData data);
    UIView* TryGetLastView();
    LayerSetting GetIncreaseOrderLastLayerSetting();
    UIViewAdapter* TryFindAdaterByName(const std::string& viewName);
    void RematchViewStack();
    void RemoveLastEntry(const std::string& viewName);

    static inline Engine::Handle<UIViewManager> _instance;

    std::vector<std::unique_ptr<UIViewAdapter>> _viewAdapters;
    Engine::Handle<Engine::Camera> _uiCamera;
    Engine::Handle<Engine::GameObject> _root;
    std::string _defaultViewName;
    LayerSetting _defaultLayerSetting;
    IndexedStack<ViewStack> _viewStack;
};

template <class T>
Engine::Task<Engine::Handle<T>> UIViewManager::PushViewAsync(std::string viewName, ViewData data) {
    Engine::Handle<UIView> view = co_await PushViewAsync(std::move(viewName), std::move(data));
    co_return Engine::Handle<T>(dynamic_cast<T*>(view.Get()));
}

}  // namespace Toolkit::UIView
