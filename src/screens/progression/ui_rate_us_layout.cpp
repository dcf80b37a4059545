/*
 * Builds the rating prompt as one layout tree: a backdrop, a card with stars, texts and three ways
 * out, and a hidden layer listed last. The tree holds no logic of its own; taps go to UIRateUs
 * through member pointers, and the view decides what follows. Building also fills the view's
 * _blockScreen handle, so the view can reach that layer later without searching for it by name.
 */
#include "game/style/widgets.h"
#include "kit/layout/node.h"
#include "screens/progression/ui_rate_us.h"

namespace Cadenzo {

using GameKit::Layout::Anchor;
using GameKit::Layout::Node;
namespace Layout = GameKit::Layout;

Toolkit::UIView::UIView* BuildUIRateUs(Engine::GameObject& root) {
    // The star row needs 120 + 150 + 120 plus two gaps of 16, which is 422 of its 600 units, and
    // its height of 150 is that of the middle star. Block stays after the card so that, once
    // activated, it covers the buttons as well; ahead of the card it would lie behind them.
    return &Layout::Screen<UIRateUs>("UIRateUs")
                .Children({
                    Style::Backdrop(),
                    Style::Card("Card", Style::Panel, 40)
                        .Size(900, 1000)
                        .Children({
                            Style::CloseButton().OnClick(&UIRateUs::HideAndCallback),
                            Style::Art("Glow", "glow", Style::Gold.WithAlpha(0.3f)).Size(640, 640).Top(-120),
                            Layout::Row("Stars", 16)
                                .Size(600, 150)
                                .Top(110)
                                .Children({
                                    Style::Icon("Star0", "star_gold", 120, Engine::Color::White()),
                                    Style::Icon("Star1", "star_gold", 150, Engine::Color::White()),
                                    Style::Icon("Star2", "star_gold", 120, Engine::Color::White()),
                                }),
                            Style::Label("Title", "Enjoying the beat?", Style::Title()).Top(310).Size(800, 100),
                            Style::Paragraph("Text", "A rating helps other players find us.\nIt only takes a moment!",
                                             Style::Body().Colored(Style::Dim).Aligned(Engine::Alignment::MiddleCenter))
                                .Top(420)
                                .Size(760, 160),
                            Style::PillButton("Rate", "RATE US", Style::Accent::Gold, 560, 130)
                                .Bottom(250)
                                .OnClick(&UIRateUs::OnRateUsButtonClick),
                            Style::TextButton("Feedback", "Tell us what to improve")
                                .Bottom(110)
                                .Size(640, 90)
                                .OnClick(&UIRateUs::OnFeedbackButtonClick),
                        }),
                    Node("Block").Fill().Hidden().Child(Style::Backdrop(0.4f)).Bind(&UIRateUs::_blockScreen),
                })
                .BuildViewInto<UIRateUs>(root);
}

}  // namespace Cadenzo
