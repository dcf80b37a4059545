/*
 * Builds the two-button popup's objects under the given root: a backdrop and a card with one
 * paragraph and two pills side by side. The paragraph and both pill labels start empty and are
 * tied to the view's handles, which BeforeShow fills from the popup's data. Taps go to
 * OnNoBtnClick and OnYesBtnClick.
 */
#include "engine/ui/label.h"
#include "game/style/widgets.h"
#include "kit/layout/node.h"
#include "screens/widgets/ui_message_yes_no_popup.h"

namespace Cadenzo::UIMessageYesNoPopup {

using GameKit::Layout::Anchor;
using GameKit::Layout::Node;
namespace Layout = GameKit::Layout;

namespace {
/// A pill whose label the popup writes.
Node Choice(std::string name, Style::Accent accent, Engine::Handle<Engine::Label> UIMessageYesNoPopup::* label,
            void (UIMessageYesNoPopup::*click)()) {
    // Size and wiring are the same for both pills; the caller places the returned node.
    return Style::PillButton(std::move(name), "", accent, 360, 120)
        .OnClick(click)
        .AfterBuild(Style::ButtonLabel(label));
}
}  // namespace

Toolkit::UIView::UIView* BuildUIMessageYesNoPopup(Engine::GameObject& root) {
    // Each pill is 360 wide and its centre lies 200 from the card's middle, so No spans -380 to
    // -20 and Yes 20 to 380, which leaves a gap of 40.
    return &Layout::Screen<UIMessageYesNoPopup>("UIMessageYesNoPopup")
                .Children({
                    Style::Backdrop(),
                    Style::Card("Card", Style::Panel, 40)
                        .Size(900, 640)
                        .Children({
                            Style::Paragraph("Title", "",
                                             Style::Heading().Sized(52).Aligned(Engine::Alignment::MiddleCenter), 30)
                                .Top(60)
                                .Size(780, 320)
                                .Bind(&UIMessageYesNoPopup::_titleText),
                            Choice("No", Style::Accent::Violet, &UIMessageYesNoPopup::_noText,
                                   &UIMessageYesNoPopup::OnNoBtnClick)
                                .At(Anchor::Bottom)
                                .Offset(-200, 70),
                            Choice("Yes", Style::Accent::Cyan, &UIMessageYesNoPopup::_yesText,
                                   &UIMessageYesNoPopup::OnYesBtnClick)
                                .At(Anchor::Bottom)
                                .Offset(200, 70),
                        }),
                })
                .BuildViewInto<UIMessageYesNoPopup>(root);
}

}  // namespace Cadenzo::UIMessageYesNoPopup
