/*
 * Writes one value into its label and tints the row's background by the parity of its index.
 */
#include "screens/social/ui_profile_general_elm.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Cadenzo {

void UIProfileGeneralElm::Init(const std::string& value, int index) {
    if (_valueText) _valueText->SetText(value);
    // The bit test handles -1 as odd, whereas index % 2 would give -1 there, not 1.
    if (_bgImage) _bgImage->SetColor((index & 1) != 0 ? _colorBG2 : _colorBG1);
}

}  // namespace Cadenzo
