/*
 * Builds a view from a single backdrop of opacity 0, which draws nothing visible but catches
 * touches because it is a raycast target.
 */
#include "engine/ui/image.h"
#include "game/style/widgets.h"
#include "kit/layout/node.h"
#include "screens/widgets/plain_views.h"

namespace Cadenzo {

Toolkit::UIView::UIView* BuildUIBlockScreen(Engine::GameObject& root) {
    return &GameKit::Layout::Screen<Toolkit::UIView::UIView>("UIBlockScreen")
                .Child(Style::Backdrop(0).Configure<Engine::Image>([](Engine::Image& i) { i.raycastTarget = true; }))
                .BuildViewInto<Toolkit::UIView::UIView>(root);
}

}  // namespace Cadenzo
