/*
 * Builds the label text once at start; without a config the parentheses stay empty, as in
 * "v1.2()".
 */
#include "kit/debug_panel/build_number.h"

#include "engine/ui/label.h"

namespace GameKit::GM {

std::string UIBuildNumber::Text() const {
    return "v" + applicationVersion + "(" + (_buildNumberConfig ? _buildNumberConfig->GetBuildNumber() : "") + ")";
}

void UIBuildNumber::Start() {
    if (_tmpBuildNumber) _tmpBuildNumber->SetText(Text());
}

}  // namespace GameKit::GM
