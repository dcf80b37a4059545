/*
 * Builds the node trees for the house ad and for the ad loading panel, both on a canvas with the
 * same sorting order. The ad's tree starts by adding the HouseAd component, then binds its handles
 * and click handlers to the nodes that HouseAd later fills, shows and hides. Parts nested inside a
 * styled widget, such as a bar's fill, are fetched after that widget is built. Timing, rewards and
 * song choice stay in HouseAd; only starting texts and looks are set here.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/style/widgets.h"
#include "kit/layout/node.h"
#include "screens/ads/house_ad.h"

namespace Cadenzo {

using GameKit::Layout::Anchor;
namespace Layout = GameKit::Layout;

namespace {
/// Above every screen and popup; only the tester's panel (30000) stays over it, as it does over everything.
constexpr int kAdOrder = 29999;

// Shared root of both screens: fills its parent and gets its own canvas, whose order of 29999
// keeps it one step below the tester's panel.
Layout::Node OverEverything(std::string name) {
    return Layout::Node(std::move(name)).Fill().Then([](Engine::GameObject& o, const Layout::BuildContext&) {
        Layout::AddCanvas(o);
        o.GetComponent<Engine::Canvas>()->SetSortingOrder(kAdOrder);
    });
}
}  // namespace

// HouseAd::Open writes to songName and author without checking them, so those two bindings must
// stay. Their starting texts remain on screen when the catalogue offers no song, and the
// placeholder icon stays until a cover arrives. The close button and the countdown ring are both
// built here; HouseAd::Refresh then shows one of them at a time.
HouseAd& BuildHouseAd(Engine::GameObject& parent) {
    return OverEverything("HouseAd")
        .Then([](Engine::GameObject& o, const Layout::BuildContext&) { o.AddComponent<HouseAd>(); })
        .Children({
            Style::Backdrop(1.0f),
            Style::Tag("AdTag", "AD", Style::Gold, 110, 52).At(Anchor::TopLeft).Offset(60, -60),
            Style::Label("Sponsor", "Sponsored by Cadenzo", Style::Caption().Aligned(Engine::Alignment::MiddleLeft))
                .At(Anchor::TopLeft)
                .Pivot(0, 0.5f)
                .Offset(190, -86)
                .Size(560, 60),
            Style::Ring("Countdown", 96, Style::Cyan)
                .At(Anchor::TopRight)
                .Offset(-36, -36)
                .Bind(&HouseAd::countdownRing)
                .AfterBuild([](Engine::GameObject& ring, const Layout::BuildContext& ctx) {
                    // Bind stores only the ring's object, so the label and image inside it are
                    // looked up here. This relies on the HouseAd component having been added to
                    // the root.
                    auto& ad = ctx.OwnerAs<HouseAd>();
                    ad.countdown = Engine::Handle<Engine::Label>(ring.GetComponentInChildren<Engine::Label>(true));
                    // HouseAd::Refresh skips an empty ringFill, so a ring without this child
                    // merely loses its animation. With a 2 s wait, 0.5 s in, the fill is 1 - 0.5 /
                    // 2 = 0.75 and the label reads 2.
                    if (Engine::GameObject* fill = ring.Find("Fill"))
                        ad.ringFill = Engine::Handle<Engine::Image>(fill->GetComponent<Engine::Image>());
                }),
            Style::CloseButton(HouseAd::kCloseButton).OnClick(&HouseAd::OnCloseClick).Bind(&HouseAd::closeButton),
            Style::Card("Card", Style::Panel, 40)
                .Size(900, 1240)
                .Offset(0, 40)
                .Children({
                    Layout::Box("Cover")
                        .Top(70)
                        .Size(700, 700)
                        .With<Engine::Image>([](Engine::Image& image) { image.SetColor(Style::Raised); })
                        .Bind(&HouseAd::cover)
                        .Children(
                            {Style::Icon("Placeholder", "icon_music", 260, Style::Violet).Bind(&HouseAd::placeholder)}),
                    Style::Label("Kicker", "NOW ON CADENZO", Style::Small().Colored(Style::Cyan))
                        .Top(810)
                        .Size(800, 50),
                    Style::Label("SongName", "Cadenzo", Style::Title().Sized(72))
                        .Top(870)
                        .Size(820, 100)
                        .Bind(&HouseAd::songName),
                    Style::Label("Author", "Songs to play with your thumbs",
                                 Style::Body().Colored(Style::Dim).Aligned(Engine::Alignment::MiddleCenter))
                        .Top(970)
                        .Size(820, 60)
                        .Bind(&HouseAd::author),
                    Style::PillButton("AdPlay", "PLAY NOW", Style::Accent::Pink, 520, 120)
                        .Bottom(60)
                        .OnClick(&HouseAd::OnPlayClick),
                }),
            Style::ProgressBar("RewardBar", 700, 24, Style::Gold)
                .Bottom(230)
                .Bind(&HouseAd::rewardBar)
                .AfterBuild([](Engine::GameObject& bar, const Layout::BuildContext& ctx) {
                    // The reward fill grows where the ring shrinks: 2 s into a 5 s reward it
                    // stands at 0.4, and it is capped at 1.
                    if (Engine::GameObject* fill = bar.Find("Fill"))
                        ctx.OwnerAs<HouseAd>().rewardFill =
                            Engine::Handle<Engine::Image>(fill->GetComponent<Engine::Image>());
                }),
            Style::Label("Status", "", Style::Caption()).Bottom(130).Size(900, 60).Bind(&HouseAd::status),
        })
        .BuildView<HouseAd>(parent);
}

// Has no component or close button of its own: HouseAdPresenter keeps a handle to the returned
// object and destroys it when loading ends.
Engine::GameObject& BuildAdLoadingPanel(Engine::GameObject& parent) {
    return OverEverything("rewarded_loading")
        .Children({
            Style::Backdrop(0.8f),
            Style::Card("Card", Style::Panel, 40)
                .Size(640, 300)
                .Children({
                    Style::Label("Title", "Loading ad", Style::Heading().Aligned(Engine::Alignment::MiddleCenter))
                        .Top(70)
                        .Size(560, 80),
                    Style::Label("Message", "Just a moment", Style::Caption()).Top(160).Size(560, 60),
                }),
        })
        .Build(parent);
}

}  // namespace Cadenzo
