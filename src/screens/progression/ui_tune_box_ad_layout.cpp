/*
 * Declares the tune-box popup as one node tree and, while it is being built, fills the handles
 * that UITuneBoxAd and its helper components work through. Over the backdrop lie three layers: Box
 * with the message, the idle gift, the charge bar and the ticks, then Claim with a larger gift,
 * and Reward with the song card. The last two start hidden. Members that match a node are set with
 * Bind, while those that need an added component or a child lookup are set in AfterBuild steps.
 * These steps find children by name, so a node and its lookup must be renamed together.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/style/widgets.h"
#include "kit/layout/node.h"
#include "screens/progression/ui_tune_box_ad.h"

namespace Cadenzo {

using GameKit::Layout::Anchor;
using GameKit::Layout::Node;
namespace Layout = GameKit::Layout;

namespace {
/// A gift box drawn from panels: the body, a ribbon, and a lid with a bow.
Node GiftBox(std::string name, float size) {
    // Shared by the lid and the ribbon across it, so both keep the same height: 106.4 for a size
    // of 380.
    const float lidHeight = size * 0.28f;
    // Each measure is a fraction of `size`, so one drawing serves both the idle gift at 380 and
    // the claim gift at 460. The lid is raised by 0.6 of the size, slightly less than the body's
    // height of 0.62, so no gap shows between them: at 380 that is 228 against 235.6. The glow is
    // twice the size and reaches beyond the node's own bounds.
    return Node(std::move(name))
        .Size(size, size)
        .Children({
            Style::Art("Glow", "glow", Style::Gold.WithAlpha(0.35f)).Size(size * 2, size * 2),
            Style::Art("Body", "panel_r24", Style::Pink)
                .Size(size * 0.86f, size * 0.62f)
                .At(Anchor::Bottom)
                .Child(Style::Art("Ribbon", "panel_r24", Style::Gold).Size(size * 0.16f, size * 0.62f)),
            Style::Art("Lid", "panel_r24", Style::Violet)
                .Size(size, lidHeight)
                .At(Anchor::Bottom)
                .Offset(0, size * 0.6f)
                .With<Engine::CanvasGroup>()  // the lid fades out with its ribbon and bow
                .Children({
                    Style::Art("Ribbon", "panel_r24", Style::Gold).Size(size * 0.16f, lidHeight),
                    Style::Icon("Bow", "icon_gift", size * 0.3f, Style::Gold).At(Anchor::Top).Offset(0, size * 0.18f),
                }),
        });
}

/// One tick: a dim video mark until it is earned, then a green check that punches in.
Node Tick(std::string name, int index) {
    // The node starts in the state that UITuneBoxTick holds by default, with Ad visible and Tick
    // hidden. The check and its disc sit in an extra Mark node inside Tick, so the object that is
    // shown or hidden is not the one that is scaled.
    return Node(std::move(name))
        .Size(170, 170)
        .Children({
            Style::Art("Back", "circle", Style::Raised).Fill(),
            Node("Ad").Fill().Child(Style::Icon("Icon", "icon_play", 70, Style::Dim)),
            Node("Tick").Fill().Hidden().Child(Node("Mark").Fill().Children({
                Style::Art("Disc", "circle", Style::Green).Fill(6, 6, 6, 6),
                Style::Icon("Check", "icon_check", 90, Style::Ink),
            })),
        })
        .AfterBuild([index](Engine::GameObject& o, const GameKit::Layout::BuildContext& ctx) {
            // This has to run after the children are built, because the lookups are dereferenced
            // at once and their paths must match the names declared above.
            auto& tick = o.AddComponent<UITuneBoxTick>();
            tick._stateAd = Engine::Handle<Engine::GameObject>(*o.Find("Ad"));
            tick._stateTick = Engine::Handle<Engine::GameObject>(*o.Find("Tick"));
            tick._punchScale = Engine::Handle<Engine::GameObject>(*o.Find("Tick/Mark"));
            // `index` picks the slot in the owner's array of three, so it must be 0, 1 or 2 and
            // differ for each tick. The owner of the tree has to be a UITuneBoxAd.
            ctx.OwnerAs<UITuneBoxAd>()._tunes[index] = Engine::Handle<UITuneBoxTick>(tick);
        });
}

// Makes a build step that appends the finished node to a list on the owner, for members that hold
// several nodes where Bind serves those that hold one. The progress caption and the Close button
// both go into `_goHideInGift` this way.
template <class C>
Node::Step Collect(std::vector<Engine::Handle<C>> UITuneBoxAd::* member) {
    // Only the pointer to member is captured. The owner comes from the context when the step runs,
    // so the step can be created before the view exists.
    return [member](Engine::GameObject& o, const GameKit::Layout::BuildContext& ctx) {
        (ctx.OwnerAs<UITuneBoxAd>().*member).emplace_back(o);
    };
}
}  // namespace

// Claim and Reward are siblings of Box, not children, so fading Box through `_canvasGroup` leaves
// the opening gift and the song card untouched. Close and Later both lead to Hide, while Play
// leads to PlaySongReward.
Toolkit::UIView::UIView* BuildUITuneBoxAd(Engine::GameObject& root) {
    // Offsets in the middle of Box count from the centre, upwards positive. The gift covers 300 to
    // -80, the charge bar -132 to -168, the ticks -235 to -405 and the caption -430 to -490, so a
    // change to one size may need its neighbours moved. The row's width of 630 is three ticks of
    // 170 plus two gaps of 60.
    return &Layout::Screen<UITuneBoxAd>("UITuneBoxAd")
                .Then(Style::FitsWideScreens())
                .Children({
                    Style::Backdrop(0.92f),
                    Style::Art("Glow", "glow", Style::Violet.WithAlpha(0.3f)).Size(1500, 1500).Offset(0, 160),
                    Node("Box")
                        .Fill()
                        .With<Engine::CanvasGroup>()
                        .Bind(&UITuneBoxAd::_canvasGroup)
                        .Children({
                            Style::Label("Title", "Tune box", Style::Title()).Top(240).Size(900, 110),
                            Style::Paragraph("Message", UITuneBoxAd::MESSAGE_NORMAL,
                                             Style::Body().Colored(Style::Dim).Aligned(Engine::Alignment::MiddleCenter))
                                .Top(360)
                                .Size(900, 150)
                                .Bind(&UITuneBoxAd::_textMessage),
                            Node("Gift")
                                .Size(380, 380)
                                .Offset(0, 110)
                                .Child(GiftBox("Body", 380))
                                .AfterBuild([](Engine::GameObject& o, const GameKit::Layout::BuildContext& ctx) {
                                    // The component sits on the outer Gift node and holds the
                                    // inner one as its body, so the wiggle of the whole and the
                                    // bounce of the body act on different objects.
                                    auto& idle = o.AddComponent<UITuneBoxGiftIdle>();
                                    // This is the whole gift box, which is given the name Body
                                    // here, not the panel of the same name inside it.
                                    idle.body = Engine::Handle<Engine::GameObject>(*o.Find("Body"));
                                    ctx.OwnerAs<UITuneBoxAd>()._giftIdle = Engine::Handle<UITuneBoxGiftIdle>(idle);
                                }),
                            Style::ProgressBar("Charge", 600, 36, Style::Gold)
                                .Offset(0, -150)
                                .AfterBuild([](Engine::GameObject& o, const GameKit::Layout::BuildContext& ctx) {
                                    // The bar's fill is created inside Style::ProgressBar, so it
                                    // cannot be bound in this tree and is looked up by its name
                                    // instead.
                                    ctx.OwnerAs<UITuneBoxAd>()._fillImageGift =
                                        Engine::Handle<Engine::Image>(o.Find("Fill")->GetComponent<Engine::Image>());
                                }),
                            Layout::Row("Ticks", 60)
                                .Size(630, 170)
                                .Offset(0, -320)
                                .Children({
                                    Tick("Tick0", 0),
                                    Tick("Tick1", 1),
                                    Tick("Tick2", 2),
                                }),
                            Style::Label("Progress", "Every third video gives you a song", Style::Caption())
                                .Offset(0, -460)
                                .Size(860, 60)
                                .AfterBuild(Collect(&UITuneBoxAd::_goHideInGift)),
                            Style::PillButton("Close", "CONTINUE", Style::Accent::Cyan, 520, 130)
                                .Bottom(200)
                                .OnClick(&UITuneBoxAd::Hide)
                                .AfterBuild(Collect(&UITuneBoxAd::_goHideInGift)),
                        }),
                    Node("Claim")
                        .Size(460, 460)
                        .Offset(0, 240)
                        .Hidden()
                        .Child(GiftBox("Gift", 460))
                        .AfterBuild([](Engine::GameObject& o, const GameKit::Layout::BuildContext& ctx) {
                            auto& claim = o.AddComponent<UITuneBoxGiftClaim>();
                            // The box handle covers the complete gift, lid included, so moving it
                            // carries the lid along. The lid has its own handle so that it can
                            // also move and fade alone.
                            claim._box = Engine::Handle<Engine::GameObject>(*o.Find("Gift"));
                            claim._lid = Engine::Handle<Engine::GameObject>(*o.Find("Gift/Lid"));
                            ctx.OwnerAs<UITuneBoxAd>()._giftClaim = Engine::Handle<UITuneBoxGiftClaim>(claim);
                        }),
                    Node("Reward")
                        .Fill()
                        .Hidden()
                        .With<Engine::CanvasGroup>()
                        .Bind(&UITuneBoxAd::_goSongReward)
                        .Bind(&UITuneBoxAd::_canvasGroupSongReward)
                        .Children({
                            Style::Label("Title", "A free song!", Style::Title()).Top(300).Size(900, 110),
                            Style::Card("Song", Style::Raised, 40)
                                .Size(860, 300)
                                .Offset(0, -220)
                                .Children({
                                    Node("Cover")
                                        .Size(220, 220)
                                        .At(Anchor::Left)
                                        .Offset(40, 0)
                                        .With<Engine::Image>([](Engine::Image& i) {
                                            // Keeps a cover that is not square from being
                                            // stretched to the 220 by 220 node. The cover ends at
                                            // 260 from the card's left edge, and the texts start
                                            // at 300 and end at 820 of the card's 860.
                                            i.preserveAspect = true;
                                            i.SetColor(Style::Violet);
                                        })
                                        .Bind(&UITuneBoxAd::_imageSongCover),
                                    Style::Label("Name", "", Style::Heading().Aligned(Engine::Alignment::MiddleLeft))
                                        .At(Anchor::Left)
                                        .Size(520, 80)
                                        .Offset(300, 40)
                                        .Bind(&UITuneBoxAd::_textSongName),
                                    Style::Label("Author", "", Style::Caption().Aligned(Engine::Alignment::MiddleLeft))
                                        .At(Anchor::Left)
                                        .Size(520, 60)
                                        .Offset(300, -40)
                                        .Bind(&UITuneBoxAd::_single),
                                }),
                            Style::PillButton("Play", "PLAY NOW", Style::Accent::Cyan, 560, 140, "icon_play")
                                .Bottom(360)
                                .OnClick(&UITuneBoxAd::PlaySongReward),
                            Style::TextButton("Later", "Later").Bottom(220).Size(400, 90).OnClick(&UITuneBoxAd::Hide),
                        }),
                })
                .BuildViewInto<UITuneBoxAd>(root);
}

}  // namespace Cadenzo
