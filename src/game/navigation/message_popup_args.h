#pragma once

#include <functional>
#include <string>

namespace Cadenzo::UIMessagePopup {

/// Element 0 of the data of the one-button message popup ("UIMessagePopup").
struct MessagePopupArgs {
    std::string Title;
    std::string Message;
    std::string OkButtonText;
    /// Run when OK is tapped, before the popup hides; may be empty.
    std::function<void()> OnOk;
};

}  // namespace Cadenzo::UIMessagePopup
