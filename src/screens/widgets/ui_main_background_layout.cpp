#include "engine/ui/image.h"
#include "game/style/widgets.h"
#include "kit/layout/node.h"
#include "screens/widgets/plain_views.h"

namespace Cadenzo {

using GameKit::Layout::Anchor;

Toolkit::UIView::UIView* BuildUIMainBackground(Engine::GameObject& root) {
    // Ink below, the panel colour rising from the top, and a soft violet glow behind the list.
    return &GameKit::Layout::Screen<Toolkit::UIView::UIView>("UIMainBackground")
                .Children({
                    Style::Backdrop(1),
                    Style::Art("Wash", "gradient_v", Style::Panel).At(Anchor::TopStretch).Height(1100),
                    Style::Art("Glow", "glow", Style::Violet.WithAlpha(0.18f)).Size(1600, 1600).Offset(0, 200),
                })
                .BuildViewInto<Toolkit::UIView::UIView>(root);
}

}  // namespace Cadenzo
