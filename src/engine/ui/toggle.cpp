#include "engine/ui/toggle.h"

#include "engine/scene/game_object.h"

#include <algorithm>

namespace Engine {

void Toggle::SetIsOn(bool on, bool notify) {
    if (GameObject* g = graphic.Get()) g->SetActive(on);
    if (on == _isOn) return;
    _isOn = on;
    if (on)
        if (ToggleGroup* g = _group.Get()) g->TurnedOn(*this);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = _group.Get()) old->Unregister(*this);
    _group = Handle<ToggleGroup>(group);
    if (group) {
        group->Register(*this);
        if (_isOn) group->TurnedOn(*this);
    }
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (!IsInteractable()) return;
    ToggleGroup* g = _group.Get();
    if (!_isOn || !g || g->allowSwitchOff) SetIsOn(!_isOn);
    Button::OnPointerClick(e);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = _group.Get()) g->Unregister(*this);
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (auto& t : _toggles)
        if (t && t->IsOn()) return t.Get();
    return nullptr;
}

void ToggleGroup::Register(Toggle& t) {
    if (std::find(_toggles.begin(), _toggles.end(), Handle<Toggle>(t)) == _toggles.end())
        _toggles.push_back(Handle<Toggle>(t));
}

void ToggleGroup::Unregister(Toggle& t) { std::erase(_toggles, Handle<Toggle>(t)); }

void ToggleGroup::TurnedOn(Toggle& on) {
    for (auto& t : std::vector<Handle<Toggle>>(_toggles))
        if (t && t.Get() != &on) t->SetIsOn(false);
}

}  // namespace Engine
