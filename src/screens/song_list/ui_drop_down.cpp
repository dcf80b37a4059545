#include "screens/song_list/ui_drop_down.h"

#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "kit/widgets/ui_tab.h"

namespace Cadenzo {

void UIDropDown::Awake() {
    std::vector<GameKit::UITab*> list;
    for (auto& tab : tabs)
        if (tab) list.push_back(tab.Get());
    _group.Init(list, 0);
    _group.OnTabSelected.Add(this, &UIDropDown::OnTabSelected);
    _isOpen = true;
    Close();
}

void UIDropDown::Open() {
    if (_isOpen) return;
    _isOpen = true;
    if (options) options->SetActive(true);
    OnDropdownOpened.Invoke();
}

void UIDropDown::Close() {
    if (!_isOpen) return;
    _isOpen = false;
    if (options) options->SetActive(false);
    OnDropdownClosed.Invoke();
}

void UIDropDown::OnTabSelected(const std::string& tabId) {
    if (textSortNameType) textSortNameType->SetText(tabId);
    OnValueChanged.Invoke(tabId);
    Close();
}

void UIDropDown::SetValueWithoutNotify(const std::string& value) {
    _group.SetTabSelectedWithoutNotify(value);
    if (textSortNameType) textSortNameType->SetText(value);
}

}  // namespace Cadenzo
