/*
 * Builds the node trees of the sensitivity prompt and of the apply-or-cancel question. Each
 * builder describes its screen as nested nodes, connects the buttons to the view's methods and
 * returns the view created on the given root. The prompt also needs handles to parts of its tree,
 * and these are filled by steps that run once the part concerned has been built.
 */
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/calibration/touch_sencitive.h"
#include "game/style/widgets.h"
#include "kit/layout/node.h"
#include "screens/session/sensitivity_control.h"
#include "screens/session/ui_touch_sensitivity2.h"

namespace Cadenzo {

using GameKit::Layout::Anchor;
using GameKit::Layout::BuildContext;
using GameKit::Layout::Node;
namespace Layout = GameKit::Layout;

// The card is 900 high and its rows are placed by hand: the title covers 70 to 166 from the top,
// the hint 180 to 300, and the confirm button starts at 900 - 80 - 130 = 690. That leaves the
// slider control 360 units from its top at 330, so a taller control needs a taller card.
Toolkit::UIView::UIView* BuildUITouchSensitivity2(Engine::GameObject& root) {
    return &Layout::Screen<UITouchSensitivity2>("UITouchSensitivity2")
                .Then(Style::FitsWideScreens())
                .Children({
                    Style::Backdrop(0.8f),
                    Style::Card("Card", Style::Panel, 40)
                        .Size(940, 900)
                        .Children({
                            Style::Label("Title", "Drag sensitivity", Style::Title().Sized(68)).Top(70).Size(820, 96),
                            Style::Paragraph("Hint", "How far the figure moves for your finger. Try it, then confirm.",
                                             Style::Body().Colored(Style::Dim).Aligned(Engine::Alignment::MiddleCenter))
                                .Top(180)
                                .Size(800, 120),
                            SensitivityControl<TouchSencitive>().Top(330).AfterBuild(
                                [](Engine::GameObject& o, const BuildContext& ctx) {
                                    // The control brings both the widget and a child named "Glow".
                                    // The view reaches them through these two handles, so renaming
                                    // that child in the control breaks the lookup here.
                                    auto& prompt = ctx.OwnerAs<UITouchSensitivity2>();
                                    prompt._touchSencitive =
                                        Engine::Handle<TouchSencitive>(*o.GetComponent<TouchSencitive>());
                                    prompt._goVFX = Engine::Handle<Engine::GameObject>(*o.Find("Glow"));
                                }),
                            Style::PillButton("Confirm", "CONFIRM", Style::Accent::Cyan, 520, 130)
                                .Bottom(80)
                                .OnClick(&UITouchSensitivity2::OnConfirmTouchSencitivity)
                                .AfterBuild([](Engine::GameObject& o, const BuildContext& ctx) {
                                    // Being in this list is what makes the button disappear before
                                    // the show and return after the delay; a button left out of it
                                    // would be visible from the start.
                                    ctx.OwnerAs<UITouchSensitivity2>()._goConfirmButtons.emplace_back(o);
                                }),
                        }),
                })
                .BuildViewInto<UITouchSensitivity2>(root);
}

// Needs no handles, since the view never changes its parts: the two buttons call the two answers
// directly.
Toolkit::UIView::UIView* BuildUIConfirmTouchSencivity(Engine::GameObject& root) {
    return &Layout::Screen<UIConfirmTouchSencivity>("UIConfirmTouchSencivity")
                .Then(Style::FitsWideScreens())
                .Children({
                    Style::Backdrop(),
                    Style::Card("Card", Style::Panel, 40)
                        .Size(880, 620)
                        .Children({
                            Style::Paragraph("Title", "Keep the new sensitivity?", Style::Title().Sized(64))
                                .Top(70)
                                .Size(780, 180),
                            Style::PillButton("Apply", "APPLY", Style::Accent::Cyan, 520, 130)
                                .Top(300)
                                .OnClick(&UIConfirmTouchSencivity::OnConfirm),
                            Style::TextButton("Cancel", "Cancel", Style::Caption().Sized(44))
                                .Bottom(50)
                                .Width(400)
                                .OnClick(&UIConfirmTouchSencivity::OnCancel),
                        }),
                })
                .BuildViewInto<UIConfirmTouchSencivity>(root);
}

}  // namespace Cadenzo
