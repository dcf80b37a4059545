/*
 * Builds the home song list's tree: a list for each mode, the note for an empty result, the mode
 * switch and the search bar. Bind and the after-build step in ModeButton store handles to the
 * built parts in UISonglist, which works only through these. Nothing here decides which mode is
 * active; the tree just starts in a state that SetGameMode then adjusts.
 */
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/visual_state_switcher.h"
#include "game/navigation/guiding_target_id.h"
#include "game/style/widgets.h"
#include "kit/guide/ftue_guiding_target.h"
#include "kit/layout/node.h"
#include "screens/home/home_layout_metrics.h"
#include "screens/home/ui_songlist.h"
#include "screens/song_list/songlist_scroller.h"
#include "screens/song_list/ui_search_bar.h"

namespace Cadenzo {

using GameKit::Layout::Anchor;
using GameKit::Layout::Node;
namespace Layout = GameKit::Layout;

namespace {
/// One half of the mode switch: a lit pink pill while on.
Node ModeButton(std::string name, std::string text, void (UISonglist::*onClick)(),
                Engine::Handle<Engine::VisualStateSwitcher> UISonglist::* member) {
    // Two buttons of 490 take 980 of the 1008 - 8 - 8 = 992 units inside the switch, and their
    // height of 100 is exactly 116 - 8 - 8.
    return Layout::Box(std::move(name))
        .Preferred(490, 100)
        .Size(490, 100)
        .With<Engine::Image>([](Engine::Image& i) { i.SetColor(Engine::Color::White().WithAlpha(0)); })
        .OnClick(onClick)
        .Children({
            Style::Art("Lit", "pill_pink").Fill(),
            Style::Label("Label", std::move(text), Style::Heading().Sized(42).Aligned(Engine::Alignment::MiddleCenter))
                .Fill(),
        })
        .AfterBuild([member](Engine::GameObject& o, const Layout::BuildContext& ctx) {
            // Added after the build because the states hold handles to "Lit" and "Label", which
            // must exist by then. The paths must match the names given above.
            auto& states = o.AddComponent<Engine::VisualStateSwitcher>();
            auto& on = states.AddState("On");
            on.activate = {Engine::Handle<Engine::GameObject>(*o.Find("Lit"))};
            on.colors = {{Engine::Handle<Engine::Graphic>(o.Find("Label")->GetComponent<Engine::Label>()), Style::Ink}};
            // Sets back both things that On changes, the pill and the label's colour, so no trace
            // of the lit state remains.
            auto& off = states.AddState("Off");
            off.deactivate = {Engine::Handle<Engine::GameObject>(*o.Find("Lit"))};
            off.colors = {
                {Engine::Handle<Engine::Graphic>(o.Find("Label")->GetComponent<Engine::Label>()), Style::Text}};
            // Both buttons start unlit; the first SetGameMode call lights one of them.
            states.SetState("Off");
            // The member pointer lets one function serve both buttons: the caller names the field,
            // vsSingleMode or vsDuetMode, that receives this switcher.
            ctx.OwnerAs<UISonglist>().*member = Engine::Handle<Engine::VisualStateSwitcher>(&states);
        });
}
}  // namespace

// Both lists fill the same area, so only one may be active at a time; the duet list starts hidden,
// in line with UISonglist's initial Single mode. The search bar begins 140 below the top bar and
// the switch is 116 high, which leaves a gap of 24. The duet button carries two guide targets, so
// guides can point at it under either id, and FeatureLevel is the one OnGuidingPerforming answers
// by switching to duet.
Toolkit::UIView::UIView* BuildUISonglist(Engine::GameObject& root) {
    using namespace HomeLayout;
    return &Layout::Screen<UISonglist>("UISonglist")
                .Children({
                    SonglistNode("SingleList", GameMode::Single)
                        .Fill(kSideMargin, kBottomBarHeight, kSideMargin, kListTop)
                        .Bind(&UISonglist::scrollerSingleSonglist),
                    SonglistNode("DuetList", GameMode::Duet)
                        .Fill(kSideMargin, kBottomBarHeight, kSideMargin, kListTop)
                        .Hidden()
                        .Bind(&UISonglist::scrollerDuetSonglist),
                    Style::Paragraph(
                        "Empty", "No songs match. Try another word or filter.",
                        Style::Body().Sized(40).Colored(Style::Dim).Aligned(Engine::Alignment::MiddleCenter))
                        .Top(kListTop + 120)
                        .Size(860, 200)
                        .Hidden()
                        .Bind(&UISonglist::emptyNote),
                    Style::Art("ModeSwitch", "pill", Style::Ink)
                        .Top(kTopBarHeight)
                        .Pivot(0.5f, 1)
                        .Size(1008, 116)
                        .Child(Layout::Row("Modes", 0, Engine::Alignment::MiddleCenter)
                                   .Fill(8, 8, 8, 8)
                                   .Children({
                                       ModeButton("Single", "Single", &UISonglist::OnSingleClick,
                                                  &UISonglist::vsSingleMode),
                                       ModeButton("Duet", "Duet", &UISonglist::OnDuetClick, &UISonglist::vsDuetMode)
                                           .With<GameKit::FTUE::FTUEGuidingTarget>(
                                               [](auto& t) { t.TargetId = GuidingTargetId::GuidingDuetMode; })
                                           .With<GameKit::FTUE::FTUEGuidingTarget>(
                                               [](auto& t) { t.TargetId = GuidingTargetId::FeatureLevel; }),
                                   })),
                    SearchBarNode("SearchBar").Top(kTopBarHeight + 140).Pivot(0.5f, 1).Bind(&UISonglist::searchBar),
                })
                .BuildViewInto<UISonglist>(root);
}

}  // namespace Cadenzo
