/*
 * Builds the one-button popup's objects under the given root: a backdrop, then a card with a
 * title, a message and an OK button. The three texts start empty and are tied to the handles of
 * UIMessagePopup, so the view can write them later, and a tap on the button goes to
 * OnOkButtonClick.
 */
#include "engine/ui/label.h"
#include "game/style/widgets.h"
#include "kit/layout/node.h"
#include "screens/widgets/ui_message_popup.h"

namespace Cadenzo::UIMessagePopup {

using GameKit::Layout::Anchor;
namespace Layout = GameKit::Layout;

Toolkit::UIView::UIView* BuildUIMessagePopup(Engine::GameObject& root) {
    // The title takes 70 to 170 from the card's top and the message 200 to 500; the button, 120
    // high and 70 above the bottom, starts at 570.
    return &Layout::Screen<UIMessagePopup>("UIMessagePopup")
                .Children({
                    Style::Backdrop(),
                    Style::Card("Card", Style::Panel, 40)
                        .Size(900, 760)
                        .Children({
                            Style::Label("Title", "", Style::Title().Sized(64))
                                .Top(70)
                                .Size(800, 100)
                                .Bind(&UIMessagePopup::titleText),
                            Style::Paragraph("Message", "",
                                             Style::Body().Colored(Style::Dim).Aligned(Engine::Alignment::MiddleCenter))
                                .Top(200)
                                .Size(760, 300)
                                .Bind(&UIMessagePopup::messageText),
                            Style::PillButton("Ok", "", Style::Accent::Cyan, 520, 120)
                                .Bottom(70)
                                .OnClick(&UIMessagePopup::OnOkButtonClick)
                                .AfterBuild(Style::ButtonLabel(&UIMessagePopup::okButtonText)),
                        }),
                })
                .BuildViewInto<UIMessagePopup>(root);
}

}  // namespace Cadenzo::UIMessagePopup
