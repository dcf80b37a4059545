/*
 * Shows the chosen option in a caption and builds a temporary list of buttons to pick another.
 * Open creates the list from the current options, a tap on a row goes through SetValue and then
 * Close, and Close destroys the list. The caption label is created on first use, and the rows copy
 * their text style from it.
 */
#include "engine/ui/dropdown.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"

#include <algorithm>

namespace Engine {

Label& Dropdown::Caption() {
    if (Label* l = _caption.Get()) return *l;
    GameObject& o = GetGameObject().CreateChild("Caption");
    Stretch(o, {20, 0, 20, 0});
    Label& l = o.AddComponent<Label>();
    l.alignment = Alignment::MiddleLeft;
    l.raycastTarget = false;
    _caption = Handle<Label>(l);
    return l;
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    // The open list's rows hold indices into the former options, so it can't stay.
    Close();
    // With 3 options a value of 4 becomes 2; with none it becomes 0 and the caption is blank. This
    // path does not invoke onValueChanged.
    _value = std::clamp(_value, 0, std::max(0, static_cast<int>(_options.size()) - 1));
    Caption().SetText(_options.empty() ? std::string() : _options[static_cast<std::size_t>(_value)]);
}

void Dropdown::SetValue(int index, bool notify) {
    index = std::clamp(index, 0, std::max(0, static_cast<int>(_options.size()) - 1));
    // Written before the equality test, so the caption is refreshed even when the index stays the
    // same.
    Caption().SetText(_options.empty() ? std::string() : _options[static_cast<std::size_t>(index)]);
    if (index == _value) return;
    _value = index;
    if (notify) onValueChanged.Invoke(index);
}

void Dropdown::Open() {
    if (IsOpen() || _options.empty()) return;
    GameObject& list = GetGameObject().CreateChild("List");
    RectData& r = list.GetTransform().EnsureRect();
    // Anchored to the bottom edge with the pivot at its own top, the list hangs below the button
    // at the same width. Three rows of height 60 would make it 180 high.
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 0};
    r.pivot = {0.5f, 1};
    r.sizeDelta = {0, rowHeight * static_cast<float>(_options.size())};
    // Its own canvas above the enclosing one, so the list covers whatever follows the drop-down.
    if (const Canvas* outer = GetGameObject().GetComponentInParent<Canvas>()) {
        auto& canvas = list.AddComponent<Canvas>();
        canvas.SetSortingLayer(outer->SortingLayer());
        canvas.SetSortingOrder(outer->SortingOrder() + 100);
    }
    list.AddComponent<Image>().SetColor(Color::Hex("#2B2663"));
    auto& column = list.AddComponent<VerticalLayoutGroup>();
    column.controlChildWidth = column.controlChildHeight = true;
    for (std::size_t i = 0; i < _options.size(); ++i) {
        GameObject& row = list.CreateChild("Option" + std::to_string(i));
        row.GetTransform().EnsureRect();
        row.AddComponent<Image>();  // shown only through the pressed tint
        auto& b = row.AddComponent<Button>();
        // A scale of 1 switches off the button's shrinking, leaving the tint as the only sign of a
        // press.
        b.pressedScale = 1;
        b.normalTint = Color::Clear();
        b.pressedTint = Color(1, 1, 1, 0.15f);
        const int index = static_cast<int>(i);
        b.onClick.Add(
            [this, index] {
                SetValue(index);
                Close();
            },
            this);
        GameObject& text = row.CreateChild("Text");
        Stretch(text, {20, 0, 20, 0});
        auto& label = text.AddComponent<Label>();
        // The options read like the caption.
        const Label& caption = Caption();
        // Copied at each opening, so a restyled caption shows in the rows the next time the list
        // is built.
        label.SetGlyphSource(caption.GlyphSource());
        label.fontSize = caption.fontSize;
        label.SetColor(caption.GetColor());
        label.SetText(_options[i]);
        label.alignment = Alignment::MiddleLeft;
        label.raycastTarget = false;
    }
    _list = Handle<GameObject>(list);
}

void Dropdown::Close() {
    if (GameObject* l = _list.Get()) Destroy(l);
    _list.Reset();
}

void Dropdown::OnPointerClick(PointerEventData& e) {
    if (!IsInteractable()) return;
    // The list is toggled before the base class invokes onClick, so listeners run after the
    // change.
    IsOpen() ? Close() : Open();
    Button::OnPointerClick(e);
}

}  // namespace Engine
