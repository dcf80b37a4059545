/*
 * Builds the pause popup as a node tree: a backdrop and a card whose three buttons call the
 * handlers of UIPause. The card also carries the visual states behind _vs, which BeforeShow
 * switches by name, so the state names must be spelled alike in both places.
 */
#include "engine/ui/visual_state_switcher.h"
#include "game/style/widgets.h"
#include "kit/layout/node.h"
#include "screens/session/ui_pause.h"

namespace Cadenzo {

using GameKit::Layout::Anchor;
using GameKit::Layout::Node;
namespace Layout = GameKit::Layout;

// The state table refers to the button by its node name "Sensitivity", so the two must change
// together. Continue starts at 420 and is 130 high, ending at 550, which leaves 40 before
// Sensitivity at 590. Quit hangs from the card's bottom edge, so its place doesn't depend on
// whether Sensitivity shows.
Toolkit::UIView::UIView* BuildUIPause(Engine::GameObject& root) {
    // The address is taken of the reference that the whole chain yields, so the result is not
    // null.
    return &Layout::Screen<UIPause>("UIPause")
                .Then(Style::FitsWideScreens())
                .Children({
                    Style::Backdrop(),
                    Style::Card("Card", Style::Panel, 40)
                        .Size(860, 900)
                        .Children({
                            Style::Icon("Icon", "icon_pause", 96, Style::Cyan).Top(80),
                            Style::Label("Title", "Paused", Style::Title().Sized(80)).Top(190).Size(700, 110),
                            Style::Label("Hint", "Take a breath. The song waits for you.", Style::Caption().Sized(36))
                                .Top(305)
                                .Size(760, 56),
                            Style::PillButton("Continue", "CONTINUE", Style::Accent::Cyan, 600, 130, "icon_play")
                                .Top(420)
                                .OnClick(&UIPause::ContinueGame),
                            Style::PillButton("Sensitivity", "SENSITIVITY", Style::Accent::Violet, 600, 110,
                                              "icon_settings")
                                .Top(590)
                                .OnClick(&UIPause::GoToTouchSensitivity),
                            Style::TextButton("Quit", "Quit song", Style::Caption().Sized(44).Colored(Style::Pink))
                                .Bottom(60)
                                .Width(500)
                                .OnClick(&UIPause::GotoHome),
                        })
                        .AfterBuild(Style::States({{"Sencitive", {"Sensitivity"}}, {"NonSencitive", {}}}))
                        .Bind(&UIPause::_vs),
                })
                .BuildViewInto<UIPause>(root);
}

}  // namespace Cadenzo
