#pragma once

#include "engine/core/cancellation.h"
#include "engine/core/life.h"
#include "engine/core/task.h"
#include "kit/views/layer_setting.h"
#include "kit/views/view_args.h"
#include "kit/views/view_state.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Engine {
class Camera;
class GameObject;
}  // namespace Engine

namespace Toolkit::UIView {

class AssetLoaderObject;
class UITransitionObject;
class UIView;
class UIViewManager;

/// Owns the single instance of one view: creates it from its template on first need, runs the show and hide
/// sequences with their steps and transition, and deactivates or destroys the instance after a hide. At most one
/// sequence is current: each one that starts cancels the one before it.
class UIViewAdapter final : public Engine::Lifetime {
public:
    UIViewAdapter(std::string assetIdentifier, std::shared_ptr<Toolkit::UIView::AssetLoaderObject> assetLoader,
                  HideJobState hideJob = HideJobState::Disable,
                  std::shared_ptr<UITransitionObject> transition = nullptr);
    ~UIViewAdapter() override;

    ViewState ViewStatus() const { return _viewStatus; }
    /// The source of the current show or hide sequence, or nullptr.
    Engine::CancellationSource* ViewCts() { return _viewCts ? &*_viewCts : nullptr; }
    /// The view name; also the name of its template.
    const std::string& AssetIdentifier() const { return _assetIdentifier; }
    Toolkit::UIView::AssetLoaderObject* AssetLoaderObject() const { return _assetLoader.get(); }
    HideJobState HideJob() const { return _hideJob; }
    /// The live instance, or nullptr.
    UIView* View() const;
    /// An instance exists and the state is Showed or Showing.
    bool IsShowing() const;

    void Init(Engine::Handle<Engine::GameObject> root, Engine::Handle<Engine::Camera> uiCamera,
              UIViewManager* viewManager);

    /// Shows the view at `layerSetting` with `data`; gives the instance, or none when it could not be created.
    /// A view already showing only moves to the new layer. Ends as cancelled when a hide interrupts it.
    Engine::Task<Engine::Handle<UIView>> Show(LayerSetting layerSetting, ViewData data);
    /// Runs the hide sequence of a showing view; does nothing otherwise.
    Engine::Task<> Hide();
    /// Ends any sequence and puts the instance away at once.
    void ForceHide();
    /// Destroys a hidden instance.
    void ForceDestroyView();
    /// Asks the view manager to hide this view by name.
    void HideOnSelf();
    /// Cancels and drops the current sequence's source.
    void Dispose();

    std::function<void(const std::string&)> OnViewShowed;
    std::function<void(const std::string&)> OnViewHidden;

private:
    Engine::Task<bool> GetOrCreate(LayerSetting layerSetting);
    Engine::Task<> ShowSequence(ViewArgs args, Engine::CancellationToken token, bool createdNow);
    Engine::Task<> HideSequence(Engine::CancellationToken token);
    void DestroyInstance();

    std::string _assetIdentifier;
    std::shared_ptr<Toolkit::UIView::AssetLoaderObject> _assetLoader;
    ViewState _viewStatus = ViewState::Hided;
    HideJobState _hideJob;
    std::shared_ptr<UITransitionObject> _transition;
    Engine::Handle<UIView> _view;
    Engine::Handle<Engine::GameObject> _root;
    Engine::Handle<Engine::Camera> _uiCamera;
    Engine::Handle<UIViewManager> _viewManager;
    std::optional<Engine::CancellationSource> _viewCts;
};

}  // namespace Toolkit::UIView
