/*
 * Builds the descriptors of registered members and derives the text shown for them. Each factory
 * fills in the settings it takes and leaves the rest at the struct's defaults. LableName then
 * picks the descriptor's label or, when that is empty, splits up the member's name.
 */
#include "kit/debug_panel/gm_attributes.h"

#include <cctype>

namespace GameKit::GM {

namespace {
const char* KindName(GMKind kind) {
    switch (kind) {
        case GMKind::Button:
            return "GMButton";
        case GMKind::Command:
            return "GMCommand";
        case GMKind::Toogle:
            return "GMToogle";
        case GMKind::InputField:
            return "GMInputField";
        case GMKind::DropdownOptions:
            return "GMDropdownOptions";
    }
    // Reached only by a value outside the enum, since the switch covers each enumerator.
    return "GMAttributes";
}

// The cast matters: isalnum has undefined behaviour for a negative char value other than EOF.
bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
}  // namespace

std::string GMAttributes::ToString() const { return std::string(KindName(kind)) + "(" + label + ")"; }

GMAttributes GMButton(std::string label, int order, std::vector<std::string> parameters) {
    GMAttributes a;
    a.kind = GMKind::Button;
    a.label = std::move(label);
    a.order = order;
    a.parameters = std::move(parameters);
    return a;
}

GMAttributes GMCommand(std::string label, int order) {
    GMAttributes a;
    a.kind = GMKind::Command;
    a.label = std::move(label);
    a.order = order;
    return a;
}

GMAttributes GMToogle(std::string label, std::string callbackMethod, bool callOnInit) {
    GMAttributes a;
    a.kind = GMKind::Toogle;
    a.label = std::move(label);
    a.callbackMethod = std::move(callbackMethod);
    a.callOnInit = callOnInit;
    return a;
}

GMAttributes GMInputField(std::string label, std::string callbackMethod, bool callOnInit) {
    // Takes the same settings as a toggle, so only the kind has to be replaced.
    GMAttributes a = GMToogle(std::move(label), std::move(callbackMethod), callOnInit);
    a.kind = GMKind::InputField;
    return a;
}

GMAttributes GMDropdownOptions(std::string label, std::vector<std::string> parameters, std::string validateMethod,
                               std::string callbackMethod) {
    GMAttributes a;
    a.kind = GMKind::DropdownOptions;
    a.label = std::move(label);
    a.parameters = std::move(parameters);
    a.validateMethod = std::move(validateMethod);
    a.callbackMethod = std::move(callbackMethod);
    return a;
}

std::string LableName(const GMAttributes& attributes, std::string_view memberName) {
    if (!attributes.label.empty()) return attributes.label;
    // A capital letter not at a word boundary (after a letter, digit or underscore) gets a space before it.
    std::string out;
    for (std::size_t i = 0; i < memberName.size(); ++i) {
        const char c = memberName[i];
        // Looks at the preceding source character, not at the output, so a run of capitals is
        // split too: "addHP" gives "add H P", and "level2Boss" gives "level2 Boss". The first
        // character never gets a space.
        if (i > 0 && std::isupper(static_cast<unsigned char>(c)) && IsWordChar(memberName[i - 1])) out += ' ';
        out += c;
    }
    return out;
}

}  // namespace GameKit::GM
