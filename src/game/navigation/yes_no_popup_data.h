#pragma once

#include <functional>
#include <string>

namespace Cadenzo::UIMessageYesNoPopup {

/// Element 0 of the data of the two-button message popup ("UIMessageYesNoPopup"). The whole text is the title.
struct UIData {
    std::string title;
    std::string yesText;
    std::string noText;
    /// Each may be empty.
    std::function<void()> onYes;
    std::function<void()> onNo;
};

}  // namespace Cadenzo::UIMessageYesNoPopup
