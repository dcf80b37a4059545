/*
 * Connects the panel's widgets to registered operations and record fields. A button keeps one
 * operation with fixed arguments, while the command line maps drop-down entry text to operations
 * and builds the arguments from typed text. Field controls show the text from `get`, pass user
 * edits to `set`, and run `changed` only when `set` accepts them. Exceptions thrown while binding
 * a field or running an operation are logged here. The widget handles must be set before Binding,
 * since a field control without its widget stays unbound.
 */
#include "kit/debug_panel/gm_actionables.h"

#include "engine/core/log.h"
#include "engine/core/string_util.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"

#include <algorithm>
#include <stdexcept>

namespace GameKit::GM {

namespace {
void SetLabel(const Engine::Handle<Engine::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void LogFieldError(const std::exception& e) { Engine::Log::Error(std::string("GMTool Toogle Error : ") + e.what()); }
}  // namespace

// --- button ---

void ButtonActionable::Awake() {
    if (!me) me = Engine::Handle<Engine::Button>(GetGameObject().GetComponent<Engine::Button>());
    if (me) me->onClick.Add(this, &ButtonActionable::Run);
}

void ButtonActionable::Binding(const std::string& lable, const GMMethod& method) {
    SetLabel(uiLable, lable);
    // The action owns copies of the callable and its arguments, so a press does not depend on
    // `method` staying alive.
    auto invoke = method.invoke;
    Detail::Arguments args(method.attributes.parameters.begin(), method.attributes.parameters.end());
    _action = [invoke, args] { invoke(args); };
}

void ButtonActionable::Run() {
    if (!_action) return;
    try {
        _action();
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Error Invoke : ") + e.what());
    }
}

// --- command line ---

Engine::Handle<GMCommandActionable>& GMCommandActionable::GMCommandParent() {
    // One handle for the whole process: the panel builder fills it at the first command and
    // empties it when the controls are cleared.
    static Engine::Handle<GMCommandActionable> parent;
    return parent;
}

bool GMCommandActionable::IsComplete() const { return _dropdown && _inputField && _button; }

void GMCommandActionable::Awake() {
    if (!IsComplete()) return;
    _button->onClick.Add(this, &GMCommandActionable::RunSelected);
    // "NONE" has no entry in the map, so running it ends in the catch of RunSelected, with "Error"
    // in the input.
    _dropdown->SetOptions({"NONE"});
    _dropdown->onValueChanged.Add(this, &GMCommandActionable::OnSelected);
}

void GMCommandActionable::Binding(const std::string& lable, const GMMethod& method) {
    if (!IsComplete()) return;
    ++index;
    // The number keeps the keys unique: two commands labelled Add become "1. Add" and "2. Add", so
    // try_emplace drops neither.
    const std::string entry = std::to_string(index) + ". " + lable;
    auto entries = _dropdown->Options();
    entries.push_back(entry);
    _dropdown->SetOptions(std::move(entries));
    _dicGMCommand.try_emplace(entry, method);
}

void GMCommandActionable::OnSelected(int option) {
    const auto& entries = _dropdown->Options();
    if (option < 0 || option >= static_cast<int>(entries.size())) return;
    auto it = _dicGMCommand.find(entries[static_cast<std::size_t>(option)]);
    if (it == _dicGMCommand.end() || !_inputField->placeholder) return;
    const std::optional<GMMethod>& command = it->second;
    if (!command) return;
    std::string names;
    // Shows the expected arguments as a hint, e.g. parameters id and count give "id count".
    for (const auto& p : command->parameters) names += (names.empty() ? "" : " ") + p.name;
    if (auto* label = _inputField->placeholder->GetComponent<Engine::Label>()) label->SetText(names);
}

void GMCommandActionable::RunSelected() {
    if (!IsComplete()) return;
    try {
        const auto pieces = Engine::Split(Engine::Trim(_inputField->Text()), ' ');
        const auto& entries = _dropdown->Options();
        const int selected = _dropdown->Value();
        if (selected < 0 || selected >= static_cast<int>(entries.size()))
            throw std::out_of_range("no command is selected");
        auto it = _dicGMCommand.find(entries[static_cast<std::size_t>(selected)]);
        if (it == _dicGMCommand.end())
            throw std::out_of_range("no command for the entry " + entries[static_cast<std::size_t>(selected)]);
        const std::optional<GMMethod>& entry = it->second;
        if (!entry) {
            Engine::Log::Error("Method is Empty!!!");
            return;
        }
        const GMMethod& method = *entry;
        Detail::Arguments args;
        // Walks the declared parameters, not the pieces: for id and count, typing "5" passes "5"
        // and count's default, while "5 2 9" passes "5" and "2" and ignores "9".
        for (std::size_t i = 0; i < method.parameters.size(); ++i)
            args.push_back(i < pieces.size() ? std::optional<std::string>(pieces[i])
                                             : method.parameters[i].defaultValue);
        method.invoke(args);
    } catch (const std::exception& e) {
        Engine::Log::Error(e.what());
        _inputField->SetText("Error");
    }
}

void GMCommandActionable::Clear() {
    if (_dropdown) _dropdown->SetOptions({});
}

// --- fields ---

void ToggleActionable::Binding(const std::string& lable, GMFieldBinding binding, const std::vector<std::string>&) {
    try {
        if (!toggle) return;
        _binding = std::move(binding);
        SetLabel(uiLable, lable);
        // Only the exact text "True" shows as on. The listener is added afterwards, so on a first
        // binding this initial value cannot be written back through it.
        toggle->SetIsOn(_binding.get() == "True", false);
        toggle->onValueChanged.Add(
            [this](bool on) {
                // A false from `set` short-circuits, so neither the callback nor the storing runs
                // for a rejected value.
                if (_binding.set(on ? "True" : "False") && _binding.changed) _binding.changed();
            },
            this);
    } catch (const std::exception& e) {
        LogFieldError(e);
    }
}

void InputFieldActionable::Binding(const std::string& lable, GMFieldBinding binding, const std::vector<std::string>&) {
    try {
        if (!inputField) return;
        _binding = std::move(binding);
        SetLabel(uiLable, lable);
        inputField->SetText(_binding.get(), false);
        inputField->onEndEdit.Add(
            [this](const std::string& text) {
                if (_binding.set(text) && _binding.changed) _binding.changed();
            },
            this);
    } catch (const std::exception& e) {
        LogFieldError(e);
    }
}

void DropdownOptionsActionable::Binding(const std::string& lable, GMFieldBinding binding,
                                        const std::vector<std::string>& values) {
    try {
        if (!dropdown) return;
        _binding = std::move(binding);
        SetLabel(uiLable, lable);
        // Kept as a member because the listener gets only an index and must turn it back into
        // text.
        options = values;
        dropdown->SetOptions(options);
        const std::string current = _binding.get();
        const auto at = std::find(options.begin(), options.end(), current);
        // With options Easy, Normal, Hard and the current value Hard, the index is 2; a value not
        // in the list leaves the selection as SetOptions left it.
        if (at != options.end()) dropdown->SetValue(static_cast<int>(at - options.begin()), false);
        dropdown->onValueChanged.Add(
            [this](int option) {
                if (option < 0 || option >= static_cast<int>(options.size())) return;
                if (_binding.set(options[static_cast<std::size_t>(option)]) && _binding.changed) _binding.changed();
            },
            this);
    } catch (const std::exception& e) {
        LogFieldError(e);
    }
}

}  // namespace GameKit::GM
