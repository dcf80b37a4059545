#include "game/navigation/game_ui_manager.h"

#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene.h"
#include "game/navigation/context_ui_flow.h"
#include "game/navigation/message_popup_args.h"
#include "game/navigation/touch_sensitivity_flow_ref.h"
#include "game/navigation/ui_view_name.h"
#include "game/sound/game_sound.h"
#include "game/sound/sound_fx_general.h"

#include <utility>

namespace Cadenzo {

namespace {
std::string Name(std::string_view viewName) { return std::string(viewName); }
}  // namespace

GameUIManager::GameUIManager()
    : UIViewPushToIgnorePlaySFX{Name(UIViewName::Loading),      Name(UIViewName::UITopBar),
                                Name(UIViewName::UIBottomBar),  Name(UIViewName::UIMainBackground),
                                Name(UIViewName::UISonglist),   Name(UIViewName::UIShop),
                                Name(UIViewName::UICollection), Name(UIViewName::UILevelFeatureReward)} {}

void GameUIManager::Awake() {
    // The kit's own initialisation waits for the end of the first frame, when every scene object has been made.
    _isPerformSetType = false;
    StartAtEndOfFirstFrame().Forget();
}

Engine::Task<> GameUIManager::StartAtEndOfFirstFrame() {
    co_await Engine::EndOfFrame();
    UIViewManager::Awake();
    if (ContextUIFlow) {
        _subscribedFlow = ContextUIFlow;
        _subscribedFlow->OnCurrentMenuItemTypeChanged.Add(this, &GameUIManager::OnCurrentMenuItemTypeChanged);
    }
    HideBlockScreen();
    _instance = Engine::Handle<GameUIManager>(this);
    OnViewShowed.Add(this, &GameUIManager::OnViewShowedCallback);
    OnViewHidden.Add(this, &GameUIManager::OnViewHiddenCallback);
}

void GameUIManager::OnDestroy() {
    if (_subscribedFlow)
        _subscribedFlow->OnCurrentMenuItemTypeChanged.Remove(this, &GameUIManager::OnCurrentMenuItemTypeChanged);
    OnViewShowed.Remove(this, &GameUIManager::OnViewShowedCallback);
    OnViewHidden.Remove(this, &GameUIManager::OnViewHiddenCallback);
    UIViewManager::OnDestroy();
}

void GameUIManager::MoveToMainUINavigation(BottomMenuItemType type, std::any arg) {
    _isPerformSetType = true;
    const std::string viewName(ViewNameOfTab(type));
    if (ContextUIFlow) ContextUIFlow->SetCurrentMenuItemType(type);
    PushView(Name(UIViewName::UIMainBackground), {});
    MoveToScreenThenBars(viewName, std::move(arg)).Forget();
    // Cleared before the move has finished: the flag only breaks the loop through the tab change event.
    _isPerformSetType = false;
}

Engine::Task<> GameUIManager::MoveToScreenThenBars(std::string viewName, std::any arg) {
    GoToScreen(viewName,
               {Name(UIViewName::UITopBar), Name(UIViewName::UIBottomBar), Name(UIViewName::UIMainBackground)},
               {std::move(arg)});
    // Bars that are already shown go back above the backdrop and the new screen at once: a frame under them would
    // make them blink. A push of a shown view only reorders it; the others are pushed a frame later.
    const std::string bars[] = {Name(UIViewName::UITopBar), Name(UIViewName::UIBottomBar)};
    bool pushed[] = {false, false};
    for (int i = 0; i < 2; ++i)
        if (IsShowingView(bars[i])) {
            PushView(bars[i], {});
            pushed[i] = true;
        }
    co_await Engine::NextFrame();
    for (int i = 0; i < 2; ++i)
        if (!pushed[i]) PushView(bars[i], {});
}

void GameUIManager::OnCurrentMenuItemTypeChanged(BottomMenuItemType type) {
    if (!_isPerformSetType) MoveToMainUINavigation(type, {});
}

void GameUIManager::ShowLoading() { PushView(Name(UIViewName::Loading), {}); }
void GameUIManager::HideLoading() { HideViewByName(Name(UIViewName::Loading), false); }
void GameUIManager::ShowBlockScreen() { PushView(Name(UIViewName::UIBlockScreen), {}); }
void GameUIManager::HideBlockScreen() { HideViewByName(Name(UIViewName::UIBlockScreen), false); }

void GameUIManager::ShowMessagePopup(std::string title, std::string message, std::string okButtonText,
                                     std::function<void()> onOk) {
    UIMessagePopup::MessagePopupArgs args{std::move(title), std::move(message), std::move(okButtonText),
                                          std::move(onOk)};
    PushView(Name(UIViewName::UIMessagePopup), {std::move(args)});
}

void GameUIManager::ShowRetryConnectionPopup(std::function<void()> onRetry) {
    ShowMessagePopup("TROUBLE CONNECTING",
                     "We are unable to connect with the server. Please check your connection and try again", "RETRY",
                     [onRetry = std::move(onRetry)] {
                         if (onRetry) onRetry();
                     });
}

void GameUIManager::ShowTutorial(UITutorialPopup::TutorialType card) {
    PushView(Name(UIViewName::UITutorialPopup), {UITutorialPopup::TutorialList{card}});
}

void GameUIManager::ShowTutorialSwipe() { ShowTutorial(UITutorialPopup::TutorialType::Swipe); }
void GameUIManager::ShowTutorialZigZag() { ShowTutorial(UITutorialPopup::TutorialType::ZigZag); }
void GameUIManager::ShowTutorialNormal() { ShowTutorial(UITutorialPopup::TutorialType::Long); }
void GameUIManager::ShowTutorialNormalAndLong() { ShowTutorial(UITutorialPopup::TutorialType::Normal); }

Engine::Task<> GameUIManager::ShowAndWaitTutorialSwipe(Engine::CancellationToken token) {
    return ShowAndWaitTutorial(UITutorialPopup::TutorialType::Swipe, std::move(token));
}

Engine::Task<> GameUIManager::ShowAndWaitTutorialZigZag(Engine::CancellationToken token) {
    return ShowAndWaitTutorial(UITutorialPopup::TutorialType::ZigZag, std::move(token));
}

Engine::Task<> GameUIManager::ShowAndWaitTutorial(UITutorialPopup::TutorialType card, Engine::CancellationToken token) {
    const std::string name = Name(UIViewName::UITutorialPopup);
    co_await PushViewAsync(name, {UITutorialPopup::TutorialList{card}});
    while (IsShowingView(name)) co_await Engine::NextFrame(token);
    // On the wall clock, as the other settles: a song held at time scale 0 would never let game time pass.
    co_await Engine::DelayRealtime(kSettleSeconds, token);
}

Engine::Task<> GameUIManager::ShowTouchSensitivityScene(std::function<void()> onHide) {
    Engine::SceneManager* scenes = Engine::SceneManager::Current();
    if (scenes && scenes->GetScene(kTouchSensitivityScene)) {
        if (onHide) onHide();
        co_return;
    }
    _onHideTouchSensitivityScene = std::move(onHide);
    ShowLoading();
    auto load = scenes ? scenes->LoadSceneAsync(kTouchSensitivityScene, Engine::LoadSceneMode::Additive) : nullptr;
    if (!load) {
        // No scene to open: come straight back, as if it had closed at once, rather than leave an empty screen.
        HideLoading();
        if (_onHideTouchSensitivityScene) {
            auto callback = _onHideTouchSensitivityScene;
            callback();
        }
        co_return;
    }
    co_await load->Completion();
    HideAllView(true, {Name(UIViewName::Loading)});
    co_await Engine::NextFrame();
    // Real time: the scene may open over a paused song, whose clock stands at 0.
    co_await Engine::DelayRealtime(kSettleSeconds);
    HideLoading();
    GameSound::StopBGM();
}

Engine::Task<> GameUIManager::HideTouchSensitivityScene() {
    // One way back per opening: a second tap on a closing button finds the close under way, and a song paused
    // under the scene is continued once.
    if (_isHidingTouchSensitivityScene) co_return;
    _isHidingTouchSensitivityScene = true;
    ShowLoading();
    co_await Engine::DelayRealtime(kSettleSeconds);
    if (Engine::SceneManager* scenes = Engine::SceneManager::Current()) {
        if (scenes->GetScene(kTouchSensitivityScene)) {
            scenes->UnloadScene(kTouchSensitivityScene);
            // The unload happens at the end of the step.
            while (scenes->GetScene(kTouchSensitivityScene)) co_await Engine::NextFrame();
        }
    }
    co_await Engine::NextFrame();
    HideLoading();
    _isHidingTouchSensitivityScene = false;
    // Taken first: the callback may open the scene again and store its own.
    if (auto callback = std::exchange(_onHideTouchSensitivityScene, nullptr)) callback();
}

void GameUIManager::ShowTouchSensitivitySceneAtHome() {
    if (TouchSensitivityFlow) TouchSensitivityFlow->SetGameMode(GameMode::Single);
    ShowTouchSensitivityScene([self = Engine::Handle<GameUIManager>(this)] {
        Engine::Log::Info("Hide Touch Sensitivity Scene");
        if (!self) return;
        if (Engine::Camera* camera = self->UICamera().Get()) camera->SetRenderType(Engine::CameraRenderType::Base);
        const BottomMenuItemType tab =
            self->ContextUIFlow ? self->ContextUIFlow->CurrentMenuItemType() : BottomMenuItemType::Home;
        self->MoveToMainUINavigation(tab, {});
        GameSound::PlayLastBGM();
    }).Forget();
}

void GameUIManager::OnViewShowedCallback(const std::string& viewName) {
    if (UIViewPushToIgnorePlaySFX.contains(viewName)) return;
    if (SoundFXGeneral* sfx = GameSound::GeneralSFX()) sfx->PlayPopupOpen();
}

void GameUIManager::OnViewHiddenCallback(const std::string& viewName) {
    if (UIViewPushToIgnorePlaySFX.contains(viewName)) return;
    if (SoundFXGeneral* sfx = GameSound::GeneralSFX()) sfx->PlayPopupClose();
}

}  // namespace Cadenzo
