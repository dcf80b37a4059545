#pragma once

#include "engine/core/life.h"
#include "engine/scene/component.h"
#include "kit/debug_panel/gm_registry.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Button;
class Dropdown;
class InputField;
class Label;
class Toggle;
}  // namespace Engine

namespace GameKit::GM {

/// Marker of every GM control.
class IGMActionable {
public:
    virtual ~IGMActionable() = default;
};

/// A control bound to one operation of the panel.
class IGMMethodAble : public IGMActionable {
public:
    virtual void Binding(const std::string& lable, const GMMethod& method) = 0;
};

/// What a field control needs of its field: read it as text, write it from text (false: not convertible, nothing
/// changed), and what runs after a change (the callback, then storing the record).
struct GMFieldBinding {
    std::function<std::string()> get;
    std::function<bool(std::string_view)> set;
    std::function<void()> changed;
};

/// A control bound to one field of the record.
class IGMFieldAble : public IGMActionable {
public:
    virtual void Binding(const std::string& lable, GMFieldBinding binding, const std::vector<std::string>& values) = 0;
};

/// A button that runs one operation of the panel.
class ButtonActionable final : public Engine::Component, public IGMMethodAble {
public:
    Engine::Handle<Engine::Label> uiLable;
    Engine::Handle<Engine::Button> me;

    void Binding(const std::string& lable, const GMMethod& method) override;

    /// Runs the bound operation; an exception is logged ("Error Invoke : ...").
    void Run();

protected:
    void Awake() override;

private:
    std::function<void()> _action;
};

/// The panel's one command line: a drop-down of entries, an input of arguments and a button that runs the
/// selected entry. A line missing one of the three does nothing.
class GMCommandActionable final : public Engine::Component, public IGMMethodAble {
public:
    Engine::Handle<Engine::Dropdown> _dropdown;
    Engine::Handle<Engine::InputField> _inputField;
    Engine::Handle<Engine::Button> _button;
    int index = 0;

    /// The shared command line of the panel being built, or none.
    static Engine::Handle<GMCommandActionable>& GMCommandParent();

    /// Appends an entry "{index}. {label}" (only on a complete line).
    void Binding(const std::string& lable, const GMMethod& method) override;
    /// Runs the selected entry with the input's text split at single spaces; an error is logged and the input
    /// shows "Error".
    void RunSelected();
    void Clear();
    bool IsComplete() const;

protected:
    void Awake() override;

private:
    void OnSelected(int option);
    std::map<std::string, std::optional<GMMethod>> _dicGMCommand;
};

/// The three field controls: each shows its field's value and writes it back on a change by the user.
class ToggleActionable final : public Engine::Component, public IGMFieldAble {
public:
    Engine::Handle<Engine::Label> uiLable;
    Engine::Handle<Engine::Toggle> toggle;
    void Binding(const std::string& lable, GMFieldBinding binding, const std::vector<std::string>& values) override;

private:
    GMFieldBinding _binding;
};

class InputFieldActionable final : public Engine::Component, public IGMFieldAble {
public:
    Engine::Handle<Engine::Label> uiLable;
    Engine::Handle<Engine::InputField> inputField;
    void Binding(const std::string& lable, GMFieldBinding binding, const std::vector<std::string>& values) override;

private:
    GMFieldBinding _binding;
};

class DropdownOptionsActionable final : public Engine::Component, public IGMFieldAble {
public:
    Engine::Handle<Engine::Label> uiLable;
    Engine::Handle<Engine::Dropdown> dropdown;
    std::vector<std::string> options;
    void Binding(const std::string& lable, GMFieldBinding binding, const std::vector<std::string>& values) override;

private:
    GMFieldBinding _binding;
};

}  // namespace GameKit::GM
