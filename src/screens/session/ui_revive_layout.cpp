/*
 * Builds the revive popup's node tree and fills the handles and colours that UIRevive works with.
 * Most parts are tied with Bind; labels that sit inside ready-made widgets are looked up in
 * AfterBuild hooks once the widget exists. Two state tables, one on the heading and one on the
 * button column, list child nodes by name. UpdatePriceAndStates picks among these states at run
 * time, so node names, tables and state names have to agree.
 */
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/visual_state_switcher.h"
#include "game/style/widgets.h"
#include "kit/layout/node.h"
#include "screens/ads/ui_skip_it_replacer.h"
#include "screens/session/count_down_layout.h"
#include "screens/session/ui_count_down.h"
#include "screens/session/ui_revive.h"

namespace Cadenzo {

using GameKit::Layout::Anchor;
using GameKit::Layout::BuildContext;
using GameKit::Layout::Node;
namespace Layout = GameKit::Layout;

namespace {
/// The video button; its icon says whether a video or a skip-it item pays.
Node AdButton() {
    // The node name "Ad" is the one listed in the column's COIN_AD and AD states, so renaming it
    // here alone would cut the button off from them. The click handler is the same for both looks:
    // whether a video or an item paid is known only from the result.
    return Style::PillButton("Ad", "REVIVE", Style::Accent::Violet, 640, 130, "icon_video")
        .OnClick(&UIRevive::OnAdButtonClick)
        .AfterBuild(ReviveSkipItLook())
        .Bind(&UIRevive::_skipItReplacerOnRivive);
}
}  // namespace

// Offsets inside Content count from its own top, in a fixed frame of 1080 by 1920. The ring starts
// at 470 and, at 380 high, ends at 850; the hint takes 875 to 945; the buttons take 955 to 1245;
// the decline follows at 1262. The column's 290 is the 130 of the video button, the gap of 30 and
// 130 left for the coin button, so a taller button needs a taller column and a lower decline. The
// two backdrops are alternatives: the second starts hidden, and each refresh turns on exactly one.
Toolkit::UIView::UIView* BuildUIRevive(Engine::GameObject& root) {
    return &Layout::Screen<UIRevive>("UIRevive")
                .Then(Style::FitsWideScreens())
                .AfterBuild([](Engine::GameObject&, const BuildContext& ctx) {
                    // The owner is the view under construction, so these values are in place
                    // before its first show.
                    auto& revive = ctx.OwnerAs<UIRevive>();
                    // UpdatePriceAndStates chooses between these two colours for the price. The
                    // normal one is made for text on the Gold accent, which the coin button uses,
                    // so a change of that accent should be made in both places.
                    revive._goldTextMaterial = Style::OnAccent(Style::Accent::Gold);
                    revive._goldTextNotEnoughMaterial = Style::Warning;
                })
                .Children({
                    // As in the reference screen, the offer stands on its own: the board's bright frame would
                    // otherwise show through behind the title.
                    Style::Backdrop(0.95f).Bind(&UIRevive::_oldDim),
                    Style::Backdrop(0.95f)
                        .Configure<Engine::Image>([](Engine::Image& i) { i.SetColor(Style::Panel.WithAlpha(0.95f)); })
                        .Hidden()
                        .Bind(&UIRevive::_abDimDim),
                    // The offer keeps the shape of the reference screen, centred on taller ones. Its title stands
                    // inside the board's frame, whose top edge runs about 290 from the top, and it ends above the
                    // player's figure (about 1400 from the top), which stays in view below the decline.
                    Node("Content")
                        .Size(1080, 1920)
                        .Children({
                            Node("Heading")
                                .Top(330)
                                .Size(960, 220)
                                .Children({
                                    Style::Label("Title", "Keep going?", Style::Title().Sized(84))
                                        .Top(0)
                                        .Size(960, 120),
                                    Style::Label("AdLine", "Watch a short video to carry on",
                                                 Style::Caption().Sized(40))
                                        .Top(130)
                                        .Size(960, 60)
                                        .Hidden(),
                                })
                                .AfterBuild(Style::States({{"AB_Ad", {"AdLine"}}, {"Normal", {}}}))
                                .Bind(&UIRevive::_vsABAd),
                            CountDownRing("CountDown", 380).Top(470).Bind(&UIRevive::_countDown),
                            Style::Tag("CtaHint", "", Style::Pink, 600, 70)
                                .Top(875)
                                .Hidden()
                                .Bind(&UIRevive::_ctaHint)
                                .AfterBuild([](Engine::GameObject& tag, const BuildContext& ctx) {
                                    // The tag is created with an empty text and its label is a
                                    // child, so the handle is fetched from inside it. ShowCtaHint
                                    // later writes the remote text through this handle and leaves
                                    // the text alone if the handle is empty.
                                    ctx.OwnerAs<UIRevive>()._ctaHintText =
                                        Engine::Handle<Engine::Label>(tag.GetComponentInChildren<Engine::Label>(true));
                                }),
                            Layout::Column("Buttons", 30)
                                .Top(955)
                                .Size(700, 290)
                                .Children({
                                    Style::PricePillButton("Coin", "REVIVE", Style::Accent::Gold)
                                        .OnClick(&UIRevive::OnBuyButtonClick)
                                        .AfterBuild([](Engine::GameObject& button, const BuildContext& ctx) {
                                            // The price label belongs to the button widget and is
                                            // found by its name. The result of Find is used
                                            // directly, so the widget must keep a child called
                                            // "Price" that has a label. UpdatePriceAndStates sets
                                            // its text and colour.
                                            ctx.OwnerAs<UIRevive>()._goldText = Engine::Handle<Engine::Label>(
                                                button.Find("Price")->GetComponent<Engine::Label>());
                                        }),
                                    AdButton(),
                                })
                                .AfterBuild(Style::States({{UIRevive::COIN, {"Coin"}},
                                                           {UIRevive::COIN_AD, {"Coin", "Ad"}},
                                                           {UIRevive::AD, {"Ad"}}}))
                                .Bind(&UIRevive::_btnState),
                            Style::TextButton("NoThanks", "No, thanks", Style::Caption().Sized(46))
                                .Top(1262)
                                .Width(520)
                                .OnClick(&UIRevive::OnSkip)
                                .Bind(&UIRevive::_noThanksButton),
                        }),
                })
                .BuildViewInto<UIRevive>(root);
}

}  // namespace Cadenzo
