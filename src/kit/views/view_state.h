#pragma once

namespace Toolkit::UIView {

/// Where an adapter's view is in its life cycle.
enum class ViewState { Hided = 0, Showed = 1, Showing = 2, Hiding = 3 };

/// What the adapter does with the instance once a hide has finished.
enum class HideJobState {
    Disable = 0,  ///< deactivate the object and keep it for the next show
    Destroy = 1,  ///< destroy the object; the next show creates a new one
};

}  // namespace Toolkit::UIView
