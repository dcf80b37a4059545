/*
 * Builds the trial-song popup as a layout tree and connects its parts to the view's handles. The
 * offer and reward parts share the lower area of the card, and five button looks share one place;
 * the view later activates the ones that fit. Most parts are connected with Bind, but the button
 * looks, the stars, the score and the medal are stored by steps that run after their object is
 * built. Those steps look upwards for their owner, so the reward parts must stay inside the node
 * that carries UIStatsGroup.
 */
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/visual_state_switcher.h"
#include "game/analytics/analytic_btn_ad_show.h"
#include "game/style/widgets.h"
#include "kit/layout/node.h"
#include "screens/progression/ui_trial_song_popup.h"
#include "screens/session/ui_game_result.h"

namespace Cadenzo {

using GameKit::Layout::Anchor;
using GameKit::Layout::Node;
namespace Layout = GameKit::Layout;

namespace {
using State = UITrialSongPopup::ButtonState;

/// One look of the main button, each a button of its own; the popup shows one at a time.
Node ButtonLook(State state, std::string text, Style::Accent accent, const std::string& icon = {}) {
    // The name comes from the enum value, from State0 for Trial to State4 for Coin. Each look
    // starts hidden and waits for SetButtonState, and they all call the same handler, because what
    // a press does is held in the view and not in the button.
    return Style::PillButton("State" + std::to_string(int(state)), std::move(text), accent, 600, 140, icon)
        .Hidden()
        .OnClick(&UITrialSongPopup::OnButtonPerform)
        .AfterBuild([state](Engine::GameObject& o, const GameKit::Layout::BuildContext& ctx) {
            // Stored by enum value and not by the order in which the looks are listed, so
            // reordering them in the tree does no harm. The array in the view has five places,
            // which is just enough for the present states.
            ctx.OwnerAs<UITrialSongPopup>()._buttonStates[std::size_t(state)] = Engine::Handle<Engine::GameObject>(o);
        });
}

/// A step that stores this object's component C in a member of the stats group above it.
template <class C>
Node::Step ToStats(Engine::Handle<C> UIStatsGroup::* member) {
    // The member pointer is captured by value, since the step runs later, after this function has
    // returned.
    return [member](Engine::GameObject& o, const GameKit::Layout::BuildContext&) {
        // The parent is used without a check, so this step works only below a node that has a
        // UIStatsGroup. The component C must likewise be on this very object and not on a child.
        o.GetComponentInParent<UIStatsGroup>()->*member = Engine::Handle<C>(o.GetComponent<C>());
    };
}

/// A dim slot whose star lights in its "On" state.
Node RewardStar(int index) {
    // The middle slot, index 1, is 130 units and the outer two are 104. With two gaps of 10 the
    // row takes 104 + 130 + 104 + 20 = 358 of its 380 units.
    const float size = index == 1 ? 130 : 104;
    return Node("Slot" + std::to_string(index))
        .Preferred(size, size)
        .Size(size, size)
        .Child(Style::Icon("Dim", "star_slot", size, Engine::Color::White()))
        .Child(Style::Icon("Star", "star_gold", size, Engine::Color::White()))
        .AfterBuild(Style::States({{"On", {"Star"}}, {"Off", {}}}))
        .AfterBuild([](Engine::GameObject& o, const GameKit::Layout::BuildContext&) {
            // Must come after the States step, which sets up the switcher read here. The switcher
            // is appended, so its place in _starVS follows the order in which the slots are built
            // and not the index in the name.
            o.GetComponentInParent<UIStatsGroup>()->_starVS.emplace_back(
                *o.GetComponent<Engine::VisualStateSwitcher>());
        });
}
}  // namespace

Toolkit::UIView::UIView* BuildUITrialSongPopup(Engine::GameObject& root) {
    // Texts that depend on the song or the step start empty or as "0" and are filled before or
    // while the popup shows. Offer starts visible and Reward hidden, but BeforeShow sets both from
    // the data, so these starting states last only until then.
    return &Layout::Screen<UITrialSongPopup>("UITrialSongPopup")
                .Children({
                    Style::Backdrop(),
                    Style::Card("Card", Style::Panel, 40)
                        .Size(920, 1340)
                        .Children({
                            Style::CloseButton().OnClick(&UITrialSongPopup::ClosePopup),
                            Style::Label("Sub", "", Style::Small().Colored(Style::Pink).Sized(34))
                                .Top(70)
                                .Size(700, 60)
                                .Bind(&UITrialSongPopup::_subTrialText),
                            Style::Art("Glow", "glow", Style::Violet.WithAlpha(0.35f)).Size(700, 700).Top(40),
                            Style::Icon("Placeholder", "icon_music", 160, Style::Dim).Top(260),
                            Node("Cover")
                                .Top(150)
                                .Size(380, 380)
                                .With<Engine::Image>([](Engine::Image& i) {
                                    // Keeps a cover that is not square from being stretched to the
                                    // 380 by 380 frame.
                                    i.preserveAspect = true;
                                    // This tint stands until a cover arrives; ShowGeneral then
                                    // sets the colour to white, as the tint would otherwise dim
                                    // the picture. Being partly transparent, it lets the
                                    // placeholder icon listed before it show through.
                                    i.SetColor(Style::Raised.WithAlpha(0.6f));
                                })
                                .Bind(&UITrialSongPopup::_songIcon),
                            Style::Label("Name", "", Style::Title().Sized(60))
                                .Top(550)
                                .Size(820, 80)
                                .Bind(&UITrialSongPopup::_songName),
                            Style::Label("Author", "", Style::Caption())
                                .Top(630)
                                .Size(820, 56)
                                .Bind(&UITrialSongPopup::_songAuthor),
                            Node("Tag")
                                .Top(700)
                                .Size(190, 58)
                                .With<Engine::Image>([](Engine::Image& i) {
                                    i.preserveAspect = true;
                                    // The tag is only a picture and must not catch taps.
                                    i.raycastTarget = false;
                                })
                                .Bind(&UITrialSongPopup::_songTag),
                            Style::Paragraph("Line", "", Style::Body().Aligned(Engine::Alignment::MiddleCenter))
                                .Top(780)
                                .Size(820, 130)
                                .Bind(&UITrialSongPopup::_tagTrialText),
                            Node("Offer")
                                .Top(930)
                                .Size(820, 90)
                                .Bind(&UITrialSongPopup::_offerPart)
                                .Child(Style::Label("Free", "Play it once for free", Style::Caption()).Fill()),
                            Node("Reward")
                                .Top(920)
                                .Size(820, 150)
                                .Hidden()
                                .Bind(&UITrialSongPopup::_rewardPart)
                                .With<UIStatsGroup>()
                                .Bind(&UITrialSongPopup::_trialRewardStats)
                                .Children({
                                    Layout::Row("Stars", 10)
                                        .Size(380, 130)
                                        .At(Anchor::Left)
                                        .Children({
                                            RewardStar(0),
                                            RewardStar(1),
                                            RewardStar(2),
                                        }),
                                    Style::Label("Score", "0", Style::Display().Sized(76))
                                        .At(Anchor::Right)
                                        .Size(300, 90)
                                        .Offset(-110, 0)
                                        .AfterBuild(ToStats(&UIStatsGroup::_scoreText)),
                                    Node("Medal")
                                        .At(Anchor::Right)
                                        .Size(110, 110)
                                        .Offset(-10, 0)
                                        .Hidden()
                                        .With<Engine::Image>([](Engine::Image& i) {
                                            i.preserveAspect = true;
                                            // Like the tag, the medal takes no taps. It starts
                                            // hidden, and its handle goes to the stats group,
                                            // which receives the medal value through SetStats.
                                            i.raycastTarget = false;
                                        })
                                        .AfterBuild(ToStats(&UIStatsGroup::_medalIcon)),
                                }),
                            Node("Main").Bottom(80).Size(600, 140).Children({
                                ButtonLook(State::Trial, "PLAY TRIAL", Style::Accent::Cyan, "icon_play"),
                                ButtonLook(State::Free, "CLAIM FREE", Style::Accent::Cyan),
                                ButtonLook(State::Skipit, "USE SKIP-IT", Style::Accent::Violet, "icon_ticket"),
                                ButtonLook(State::Ad, "FREE", Style::Accent::Violet, "icon_play")
                                    .With<AnalyticBtnAdShow>([](AnalyticBtnAdShow& tracker) {
                                        // Tracking starts off because building the button is not
                                        // the same as offering a video. BeforeShow switches it off
                                        // again for each showing, and FillReward switches it on
                                        // only for an ad-locked song that cannot use a skip-it.
                                        AnalyticBtnAdShow::StartSwitchedOff(tracker);
                                        tracker.adPosition = "trial";
                                    })
                                    .Bind(&UITrialSongPopup::_analyticBtnAdShow),
                                ButtonLook(State::Coin, "0", Style::Accent::Gold, "coin")
                                    .AfterBuild(Style::ButtonLabel(&UITrialSongPopup::_buttonText)),
                            }),
                        }),
                })
                .BuildViewInto<UITrialSongPopup>(root);
}

}  // namespace Cadenzo
