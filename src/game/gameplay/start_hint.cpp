#include "game/gameplay/start_hint.h"

#include "engine/platform/input.h"
#include "game/gameplay/ui_gameplay_module.h"

#include <glm/glm.hpp>

namespace Cadenzo {

bool StartHint::TakesDrag() const {
    const UIGameplayModule* module = _module.Get();
    return IsActiveAndEnabled() && module && module->IsUIReady();
}

void StartHint::Update() {
    if (!TakesDrag()) return;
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
