#include "game/gameplay/start_hint.h"

#include "engine/platform/input.h"
#include "engine/scene/scene.h"
#include "game/gameplay/ui_gameplay_module.h"
#include "game/navigation/game_ui_manager.h"
#include "game/navigation/ui_view_name.h"
#include "kit/views/ui_view_manager.h"

#include <glm/glm.hpp>

#include <string_view>

namespace Cadenzo {

namespace {

// The hint reads every finger on the screen, so it must not take one that is meant for something over the song:
// the pause and revive popups, a card or prompt, the loading screen or the calibration scene. A drag there
// would otherwise start the song unseen beneath them.
bool SongIsCovered() {
    static constexpr std::string_view kCovering[] = {UIViewName::UIPause, UIViewName::UIRevive,
                                                     UIViewName::UITutorialPopup, UIViewName::UITouchSensitivity2,
                                                     UIViewName::Loading};
    if (Toolkit::UIView::UIViewManager::AnyShowing(kCovering)) return true;
    const Engine::SceneManager* scenes = Engine::SceneManager::Current();
    return scenes && scenes->GetScene(GameUIManager::kTouchSensitivityScene);
}

}  // namespace

void StartHint::SetPicture(Engine::GameObject& picture) {
    _picture = Engine::Handle<Engine::GameObject>(picture);
    ShowPicture(IsActiveAndEnabled());
}

void StartHint::OnDisable() {
    _dragged = 0;
    ShowPicture(false);
}

void StartHint::ShowPicture(bool shown) {
    if (Engine::GameObject* picture = _picture.Get()) picture->SetActive(shown);
}

bool StartHint::TakesDrag() const {
    const UIGameplayModule* module = _module.Get();
    return IsActiveAndEnabled() && module && module->IsUIReady() && !SongIsCovered();
}

void StartHint::Update() {
    if (!TakesDrag()) {
        // A drag begun over a popup does not carry on once the popup has gone.
        _dragged = 0;
        return;
    }
    for (const Engine::Touch& touch : Engine::Input::Touches()) {
        if (touch.phase == Engine::TouchPhase::Began) _dragged = 0;
        if (touch.phase != Engine::TouchPhase::Moved) continue;
        _dragged += glm::length(touch.deltaPosition);
        if (_dragged < kDragPixels) continue;
        _dragged = 0;
        if (UIGameplayModule* module = _module.Get()) module->OnSwipeTextDragged();
        return;
    }
}

}  // namespace Cadenzo
