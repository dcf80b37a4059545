#pragma once

#include "engine/core/cancellation.h"
#include "engine/core/life.h"
#include "engine/core/task.h"
#include "game/navigation/bottom_menu_item_type.h"
#include "game/navigation/tutorial_type.h"
#include "kit/views/ui_view_manager.h"

#include <any>
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace Engine {
class EventSystem;
}

namespace Cadenzo {

class ContextUIFlow;
class ITouchSensitivityFlow;

/// The game's one view manager. Every subsystem shows, stacks, hides and tests screens through `Instance`; on top of
/// the kit it moves between the home shell's tabs, opens the loading, blocking and message screens and the tutorial
/// cards, loads the calibration scene over home, and plays the popup sounds.
///
/// The kit's initialisation runs at the end of the first frame, not at creation, so `Instance` is null until then.
class GameUIManager final : public Toolkit::UIView::UIViewManager {
public:
    /// The scene that calibrates the touch sensitivity.
    static constexpr const char* kTouchSensitivityScene = "TouchSensitivity";
    /// The pause after a calibration scene change and after a waited tutorial card, in seconds.
    static constexpr double kSettleSeconds = 0.2;

    /// The router once its start has run; null before.
    static GameUIManager* Instance() { return _instance.Get(); }

    /// Views that open and close without the popup sounds.
    const std::set<std::string, std::less<>> UIViewPushToIgnorePlaySFX;

    // --- scene data, set before the object is first activated ---
    /// The screens' input; the song flow switches it off during gameplay.
    Engine::Handle<Engine::EventSystem> EventSystem;
    /// The shared tab context; the router follows its tab changes.
    std::shared_ptr<ContextUIFlow> ContextUIFlow;
    /// The calibration scene's flow; may be missing until that scene exists.
    std::shared_ptr<ITouchSensitivityFlow> TouchSensitivityFlow;

    GameUIManager();

    /// Opens a main tab's screen under the top and bottom bars, over the home backdrop, and hides everything else.
    void MoveToMainUINavigation(BottomMenuItemType type, std::any arg);
    void ShowLoading();
    void HideLoading();
    void ShowBlockScreen();
    void HideBlockScreen();
    /// The one-button popup; `onOk` may be empty.
    void ShowMessagePopup(std::string title, std::string message, std::string okButtonText, std::function<void()> onOk);
    /// The popup that offers to retry a failed connection; `onRetry` may be empty.
    void ShowRetryConnectionPopup(std::function<void()> onRetry);

    /// Shows one tutorial card and finishes 0.2 s after it has closed; the token abandons the waits.
    Engine::Task<> ShowAndWaitTutorialSwipe(Engine::CancellationToken token);
    Engine::Task<> ShowAndWaitTutorialZigZag(Engine::CancellationToken token);
    void ShowTutorialSwipe();
    void ShowTutorialZigZag();
    /// Shows the Long card.
    void ShowTutorialNormal();
    /// Shows the Normal card alone.
    void ShowTutorialNormalAndLong();

    /// Loads the calibration scene over home behind the loading screen; `onHide` runs once it is unloaded again.
    /// When the scene is already loaded, `onHide` runs at once and nothing else changes.
    Engine::Task<> ShowTouchSensitivityScene(std::function<void()> onHide);
    /// Unloads the calibration scene behind the loading screen, then runs the stored callback.
    Engine::Task<> HideTouchSensitivityScene();
    /// Calibrates in single mode from the home shell and returns to the current tab afterwards.
    void ShowTouchSensitivitySceneAtHome();

    bool IsPerformingSetType() const { return _isPerformSetType; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Task<> StartAtEndOfFirstFrame();
    Engine::Task<> MoveToScreenThenBars(std::string viewName, std::any arg);
    Engine::Task<> ShowAndWaitTutorial(UITutorialPopup::TutorialType card, Engine::CancellationToken token);
    void ShowTutorial(UITutorialPopup::TutorialType card);
    void OnCurrentMenuItemTypeChanged(BottomMenuItemType type);
    void OnViewShowedCallback(const std::string& viewName);
    void OnViewHiddenCallback(const std::string& viewName);

    static inline Engine::Handle<GameUIManager> _instance;

    bool _isPerformSetType = false;
    std::function<void()> _onHideTouchSensitivityScene;
    bool _isHidingTouchSensitivityScene = false;
    std::shared_ptr<Cadenzo::ContextUIFlow> _subscribedFlow;
};

}  // namespace Cadenzo
