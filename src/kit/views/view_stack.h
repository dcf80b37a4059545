#pragma once

#include <string>

namespace Toolkit::UIView {

/// One entry of the view stack.
struct ViewStack {
    std::string viewName;

    const std::string& ToString() const { return viewName; }
    bool operator==(const ViewStack&) const = default;
};

}  // namespace Toolkit::UIView
