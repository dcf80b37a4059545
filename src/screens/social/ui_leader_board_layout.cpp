/*
 * Builds the leaderboard screen and its rows as trees of nodes and connects the built widgets to
 * the fields that the screen and row code use. `Bind` fills a single field, while steps that need
 * finished objects run in `AfterBuild` and find children by name, so those names must match the
 * nodes. One row tree serves both the list and the player's bar. The scroller calls
 * BuildLeaderboardRow when it has no row to reuse, and the screen calls it once for the bar.
 */
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/visual_state_switcher.h"
#include "game/style/tab_button.h"
#include "game/style/widgets.h"
#include "kit/layout/node.h"
#include "kit/widgets/ui_tab.h"
#include "screens/home/home_layout_metrics.h"
#include "screens/social/ui_avatar.h"
#include "screens/social/ui_leader_board.h"
#include "screens/widgets/rect_size_filter.h"

namespace Cadenzo {

namespace {

using GameKit::Layout::Anchor;
using GameKit::Layout::Node;
namespace Layout = GameKit::Layout;
using Row = UIProfileStatus_Leaderboard;
using HomeLayout::kBottomBarHeight;
using HomeLayout::kTopBarHeight;

// Half transparent, so that the row's card shows through the banner and dims it.
constexpr float kRowBannerAlpha = 0.5f;
// Used for the row itself and for the "Me" slot on the screen, so the player's bar fills its slot
// exactly.
constexpr float kRowHeight = 180;
// The padding is the total for both sides: the plate is 36 wider than the score, 18 on the left
// and 18 on the right.
constexpr float kScorePlateAlpha = 0.6f, kScorePlatePadding = 36;

/// A medal picture with its count.
Node MedalCount(std::string name, const std::string& picture, Engine::Handle<Engine::Label> Row::* count) {
    // The picture, the gap and the count fill the width: 44 + 6 + 60 = 110. Three of these with
    // gaps of 4 take 338 of the 340 given to the "Medals" row. `count` is a pointer to a member,
    // so one function can fill three different labels of the row.
    return Layout::Row(std::move(name), 6)
        .Size(110, 52)
        .Children({
            Style::Artwork("Medal", picture, 44, 44),
            Style::Label("Count", "0", Style::Caption().Sized(30).Aligned(Engine::Alignment::MiddleLeft))
                .Size(60, 52)
                .Bind(count),
        });
}

/// The rank icon's looks, one state each: a gold, a silver and a copper plate with dark digits for the first three
/// places, the plain raised plate for any other.
void BuildRankIconStates(Engine::GameObject& row, const Layout::BuildContext&) {
    Engine::GameObject* badge = row.Find("RankBadge");
    Engine::GameObject* digits = badge ? badge->Find("Rank") : nullptr;
    // The badge and its digits are found by name, so renaming either node stops the build here
    // instead of leaving a row whose icon never changes.
    if (!digits) throw std::logic_error("layout: the leaderboard row has no rank icon");
    // Both handles are held as the base type Graphic, so a state can colour the picture and the
    // text in the same list.
    const Engine::Handle<Engine::Graphic> plate(badge->GetComponent<Engine::Image>());
    const Engine::Handle<Engine::Graphic> text(digits->GetComponent<Engine::Label>());
    struct Look {
        std::string state;
        Engine::Color plate, text;
    };
    // The state names come from RankIconState, which SetRank also uses. A place of 2, for example,
    // selects the second look here without the name being written twice.
    const Look looks[] = {
        {Row::RankIconState(1), Style::Gold, Style::Ink},
        {Row::RankIconState(2), Style::Dim, Style::Ink},
        {Row::RankIconState(3), Engine::Color::Hex("#D9824A"), Style::Ink},
        {std::string(Row::NO_RANK_STATE), Style::Raised, Style::Text},
    };
    auto& switcher = badge->AddComponent<Engine::VisualStateSwitcher>();
    for (const Look& look : looks) switcher.AddState(look.state).colors = {{plate, look.plate}, {text, look.text}};
    // Set after the states have been added, since it selects one of them. The plain plate goes
    // with the "..." that the rank label starts with.
    switcher.SetState(std::string(Row::NO_RANK_STATE));
    // Assigned by hand because the switcher is added in this step and is not a node that `Bind`
    // could take.
    row.GetComponent<Row>()->rankIconVS = Engine::Handle<Engine::VisualStateSwitcher>(switcher);
}

Node RowNode(bool statusBar) {
    // The left part is counted from the row's edge: the badge takes 24 to 144, the avatar 164 to
    // 264, and the name and location start at 290. A wider badge means moving everything after it.
    const auto left = Engine::Alignment::MiddleLeft;
    // Score and medals hang on the right edge, so a longer score grows towards the name and its
    // last digit stays in place.
    const auto right = Engine::Alignment::MiddleRight;
    // The player's own bar is a list row in a lighter card, of the same height.
    return Style::Card(statusBar ? "ProfileStatusMe" : "Row", statusBar ? Style::Raised : Style::Panel, 24)
        .Size(1000, kRowHeight)
        .With<Row>()
        .OnClick(&Row::OnProfileButtonClick)
        .Children({
            // Dimmed behind the texts, which stay readable on any banner.
            Node("Banner")
                .Fill()
                .With<Engine::Image>([](Engine::Image& i) {
                    // The banner covers the whole row and would otherwise take the clicks meant
                    // for the row's button.
                    i.raycastTarget = false;
                    i.SetColor(Engine::Color::White().WithAlpha(kRowBannerAlpha));
                })
                .Hidden()
                .Bind(&Row::bannerImage),
            Style::Card("RankBadge", Style::Raised, 24)
                .At(Anchor::Left)
                .Offset(24, 0)
                .Size(120, 120)
                .Children(
                    {Style::Label("Rank", "...", Style::Heading().Sized(40).Aligned(Engine::Alignment::MiddleCenter))
                         .Fill()
                         .Bind(&Row::rankText)}),
            UIAvatar::Disc(100, Style::Heading().Sized(48)).At(Anchor::Left).Offset(164, 0).Bind(&Row::avatar),
            Style::Label("Name", "", Style::Heading().Sized(44).Aligned(left))
                .At(Anchor::Left)
                .Offset(290, 30)
                .Size(370, 60)
                .Bind(&Row::userNameText),
            Style::Label("Location", "", Style::Caption().Sized(32).Aligned(left))
                .At(Anchor::Left)
                .Offset(290, -32)
                .Size(330, 50)
                .Bind(&Row::locationText),
            // A plate as wide as the score, which grows to the left as the score does.
            Style::Card("ScorePlate", Style::Ink.WithAlpha(kScorePlateAlpha), 24)
                .At(Anchor::Right)
                .Pivot(1, 0.5f)
                .Offset(-24, 32)
                .Size(kScorePlatePadding, 64),
            Style::Label("Score", "0", Style::Heading().Sized(46).Colored(Style::Cyan).Aligned(right))
                .At(Anchor::Right)
                .Pivot(1, 0.5f)
                .Offset(-24 - kScorePlatePadding / 2, 32)
                .Size(0, 60)
                .With<Engine::ContentSizeFitter>([](Engine::ContentSizeFitter& f) { f.fitWidth = true; })
                .Bind(&Row::scoreText),
            Layout::Row("Medals", 4, right)
                .At(Anchor::Right)
                .Offset(-30, -34)
                .Size(340, 52)
                .Children({
                    MedalCount("Diamond", "Medals/medal_3", &Row::diamondText),
                    MedalCount("Platinum", "Medals/medal_2", &Row::platinumText),
                    MedalCount("Gold", "Medals/medal_1", &Row::goldText),
                }),
        })
        .AfterBuild(&BuildRankIconStates)
        .With<RectSizeFilter>([](RectSizeFilter& f) {
            // The plate takes the score's width plus this padding: a score 200 wide gets a plate
            // of 236. The plate ends 24 from the edge and the score 24 + 18 = 42, which leaves 18
            // on each side. The height stays at 64 because Y is frozen.
            f.offset = {kScorePlatePadding, 0};
            f.freezeY = true;
        })
        .AfterBuild([](Engine::GameObject& o, const Layout::BuildContext&) {
            // Done after the build, when both objects exist. The score leads and the plate
            // follows, and the handle stored in the row is what Init calls after setting new
            // texts. The lookups are dereferenced directly, so the names "Score" and "ScorePlate"
            // must stay as in the tree above.
            auto& filter = *o.GetComponent<RectSizeFilter>();
            filter.rtFollower = Engine::Handle<Engine::GameObject>(*o.Find("Score"));
            filter.rectTransform = Engine::Handle<Engine::GameObject>(*o.Find("ScorePlate"));
            o.GetComponent<Row>()->rectSizeFilter = Engine::Handle<RectSizeFilter>(filter);
        });
}

/// A tab of one of the two groups: a rounded plate that the tab's colour covers while it is selected. It lands in
/// the screen's list `tabs`, in the order the tabs are built.
Node Tab(std::string name, std::string text, float width, Engine::Color lit,
         std::vector<Engine::Handle<GameKit::UITab>> UILeaderBoard::* tabs,
         Engine::Handle<Engine::Label> UILeaderBoard::* label = nullptr) {
    Node text_ = Style::Label("Text", std::move(text), Style::ButtonText().Sized(38).Colored(Style::Text)).Fill();
    // Only the country tab passes a label. BeforeShow then replaces its text with the name of the
    // player's country once that is known.
    if (label) text_.Bind(label);
    // The lit plate comes before the text among the children, so the text is drawn over it. Three
    // tabs of 320 or two of 490, with gaps of 20, fill the 1000 units of their row.
    return Style::TabButton(Style::Card(std::move(name), Style::Raised, 40).Preferred(width, 96).Size(width, 96))
        .Children({Style::Card("Lit", lit, 40).Fill(), std::move(text_)})
        .AfterBuild([tabs](Engine::GameObject& o, const Layout::BuildContext& ctx) {
            // UILeaderBoard::Init gives out ids by position in this list. Swapping two tabs in the
            // tree below would therefore make them select each other's board unless the id tables
            // change too.
            auto* tab = o.GetComponent<GameKit::UITab>();
            Style::LightWhenOn(o, *tab);
            (ctx.OwnerAs<UILeaderBoard>().*tabs).emplace_back(*tab);
        });
}

}  // namespace

// The row component is the owner of its own tree: the bindings and the click handler in RowNode
// refer to it and not to the screen, so a row can be built under any parent.
UIProfileStatus_Leaderboard& BuildLeaderboardRow(Engine::GameObject& parent, bool statusBar) {
    return RowNode(statusBar).BuildView<UIProfileStatus_Leaderboard>(parent);
}

Toolkit::UIView::UIView* BuildUILeaderBoard(Engine::GameObject& root) {
    // Below the top bar the parts are stacked by fixed offsets: period tabs 20 to 120, area tabs
    // 136 to 236, countdown 250 to 350, the player's bar 366 to 546, and the list from 576. A
    // change in one height has to be carried into the offsets below it. "Loading" and "Empty"
    // share one place, because the empty text is hidden while a board loads.
    return &Layout::Screen<UILeaderBoard>("UILeaderBoard")
                .Children({
                    Node("Background").Fill().With<Engine::Image>([](Engine::Image& i) { i.SetColor(Style::Ink); }),
                    // Clear of the home shell's two bars; the bottom bar names the tab.
                    Layout::Row("TimeTabs", 20)
                        .Top(kTopBarHeight + 20)
                        .Size(1000, 100)
                        .Children({
                            Tab("Today", "Today", 320, Style::Pink, &UILeaderBoard::timeTabs),
                            Tab("Week", "This week", 320, Style::Pink, &UILeaderBoard::timeTabs),
                            Tab("AllTime", "All time", 320, Style::Pink, &UILeaderBoard::timeTabs),
                        }),
                    Layout::Row("AreaTabs", 20)
                        .Top(kTopBarHeight + 136)
                        .Size(1000, 100)
                        .Children({
                            Tab("MyCountry", "My country", 490, Style::Violet, &UILeaderBoard::countryTabs,
                                &UILeaderBoard::countryText),
                            Tab("Global", "Global", 490, Style::Violet, &UILeaderBoard::countryTabs),
                        }),
                    Style::Label("Countdown", "", Style::Caption().Sized(34))
                        .Top(kTopBarHeight + 250)
                        .Size(1000, 100)
                        .Bind(&UILeaderBoard::timeText),
                    Node("Me")
                        .Top(kTopBarHeight + 366)
                        .Size(1000, kRowHeight)
                        .AfterBuild([](Engine::GameObject& me, const Layout::BuildContext& ctx) {
                            // The bar is a view with its own owner, so the screen cannot bind it
                            // like a label and receives its handle here.
                            auto& bar = BuildLeaderboardRow(me, true);
                            ctx.OwnerAs<UILeaderBoard>().profileStatusMe = Engine::Handle<Row>(bar);
                        }),
                    Node("List")
                        .Fill(40, kBottomBarHeight + 10, 40, kTopBarHeight + 576)
                        .With<Engine::Image>([](Engine::Image& i) { i.SetColor(Engine::Color(0, 0, 0, 0)); })
                        .With<Engine::RectMask>()
                        .With<Engine::ScrollRect>()
                        .With<Engine::RecyclingList>([](Engine::RecyclingList& l) { l.spacing = 16; })
                        .With<UILeaderboardScroller>()
                        .Bind(&UILeaderBoard::leaderboardScroller)
                        .AfterBuild([](Engine::GameObject& o, const Layout::BuildContext& ctx) {
                            // The same object holds the list, its mask and the scroller. Switching
                            // it off while loading hides all rows at once, and the scroller finds
                            // its RecyclingList on it.
                            ctx.OwnerAs<UILeaderBoard>().listObject = Engine::Handle<Engine::GameObject>(o);
                        }),
                    Style::Label("Loading", "Loading...",
                                 Style::Body().Colored(Style::Dim).Aligned(Engine::Alignment::MiddleCenter))
                        .Top(1100)
                        .Size(900, 80)
                        .Bind(&UILeaderBoard::loadingText),
                    Style::Label("Empty", "No scores on this board yet",
                                 Style::Body().Colored(Style::Dim).Aligned(Engine::Alignment::MiddleCenter))
                        .Top(1100)
                        .Size(900, 80)
                        .Hidden()
                        .Bind(&UILeaderBoard::emptyText),
                })
                .BuildViewInto<UILeaderBoard>(root);
}

}  // namespace Cadenzo
