/*
 * Builds the ad-break popup as one tree of layout nodes: a backdrop and a card that holds the
 * texts, the icon box and the countdown ring. The Bind calls hand the box, the placeholder and the
 * countdown to UIAdBreak, which drives them once it is shown.
 */
#include "engine/ui/image.h"
#include "game/style/widgets.h"
#include "kit/layout/node.h"
#include "screens/session/count_down_layout.h"
#include "screens/session/ui_ad_break.h"
#include "screens/session/ui_count_down.h"

namespace Cadenzo {

namespace Layout = GameKit::Layout;

Toolkit::UIView::UIView* BuildUIAdBreak(Engine::GameObject& root) {
    // The icon box is also the limit that LoadIcon measures against: a picture of 840 by 420 units
    // is scaled by 0.5 to 420 by 210, a smaller one keeps its size.
    return &Layout::Screen<UIAdBreak>("UIAdBreak")
                .Children({
                    Style::Backdrop(),
                    Style::Card("Card", Style::Panel, 40)
                        .Size(860, 1060)
                        .Children({
                            Style::Label("Title", "AD BREAK", Style::Title().Sized(64)).Top(70).Size(760, 100),
                            Style::Label("Message", "A short ad keeps Cadenzo free",
                                         Style::Body().Colored(Style::Dim).Aligned(Engine::Alignment::MiddleCenter))
                                .Top(170)
                                .Size(760, 60),
                            Layout::Box("Icon")
                                .Top(270)
                                .Size(420, 420)
                                .With<Engine::Image>([](Engine::Image& image) { image.SetColor(Style::Raised); })
                                .Bind(&UIAdBreak::_iconImage)
                                .Children({Style::Icon("Placeholder", "icon_music", 180, Style::Violet)
                                               .Bind(&UIAdBreak::_iconPlaceholder)}),
                            CountDownRing("CountDown", 200).Bottom(80).Bind(&UIAdBreak::_uiCountdown),
                        }),
                })
                .BuildViewInto<UIAdBreak>(root);
}

}  // namespace Cadenzo
