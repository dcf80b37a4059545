/*
 * Builds the whole profile popup as one tree of layout nodes and hooks its parts up to the
 * components that will fill them. BuildUIProfileUser makes a closing backdrop that doubles as the
 * scroll view, a page inside it and the card on that page; helpers supply the header, the rows of
 * figures, the medals and the slots for recent songs. Bindings go by node name and run once a
 * node's children stand, so renaming a node means changing its paths too. Vertical positions on
 * the card are fixed numbers, and CardHeight adds up the same ones, so the two must move together.
 */
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/tap_sink.h"
#include "engine/ui/visual_state_switcher.h"
#include "game/style/widgets.h"
#include "kit/layout/node.h"
#include "screens/social/ui_avatar.h"
#include "screens/social/ui_avatar_loader.h"
#include "screens/social/ui_profile_general.h"
#include "screens/social/ui_profile_general_elm.h"
#include "screens/social/ui_profile_medals.h"
#include "screens/social/ui_profile_recently.h"
#include "screens/social/ui_profile_recently_elm.h"
#include "screens/social/ui_profile_status.h"
#include "screens/social/ui_profile_user.h"
#include "screens/widgets/rect_size_filter.h"

namespace Cadenzo {

namespace {

using GameKit::Layout::Anchor;
using GameKit::Layout::Node;
namespace Layout = GameKit::Layout;

// The lower part of the card, top down: the perfect-score line, then the recently played songs under their title.
constexpr float kMedalsTop = 1060, kPerfectTop = 1230, kLineHeight = 60, kRecentTitleTop = 1320, kRecentTop = 1390;
// The banner pictures are 1000 x 180.
constexpr float kBannerWidth = 672, kBannerAspect = 180.0f / 1000;
// Slots repeat every 96 + 10 = 106 units, so the three start at 1390, 1496 and 1602 from the
// card's top. A cover of 76 leaves 10 units above and below it in a slot of 96. kCardFoot is the
// room under the last thing shown, be it a slot or the perfect-score line.
constexpr float kRecentHeight = 96, kRecentGap = 10, kCardFoot = 60, kRecentCover = 76;

// The index goes into the node's name, General0 to General6, and the rows are bound to
// UIProfileGeneral's fields by those names, so caption, index and field have to agree: General3 is
// the best score in all three. The empty path in the first BindPart means the row's own node,
// whose card image becomes _bgImage. The value starts blank.
Node GeneralRow(std::size_t index, std::string label) {
    return Style::Card("General" + std::to_string(index), Style::Raised, 24)
        .Preferred(860, 76)
        .Size(860, 76)
        .With<UIProfileGeneralElm>([](UIProfileGeneralElm& row) {
            // The card itself starts out in Raised, the same as _colorBG2. The row component
            // receives both colours; the choice between them is not made in the layout.
            row._colorBG1 = Style::Panel;
            row._colorBG2 = Style::Raised;
        })
        .AfterBuild(Style::BindPart("", &UIProfileGeneralElm::_bgImage))
        .AfterBuild(Style::BindPart("Value", &UIProfileGeneralElm::_valueText))
        .Children({
            Style::Label("Label", std::move(label),
                         Style::Body().Colored(Style::Dim).Aligned(Engine::Alignment::MiddleLeft))
                .At(Anchor::Left)
                .Offset(30, 0)
                .Size(480, 70),
            Style::Label("Value", "", Style::Heading().Sized(40).Aligned(Engine::Alignment::MiddleRight))
                .At(Anchor::Right)
                .Offset(-30, 0)
                .Size(340, 70),
        });
}

// Picture, gap and count add up to 90 + 4 + 56 = 150 units, exactly the height given. The label is
// called Count in each medal, so only the medal's own name tells the paths apart, as in
// Medals/Gold/Count.
Node Medal(std::string name, const std::string& picture) {
    return Layout::Column(std::move(name), 4)
        .Preferred(200, 150)
        .Size(200, 150)
        .Children({
            Style::Artwork("Medal", picture, 90, 90),
            Style::Label("Count", "0", Style::Heading().Sized(40).Aligned(Engine::Alignment::MiddleCenter))
                .Size(200, 56),
        });
}

// The index in the name lets the finished column find its slots again as Recent0, Recent1 and
// Recent2. Cover starts hidden and fills the default card, so showing it covers the note icon
// without moving anything. Its image takes no raycasts, which keeps it out of the way of touches.
Node RecentSlot(std::size_t index) {
    return Style::Card("Recent" + std::to_string(index), Style::Raised, 24)
        .Preferred(860, kRecentHeight)
        .Size(860, kRecentHeight)
        .With<UIProfileRecentlyElm>()
        .AfterBuild(Style::BindPart("CoverDefault/Cover", &UIProfileRecentlyElm::_imageSongCover))
        .AfterBuild(Style::BindPart("Name", &UIProfileRecentlyElm::_textSongName))
        .AfterBuild(Style::BindPart("Author", &UIProfileRecentlyElm::_textSongAuthor))
        .Children({
            // The default picture stays behind the song's cover until that arrives.
            Style::Card("CoverDefault", Style::Panel, 16)
                .At(Anchor::Left)
                .Offset(14, 0)
                .Pivot(0, 0.5f)
                .Size(kRecentCover, kRecentCover)
                .Children({
                    Style::Icon("Note", "icon_music", 48, Style::Cyan),
                    Node("Cover")
                        .Fill()
                        .With<Engine::Image>([](Engine::Image& i) { i.raycastTarget = false; })
                        .Hidden(),
                }),
            Style::Label("Name", "", Style::Heading().Sized(38).Aligned(Engine::Alignment::MiddleLeft))
                .At(Anchor::Left)
                .Offset(110, 0)
                .Size(420, 70),
            Style::Label("Author", "", Style::Caption().Sized(32).Aligned(Engine::Alignment::MiddleRight))
                .At(Anchor::Right)
                .Offset(-30, 0)
                .Size(300, 70),
        });
}

/// The header: banner, avatar, name and place; the owner's look adds the edit-name and avatar buttons.
Node Header() {
    // The height of 440 is also where the General column starts, so a taller header means moving
    // that column. Both owner buttons are built hidden; the Owner state names them and Guest names
    // none, so the state decides whether they show. States comes before the binding of
    // _userStatusVS, because that binding looks for the switcher on the header itself. The
    // avatar's button has an image of zero alpha: invisible, yet a surface that can take the tap.
    // The banner's height follows from its width, 672 * 0.18 = 120.96, which keeps the picture's
    // proportions.
    return Node("Header")
        .Top(0)
        .Size(960, 440)
        .With<UIProfileStatus>()
        .Children({
            // Behind the avatar, which stands on its lower edge; it ends short of the close button in the card's
            // corner, which would hide its right end.
            Node("Banner")
                .Top(24)
                .Size(kBannerWidth, kBannerWidth * kBannerAspect)
                .With<Engine::Image>([](Engine::Image& i) { i.raycastTarget = false; })
                .Hidden(),
            UIAvatar::Disc(180, Style::Display().Sized(96))
                .Top(60)
                .With<UIAvatarLoader>()
                .AfterBuild(Style::BindPart("Picture", &UIAvatarLoader::_avatarImage))
                .Bind(&UIProfileUser::_uiAvatar)
                // The whole disc is the button, for the player's own profile only.
                .Child(
                    Node("AvatarButton")
                        .Fill()
                        .With<Engine::Image>([](Engine::Image& i) { i.SetColor(Engine::Color::White().WithAlpha(0)); })
                        .Hidden()
                        .OnClick(&UIProfileUser::OnAvatarButtonClick)),
            // As wide as the name, and for the owner the edit button beside it: the pair stays centred.
            Node("NameRow")
                .Top(260)
                .Size(760, 90)
                .With<RectSizeFilter>([](RectSizeFilter& f) { f.freezeY = true; })
                .Children({
                    Style::Label("Name", "", Style::Title().Sized(60).Aligned(Engine::Alignment::MiddleLeft))
                        .At(Anchor::Left)
                        .Pivot(0, 0.5f)
                        .Size(660, 90)
                        .With<Engine::ContentSizeFitter>([](Engine::ContentSizeFitter& f) { f.fitWidth = true; }),
                    Style::RoundButton("EditName", "icon_edit", 84)
                        .At(Anchor::Right)
                        .Pivot(1, 0.5f)
                        .Hidden()
                        .OnClick(&UIProfileUser::OnEditNameButtonClick),
                })
                .AfterBuild([](Engine::GameObject& o, const Layout::BuildContext&) {
                    // The row takes its width from the label, which ContentSizeFitter fits to the
                    // text, while freezeY keeps the row at 90 units high. The label can be looked
                    // up only here, after the children are built. Without a follower the row would
                    // not track the name, and the edit button at its right end would not stay
                    // beside it.
                    o.GetComponent<RectSizeFilter>()->rtFollower = Engine::Handle<Engine::GameObject>(*o.Find("Name"));
                }),
            Style::Label("Place", "", Style::Caption().Sized(36)).Top(350).Size(760, 60),
        })
        .AfterBuild(Style::BindPart("NameRow/Name", &UIProfileStatus::_userNameText))
        .AfterBuild(Style::BindPart("Avatar/Picture", &UIProfileStatus::_userAvatarImage))
        .AfterBuild(Style::BindPart("NameRow", &UIProfileStatus::_rectSizeFilter))
        .AfterBuild(Style::BindPart("Place", &UIProfileStatus::_userCityText))
        .AfterBuild(Style::BindPart("Banner", &UIProfileStatus::_userBannerImage))
        .AfterBuild(Style::States({{"Guest", {}}, {"Owner", {"NameRow/EditName", "Avatar/AvatarButton"}}}))
        .AfterBuild(Style::BindPart("", &UIProfileStatus::_userStatusVS))
        .Bind(&UIProfileUser::_uiProfileStatus);
}

}  // namespace

// Works from the fixed positions alone, so it can be asked before anything is built. One song
// gives 1390 + 96 + 0 + 60 = 1546, two give 1652 and three 1758. The count is not clamped: a
// number above RECENT_SLOTS yields a card taller than its slots can fill.
float UIProfileUser::CardHeight(std::size_t recentSongs) {
    // Without songs the card ends under the perfect-score line, 1230 + 60 + 60 = 1350, leaving no
    // room for the title or the list. The formula below would count minus one gaps and give 1390 -
    // 10 + 60 = 1440.
    if (recentSongs == 0) return kPerfectTop + kLineHeight + kCardFoot;
    const auto n = static_cast<float>(recentSongs);
    return kRecentTop + n * kRecentHeight + (n - 1) * kRecentGap + kCardFoot;
}

// No player is known at this point: texts are captions, blanks or zeros. Bind stores handles to
// the main parts in the view, and BindPart does the same for the labels and images inside each
// part, so that they can be filled later without searching the tree.
Toolkit::UIView::UIView* BuildUIProfileUser(Engine::GameObject& root) {
    const auto center = Engine::Alignment::MiddleCenter;
    std::vector<Node> slots;
    slots.reserve(UIProfileUser::RECENT_SLOTS);
    // Made ahead of the tree because their number comes from RECENT_SLOTS. The column takes the
    // vector by move, so it must not be used after that.
    for (std::size_t i = 0; i < UIProfileUser::RECENT_SLOTS; ++i) slots.push_back(RecentSlot(i));
    // The tree is built for the fullest case: a card of 1758 units and a page of 1758 + 2 * 40 =
    // 1838. For fewer songs the card and page have to be shrunk afterwards, which is what the
    // handles to the card and the scroll view allow.
    const float tallest = UIProfileUser::CardHeight(UIProfileUser::RECENT_SLOTS);
    // Tops inside Achievements count from that node and not from the card: the perfect-score line
    // lies at 1230 - 1060 = 170 there, 10 units under the medal row of 160. General ends at 440 +
    // 590 = 1030 and the medals start at 1060, so one more row of 76 with its gap of 10 would not
    // fit without moving all that lies below. The page's pivot is on its top edge, so a new height
    // moves only its lower edge.
    return &Layout::Screen<UIProfileUser>("UIProfileUser")
                .Children({
                    // The card scrolls on a screen shorter than it. The backdrop is the scroll view, so a drag
                    // anywhere scrolls and a tap anywhere outside the card closes; the card keeps its own taps.
                    Style::ClosingBackdrop(&UIProfileUser::OnCloseButtonClick)
                        .With<Engine::ScrollRect>([](Engine::ScrollRect& s) {
                            // The page is stretched to the width of the view, so there is nothing
                            // to reach sideways; only its height can exceed the screen.
                            s.horizontal = false;
                            s.vertical = true;
                        })
                        .Bind(&UIProfileUser::_scrollRect)
                        .Child(
                            Node("Page")
                                .At(Anchor::TopStretch)
                                .Pivot(0.5f, 1)
                                .Height(tallest + 2 * UIProfileUser::kCardMargin)
                                .Child(
                                    Style::Card("Card", Style::Panel, 40)
                                        .Size(960, tallest)
                                        .With<Engine::TapSink>()
                                        .Bind(&UIProfileUser::card)
                                        .Children({
                                            Header(),
                                            Style::CloseButton().OnClick(&UIProfileUser::OnCloseButtonClick),
                                            Layout::Column("General", 10)
                                                .Top(440)
                                                .Size(860, 590)
                                                .With<UIProfileGeneral>()
                                                .Children({
                                                    GeneralRow(0, "Joined"),
                                                    GeneralRow(1, "Songs unlocked"),
                                                    GeneralRow(2, "Total stars"),
                                                    GeneralRow(3, "Best score"),
                                                    GeneralRow(4, "Average on extreme"),
                                                    GeneralRow(5, "Average on hard"),
                                                    GeneralRow(6, "Average on normal"),
                                                })
                                                .AfterBuild(Style::BindPart("General0", &UIProfileGeneral::_eJoinDate))
                                                .AfterBuild(
                                                    Style::BindPart("General1", &UIProfileGeneral::_eSongUnlocked))
                                                .AfterBuild(Style::BindPart("General2", &UIProfileGeneral::_eTotalStar))
                                                .AfterBuild(Style::BindPart("General3", &UIProfileGeneral::_eBestScore))
                                                .AfterBuild(
                                                    Style::BindPart("General4", &UIProfileGeneral::_eAvgExtremeScore))
                                                .AfterBuild(
                                                    Style::BindPart("General5", &UIProfileGeneral::_eAvgHardScore))
                                                .AfterBuild(
                                                    Style::BindPart("General6", &UIProfileGeneral::_eAvgNormalScore))
                                                .Bind(&UIProfileUser::_uiProfileGeneral),
                                            Node("Achievements")
                                                .Top(kMedalsTop)
                                                .Size(860, kPerfectTop + kLineHeight - kMedalsTop)
                                                .With<UIProfileMedals>()
                                                .Children({
                                                    Layout::Row("Medals", 40)
                                                        .Top(0)
                                                        .Size(860, 160)
                                                        .Children({
                                                            Medal("Diamond", "Medals/medal_3"),
                                                            Medal("Platinum", "Medals/medal_2"),
                                                            Medal("Gold", "Medals/medal_1"),
                                                        }),
                                                    Style::Label(
                                                        "Perfect", "",
                                                        Style::Heading().Sized(40).Colored(Style::Gold).Aligned(center))
                                                        .Top(kPerfectTop - kMedalsTop)
                                                        .Size(860, kLineHeight),
                                                })
                                                .AfterBuild(Style::BindPart("Medals/Diamond/Count",
                                                                            &UIProfileMedals::_diamondText))
                                                .AfterBuild(Style::BindPart("Medals/Platinum/Count",
                                                                            &UIProfileMedals::_platinumText))
                                                .AfterBuild(
                                                    Style::BindPart("Medals/Gold/Count", &UIProfileMedals::_goldText))
                                                .AfterBuild(Style::BindPart("Perfect",
                                                                            &UIProfileMedals::_scorePerfectCountText))
                                                .Bind(&UIProfileUser::_uiProfileMedals),
                                            Style::Label("RecentTitle", "Played recently",
                                                         Style::Heading().Sized(40).Aligned(center))
                                                .Top(kRecentTitleTop)
                                                .Size(860, kLineHeight)
                                                .Bind(&UIProfileUser::recentTitle),
                                            Layout::Column("Recent", kRecentGap)
                                                .Top(kRecentTop)
                                                .Size(860, UIProfileUser::RECENT_SLOTS * (kRecentHeight + kRecentGap))
                                                .With<UIProfileRecently>()
                                                .Children(std::move(slots))
                                                .AfterBuild([](Engine::GameObject& o, const Layout::BuildContext&) {
                                                    auto* recent = o.GetComponent<UIProfileRecently>();
                                                    // Index order matters: element i of the list must be
                                                    // the slot Recent i, counted from the top, for the
                                                    // songs to appear in their order.
                                                    for (std::size_t i = 0; i < UIProfileUser::RECENT_SLOTS; ++i) {
                                                        auto* slot = o.Find("Recent" + std::to_string(i));
                                                        // Both dereferences rely on RecentSlot, which gives
                                                        // each slot its name and this component. A name
                                                        // changed in only one of the two places would leave
                                                        // nothing to find.
                                                        recent->_uiProfileRecentlyElmList.emplace_back(
                                                            *slot->GetComponent<UIProfileRecentlyElm>());
                                                    }
                                                })
                                                .Bind(&UIProfileUser::_uiProfileRecently),
                                        })))
                        .AfterBuild([](Engine::GameObject& o, const Layout::BuildContext&) {
                            // The scroll view has to be told which node it moves, and the page can
                            // be found by name only once the backdrop's children exist.
                            o.GetComponent<Engine::ScrollRect>()->SetContent(*o.Find("Page"));
                        }),
                })
                .BuildViewInto<UIProfileUser>(root);
}

}  // namespace Cadenzo
