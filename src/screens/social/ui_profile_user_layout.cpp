#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/style/widgets.h"
#include "kit/layout/node.h"
#include "screens/social/ui_profile_user.h"

namespace Cadenzo {

namespace {

using GameKit::Layout::Anchor;
using GameKit::Layout::Node;
namespace Layout = GameKit::Layout;
using View = UIProfileUser;

/// Stores the component C of this node in an element of an array member of the view.
template <class C, std::size_t N>
Node::Step Into(std::array<Engine::Handle<C>, N> View::* member, std::size_t index) {
    return [member, index](Engine::GameObject& o, const Layout::BuildContext& ctx) {
        (ctx.OwnerAs<View>().*member)[index] = Engine::Handle<C>(*o.GetComponent<C>());
    };
}

// The lower part of the card, top down: the perfect-score line, then the recently played songs under their title.
constexpr float kPerfectTop = 1230, kLineHeight = 60, kRecentTitleTop = 1320, kRecentTop = 1390;
constexpr float kRecentHeight = 96, kRecentGap = 10, kCardFoot = 60, kRecentCover = 76;

Node GeneralRow(std::size_t index, std::string label) {
    return Style::Card("General" + std::to_string(index), Style::Raised, 24)
        .Preferred(860, 76)
        .Size(860, 76)
        .AfterBuild(Into(&View::generalBackgrounds, index))
        .Children({
            Style::Label("Label", std::move(label),
                         Style::Body().Colored(Style::Dim).Aligned(Engine::Alignment::MiddleLeft))
                .At(Anchor::Left)
                .Offset(30, 0)
                .Size(480, 70),
            Style::Label("Value", "", Style::Heading().Sized(40).Aligned(Engine::Alignment::MiddleRight))
                .At(Anchor::Right)
                .Offset(-30, 0)
                .Size(340, 70)
                .AfterBuild(Into(&View::generalValues, index)),
        });
}

Node Medal(std::string name, const std::string& picture, Engine::Handle<Engine::Label> View::* count) {
    return Layout::Column(std::move(name), 4)
        .Preferred(200, 150)
        .Size(200, 150)
        .Children({
            Style::Artwork("Medal", picture, 90, 90),
            Style::Label("Count", "0", Style::Heading().Sized(40).Aligned(Engine::Alignment::MiddleCenter))
                .Size(200, 56)
                .Bind(count),
        });
}

Node RecentSlot(std::size_t index) {
    return Style::Card("Recent" + std::to_string(index), Style::Raised, 24)
        .Preferred(860, kRecentHeight)
        .Size(860, kRecentHeight)
        .AfterBuild([index](Engine::GameObject& o, const Layout::BuildContext& ctx) {
            ctx.OwnerAs<View>().recentSlots[index] = Engine::Handle<Engine::GameObject>(o);
        })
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
                        .Hidden()
                        .AfterBuild(Into(&View::recentCovers, index)),
                }),
            Style::Label("Name", "", Style::Heading().Sized(38).Aligned(Engine::Alignment::MiddleLeft))
                .At(Anchor::Left)
                .Offset(110, 0)
                .Size(420, 70)
                .AfterBuild(Into(&View::recentNames, index)),
            Style::Label("Author", "", Style::Caption().Sized(32).Aligned(Engine::Alignment::MiddleRight))
                .At(Anchor::Right)
                .Offset(-30, 0)
                .Size(300, 70)
                .AfterBuild(Into(&View::recentAuthors, index)),
        });
}

}  // namespace

float UIProfileUser::CardHeight(std::size_t recentSongs) {
    if (recentSongs == 0) return kPerfectTop + kLineHeight + kCardFoot;
    const auto n = static_cast<float>(recentSongs);
    return kRecentTop + n * kRecentHeight + (n - 1) * kRecentGap + kCardFoot;
}

Toolkit::UIView::UIView* BuildUIProfileUser(Engine::GameObject& root) {
    const auto center = Engine::Alignment::MiddleCenter;
    return &Layout::Screen<UIProfileUser>("UIProfileUser")
                .Then(Style::FitsWideScreens())  // the card is taller than a wide screen's canvas
                .Children({
                    Style::Backdrop().OnClick(&UIProfileUser::OnCloseButtonClick),
                    Style::Card("Card", Style::Panel, 40)
                        .Size(960, UIProfileUser::CardHeight(UIProfileUser::RECENT_SLOTS))
                        .Bind(&UIProfileUser::card)
                        .Children({
                            // Behind the avatar, which stands on its lower edge.
                            Node("Banner")
                                .Top(24)
                                .Size(900, 162)
                                .With<Engine::Image>([](Engine::Image& i) { i.raycastTarget = false; })
                                .Hidden()
                                .Bind(&UIProfileUser::bannerImage),
                            Style::CloseButton().OnClick(&UIProfileUser::OnCloseButtonClick),
                            Style::Card("Avatar", Style::Violet, 40)
                                .Top(60)
                                .Size(180, 180)
                                .OnClick(&UIProfileUser::OnAvatarButtonClick)
                                .Children({Style::Label("Initial", "?", Style::Display().Sized(96).Aligned(center))
                                               .Fill()
                                               .Bind(&UIProfileUser::initialText),
                                           Style::Art("Picture", "circle", Style::Raised)
                                               .Fill()
                                               .Hidden()
                                               .Bind(&UIProfileUser::avatarImage)}),
                            Style::Label("Name", "", Style::Title().Sized(60))
                                .Top(260)
                                .Size(760, 90)
                                .Bind(&UIProfileUser::userNameText),
                            Style::RoundButton("EditName", "icon_edit", 84)
                                .Top(262)
                                .Offset(420, -262)
                                .OnClick(&UIProfileUser::OnEditNameButtonClick)
                                .AfterBuild([](Engine::GameObject& o, const Layout::BuildContext& ctx) {
                                    ctx.OwnerAs<UIProfileUser>().editNameButton = Engine::Handle<Engine::GameObject>(o);
                                }),
                            Style::Label("Place", "", Style::Caption().Sized(36))
                                .Top(350)
                                .Size(760, 60)
                                .Bind(&UIProfileUser::userCityText),
                            Layout::Column("General", 10)
                                .Top(440)
                                .Size(860, 590)
                                .Children({
                                    GeneralRow(0, "Joined"),
                                    GeneralRow(1, "Songs unlocked"),
                                    GeneralRow(2, "Total stars"),
                                    GeneralRow(3, "Best score"),
                                    GeneralRow(4, "Average on extreme"),
                                    GeneralRow(5, "Average on hard"),
                                    GeneralRow(6, "Average on normal"),
                                }),
                            Layout::Row("Medals", 40)
                                .Top(1060)
                                .Size(860, 160)
                                .Children({
                                    Medal("Diamond", "Medals/medal_3", &UIProfileUser::diamondText),
                                    Medal("Platinum", "Medals/medal_2", &UIProfileUser::platinumText),
                                    Medal("Gold", "Medals/medal_1", &UIProfileUser::goldText),
                                }),
                            Style::Label("Perfect", "", Style::Heading().Sized(40).Colored(Style::Gold).Aligned(center))
                                .Top(kPerfectTop)
                                .Size(860, kLineHeight)
                                .Bind(&UIProfileUser::scorePerfectCountText),
                            Style::Label("RecentTitle", "Played recently", Style::Heading().Sized(40).Aligned(center))
                                .Top(kRecentTitleTop)
                                .Size(860, kLineHeight)
                                .AfterBuild([](Engine::GameObject& o, const Layout::BuildContext& ctx) {
                                    ctx.OwnerAs<UIProfileUser>().recentTitle = Engine::Handle<Engine::GameObject>(o);
                                }),
                            Layout::Column("Recent", kRecentGap)
                                .Top(kRecentTop)
                                .Size(860, UIProfileUser::RECENT_SLOTS * (kRecentHeight + kRecentGap))
                                .Children({RecentSlot(0), RecentSlot(1), RecentSlot(2)}),
                        }),
                })
                .BuildViewInto<UIProfileUser>(root);
}

}  // namespace Cadenzo
