/*
 * Edits one line of text. _caret and _anchor count the pieces made by Split, one per code point,
 * not bytes, and the selection lies between them; equal values mean none. While focused, Update
 * reads typed text and keys and changes _text through Insert and DeleteSelection, and LateUpdate
 * shows the result and places the caret. Text still being composed lives in _composition and is
 * shown without entering _text. Focus and Unfocus pair the start and stop of platform text input.
 */
#include "engine/ui/input_field.h"

#include "engine/platform/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

#include <utf8proc.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine {

namespace {

std::vector<std::string> Split(const std::string& s) {
    std::vector<std::string> out;
    const auto* p = reinterpret_cast<const utf8proc_uint8_t*>(s.data());
    utf8proc_ssize_t left = static_cast<utf8proc_ssize_t>(s.size()), at = 0;
    while (left > 0) {
        utf8proc_int32_t cp;
        // Invalid input gives a negative length and a code point of -1; stepping one byte then
        // keeps the loop moving.
        utf8proc_ssize_t n = utf8proc_iterate(p + at, left, &cp);
        if (n <= 0) n = 1;  // an invalid byte is dropped below
        if (cp >= 0 && n > 0) out.emplace_back(s.substr(static_cast<std::size_t>(at), static_cast<std::size_t>(n)));
        at += n;
        left -= n;
    }
    return out;
}

std::string Join(const std::vector<std::string>& chars, std::size_t from, std::size_t to) {
    std::string s;
    for (std::size_t i = from; i < std::min(to, chars.size()); ++i) s += chars[i];
    return s;
}

}  // namespace

Label& InputField::TextLabel() {
    if (Label* l = _label.Get()) return *l;
    GameObject& o = GetGameObject().CreateChild("Text");
    Stretch(o, {16, 0, 16, 0});
    Label& l = o.AddComponent<Label>();
    l.alignment = Alignment::MiddleLeft;
    // LateUpdate places the caret by the width of the text before it, which holds for a single
    // line.
    l.wrap = false;
    l.raycastTarget = false;
    _label = Handle<Label>(l);
    return l;
}

void InputField::SetTextLabel(Label& label) { _label = Handle<Label>(label); }

std::string InputField::Filter(const std::string& utf8, int position) const {
    std::string out;
    // The place the next kept character will take, so a minus passes only at the very start: "-4"
    // inserted at 3 into "123" adds just "4".
    int at = position;
    for (const std::string& c : Split(utf8)) {
        if (c == "\n" || c == "\r") continue;
        if (contentType == ContentType::Integer) {
            const bool digit = c.size() == 1 && c[0] >= '0' && c[0] <= '9';
            const bool minus = c == "-" && at == 0 && _text.find('-') == std::string::npos;
            if (!digit && !minus) continue;
        }
        out += c;
        ++at;
    }
    return out;
}

void InputField::SetText(const std::string& utf8, bool notify) {
    std::vector<std::string> chars = Split(Filter(utf8, 0));
    if (characterLimit > 0 && static_cast<int>(chars.size()) > characterLimit)
        chars.resize(static_cast<std::size_t>(characterLimit));
    std::string text = Join(chars, 0, chars.size());
    // The caret goes to the end even when the text turns out unchanged and no event follows.
    _caret = _anchor = static_cast<int>(chars.size());
    if (text == _text) return;
    _text = std::move(text);
    if (notify) onValueChanged.Invoke(_text);
}

void InputField::Focus() {
    if (_focused || !interactable) return;
    _focused = true;
    _composition.clear();
    // With everything selected, the first typed character replaces the old text.
    SelectAll();
    Input::StartTextInput();
    onSelect.Invoke(_text);
}

void InputField::Unfocus() {
    if (!_focused) return;
    // Cleared before the event, so an onEndEdit handler that calls Unfocus again returns at once.
    _focused = false;
    _composition.clear();
    _anchor = _caret;
    Input::StopTextInput();
    onEndEdit.Invoke(_text);
}

void InputField::SelectAll() {
    _anchor = 0;
    _caret = static_cast<int>(Split(_text).size());
}

std::string InputField::DisplayText() const {
    if (_composition.empty()) return _text;
    const auto chars = Split(_text);
    // With "abcd", the caret at 2 and "x" in composition this gives "abxcd".
    return Join(chars, 0, static_cast<std::size_t>(_caret)) + _composition +
           Join(chars, static_cast<std::size_t>(_caret), chars.size());
}

void InputField::OnPointerClick(PointerEventData&) {
    if (interactable && CanvasGroup::Of(GetGameObject()).interactable) Focus();
}

// The caret may lie on either side of the anchor: on "abcd", anchor 3 and caret 1 leave "ad" with
// the caret at 1. Raising onValueChanged is left to the callers.
void InputField::DeleteSelection() {
    if (_anchor == _caret) return;
    auto chars = Split(_text);
    const auto lo = static_cast<std::size_t>(std::min(_anchor, _caret)),
               hi = static_cast<std::size_t>(std::max(_anchor, _caret));
    _text = Join(chars, 0, lo) + Join(chars, hi, chars.size());
    _caret = _anchor = static_cast<int>(lo);
}

void InputField::Insert(const std::string& utf8) {
    const std::string before = _text;
    // Deleted first, so that the limit counts the freed room and the filter no longer sees a minus
    // that is being replaced. With a limit of 5 and "cd" selected in "abcde", pasting "xyz" gives
    // "abxye".
    DeleteSelection();
    std::vector<std::string> add = Split(Filter(utf8, _caret));
    auto chars = Split(_text);
    if (characterLimit > 0)
        add.resize(std::min(add.size(),
                            static_cast<std::size_t>(std::max(0, characterLimit - static_cast<int>(chars.size())))));
    chars.insert(chars.begin() + _caret, add.begin(), add.end());
    _text = Join(chars, 0, chars.size());
    _caret = _anchor = _caret + static_cast<int>(add.size());
    if (_text != before) onValueChanged.Invoke(_text);
}

void InputField::Update() {
    if (!_focused) return;
    // A press outside the field ends the editing.
    for (const Touch& t : Input::Touches())
        if (t.phase == TouchPhase::Began) {
            Graphic* hit = EventSystem::Raycast(t.position);
            bool inside = false;
            for (GameObject* o = hit ? &hit->GetGameObject() : nullptr; o; o = o->Parent())
                inside = inside || o == &GetGameObject();
            if (!inside) {
                Unfocus();
                return;
            }
        }
    const int count = static_cast<int>(Split(_text).size());
    if (!Input::TypedText().empty()) Insert(Input::TypedText());
    _composition = Input::CompositionText();
    if (Input::GetKeyDown(Key::Backspace)) {
        if (_anchor != _caret) {
            DeleteSelection();
            onValueChanged.Invoke(_text);
        } else if (_caret > 0) {
            // Selects the character before the caret, so that DeleteSelection removes it.
            _anchor = _caret - 1;
            DeleteSelection();
            onValueChanged.Invoke(_text);
        }
    }
    if (Input::GetKeyDown(Key::Delete)) {
        if (_anchor == _caret && _caret < count) _anchor = _caret + 1;
        if (_anchor != _caret) {
            DeleteSelection();
            onValueChanged.Invoke(_text);
        }
    }
    // Counted again because the edits above may have changed the length.
    const int n = static_cast<int>(Split(_text).size());
    // A selection collapses to its near end without a further step; otherwise the caret moves one
    // place.
    if (Input::GetKeyDown(Key::Left))
        _caret = _anchor = std::max(0, std::min(_caret, _anchor) - (_caret == _anchor ? 1 : 0));
    if (Input::GetKeyDown(Key::Right))
        _caret = _anchor = std::min(n, std::max(_caret, _anchor) + (_caret == _anchor ? 1 : 0));
    if (Input::GetKeyDown(Key::Home)) _caret = _anchor = 0;
    if (Input::GetKeyDown(Key::End)) _caret = _anchor = n;
    if (Input::GetKeyDown(Key::Enter)) {
        // onSubmit comes before the onEndEdit that Unfocus raises.
        onSubmit.Invoke(_text);
        Unfocus();
    }
}

void InputField::LateUpdate() {
    Label& label = TextLabel();
    label.SetText(DisplayText());
    if (GameObject* p = placeholder.Get()) p->SetActive(_text.empty() && _composition.empty());
    // The caret: a thin bar after the text before it, blinking twice a second.
    GameObject* caret = _caretObject.Get();
    if (!caret) {
        caret = &label.GetGameObject().CreateChild("Caret");
        RectData& r = caret->GetTransform().EnsureRect();
        r.anchorMin = {0, 0.5f};
        r.anchorMax = {0, 0.5f};
        r.pivot = {0, 0.5f};
        caret->AddComponent<Image>().raycastTarget = false;
        _caretObject = Handle<GameObject>(*caret);
    }
    // Starts from 0 on focus, so the caret shows at once: visible for the first half of each
    // second, hidden for the other half.
    _blink = _focused ? _blink + Time::UnscaledDeltaTime() : 0;
    caret->SetActive(_focused && std::fmod(_blink, 1.f) < 0.5f);
    if (!_focused) return;
    const auto chars = Split(DisplayText());
    // The caret stands after the composed text, not before it.
    const int upTo = _caret + static_cast<int>(Split(_composition).size());
    RectData& r = caret->GetTransform().EnsureRect();
    const std::string before = Join(chars, 0, static_cast<std::size_t>(upTo));
    const std::string saved = label.Text();
    // The label itself measures the text before the caret and then gets its full text back;
    // without the restore it would show the cut text.
    label.SetText(before);
    const float x = label.PreferredSize().x;
    label.SetText(saved);
    r.sizeDelta = {3, label.fontSize * 1.1f};
    r.anchoredPosition = {x, 0};
}

// A focused field also stops platform text input and raises onEndEdit here.
void InputField::OnDisable() { Unfocus(); }

}  // namespace Engine
