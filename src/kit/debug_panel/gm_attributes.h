#pragma once

#include <climits>
#include <string>
#include <string_view>
#include <vector>

namespace GameKit::GM {

/// The kind of control a registered member becomes: operations become a button or an entry of the shared command
/// line; fields a toggle, a text input or a drop-down.
enum class GMKind { Button, Command, Toogle, InputField, DropdownOptions };

/// The GM descriptor of one registered member (the table entry's description, in place of an annotation).
struct GMAttributes {
    GMKind kind = GMKind::Button;
    /// Larger first within a group; the largest int by default.
    int order = INT_MAX;
    /// Empty: derived from the member's name.
    std::string label;
    /// Handed to a button's operation; values a drop-down offers first.
    std::vector<std::string> parameters;
    // Fields only.
    /// Name of an operation of the record run after a change; empty: the operation named like the field.
    std::string callbackMethod;
    /// Name of an operation of the record that supplies more values; empty: none.
    std::string validateMethod;
    /// Run the callback once when the control is built.
    bool callOnInit = false;

    bool IsField() const { return kind != GMKind::Button && kind != GMKind::Command; }
    /// "GMToogle(label)", for messages.
    std::string ToString() const;
};

GMAttributes GMButton(std::string label = {}, int order = INT_MAX, std::vector<std::string> parameters = {});
GMAttributes GMCommand(std::string label = {}, int order = INT_MAX);
GMAttributes GMToogle(std::string label = {}, std::string callbackMethod = {}, bool callOnInit = false);
GMAttributes GMInputField(std::string label = {}, std::string callbackMethod = {}, bool callOnInit = false);
GMAttributes GMDropdownOptions(std::string label = {}, std::vector<std::string> parameters = {},
                               std::string validateMethod = {}, std::string callbackMethod = {});

/// The label of a member: the descriptor's label, or else the member's name with a space before every capital
/// letter that does not start a word ("AddStar" -> "Add Star", "isAutoPlay" -> "is Auto Play").
std::string LableName(const GMAttributes& attributes, std::string_view memberName);

}  // namespace GameKit::GM
