#pragma once

#include "kit/views/ui_view.h"

namespace Cadenzo {

/// "UIBlockScreen": an invisible cover over the whole screen that takes every touch while it shows.
Toolkit::UIView::UIView* BuildUIBlockScreen(Engine::GameObject& root);
/// "UIMainBackground": the home shell's backdrop, under the tab screens and their bars.
Toolkit::UIView::UIView* BuildUIMainBackground(Engine::GameObject& root);

}  // namespace Cadenzo
