#pragma once

#include "engine/core/event.h"
#include "engine/core/life.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

#include <string>

namespace Engine {

class Label;

/// A one-line text box. A tap focuses it (and asks the platform for text input); typed UTF-8 text goes in at the
/// caret, the text an input method is composing shows at the caret until it is committed, Enter submits and a
/// tap elsewhere ends the editing.
class InputField final : public Component, public IPointerClickHandler {
public:
    enum class ContentType { Standard, Integer };

    Event<const std::string&> onValueChanged;
    /// Raised with the text when the field takes the focus (a tap on it or Focus()).
    Event<const std::string&> onSelect;
    /// Raised by Enter and when the editing ends.
    Event<const std::string&> onEndEdit;
    Event<const std::string&> onSubmit;

    ContentType contentType = ContentType::Standard;
    /// Characters (code points) at most; 0: no limit. 0 by default.
    int characterLimit = 0;
    bool interactable = true;
    /// Shows the text; created on first use as a stretched child.
    Label& TextLabel();
    void SetTextLabel(Label& label);
    /// Shown while the text is empty; optional.
    Handle<GameObject> placeholder;

    const std::string& Text() const { return _text; }
    /// Replaces the text (filtered and cut to the limit); the caret goes to the end.
    void SetText(const std::string& utf8, bool notify = true);
    bool IsFocused() const { return _focused; }
    void Focus();
    void Unfocus();
    /// Caret and selection anchor in code points.
    int Caret() const { return _caret; }
    int SelectionAnchor() const { return _anchor; }
    void SelectAll();
    /// What the label shows: the text with the composition at the caret.
    std::string DisplayText() const;

    void OnPointerClick(PointerEventData& e) override;

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Insert(const std::string& utf8);
    void DeleteSelection();
    std::string Filter(const std::string& utf8, int position) const;
    std::string _text;
    std::string _composition;
    int _caret = 0, _anchor = 0;
    bool _focused = false;
    Handle<Label> _label;
    Handle<GameObject> _caretObject;
    float _blink = 0;
};

}  // namespace Engine
