#include "screens/song_list/ui_drop_down.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_override.h"
#include "kit/widgets/ui_tab.h"

#include <glm/glm.hpp>

namespace Cadenzo {

void UIDropDown::Awake() {
    std::vector<GameKit::UITab*> list;
    for (auto& tab : tabs)
        if (tab) list.push_back(tab.Get());
    _group.Init(list, 0);
    _group.OnTabSelected.Add(this, &UIDropDown::OnTabSelected);
    if (options) _shownHeight = Engine::RectOf(*options).sizeDelta.y;
    // Nobody opened it, so the first closing tells nobody.
    _isOpen = false;
    Animate(0, 0, kFirstCloseSeconds, [this] {
        if (options) options->SetActive(false);
    });
}

void UIDropDown::Open() {
    if (_isOpen) return;
    _isOpen = true;
    if (options) options->SetActive(true);
    Animate(1, _height, kTweenSeconds, [this] { OnDropdownOpened.Invoke(); });
}

void UIDropDown::Close() {
    if (!_isOpen) return;
    _isOpen = false;
    Animate(0, 0, kTweenSeconds, [this] {
        if (options) options->SetActive(false);
        OnDropdownClosed.Invoke();
    });
}

void UIDropDown::Animate(float alpha, float to, float seconds, std::function<void()> done) {
    if (_tween) _tween->Kill();
    // Only an open list takes taps, also while it is still growing.
    if (canvasGroup) canvasGroup->interactable = canvasGroup->blocksRaycasts = _isOpen;
    const float fromAlpha = _shownAlpha, fromHeight = _shownHeight;
    _tween = Engine::Tweens::Value(this, 0, 1, seconds, [this, fromAlpha, fromHeight, alpha, to](float t) {
        Show(glm::mix(fromAlpha, alpha, t), glm::mix(fromHeight, to, t));
    });
    // Settles on real time, as the other buttons do, so a paused clock never leaves it half open.
    _tween->SetUnscaled().OnComplete(std::move(done));
}

void UIDropDown::Show(float alpha, float shownHeight) {
    _shownAlpha = alpha;
    _shownHeight = glm::max(shownHeight, 0.f);
    if (canvasGroup) canvasGroup->alpha = _shownAlpha;
    if (!options) return;
    // The layout group places the box by its preferred height and keeps the size it is given; both follow.
    Engine::RectOf(*options).sizeDelta.y = _shownHeight;
    if (auto* layout = options->GetComponent<Engine::LayoutOverride>()) layout->preferredHeight = _shownHeight;
}

void UIDropDown::OnTabSelected(const std::string& tabId) {
    if (_textSortNameType) _textSortNameType->SetText(tabId);
    OnValueChanged.Invoke(tabId);
    Close();
}

void UIDropDown::SetValueWithoutNotify(const std::string& value) {
    _group.SetTabSelectedWithoutNotify(value);
    if (_textSortNameType) _textSortNameType->SetText(value);
}

}  // namespace Cadenzo
