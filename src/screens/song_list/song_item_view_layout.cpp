/*
 * Builds the object trees of the two list cells, the song cell and the separator, as nested layout
 * nodes that are turned into real objects in one go. Bind calls and AfterBuild hooks fill the
 * handles of the owning view, and clicks are routed to its methods, so the view code later only
 * sets texts, pictures and states. The visual states and the hooks find their parts by child name
 * or path, so a renamed or moved node has to be changed in those places too. Both roots are built
 * hidden and are switched on once they hold data.
 */
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "game/analytics/analytic_btn_ad_show.h"
#include "game/style/marquee.h"
#include "game/style/widgets.h"
#include "kit/layout/node.h"
#include "screens/ads/ui_skip_it_replacer.h"
#include "screens/song_list/song_item_view.h"

namespace Cadenzo {

using GameKit::Layout::Anchor;
using GameKit::Layout::Node;
namespace Layout = GameKit::Layout;

namespace {
// Side of the square cover. It also places the preview button: 24 + 190 - 40 gives an offset of
// 174, which is 40 short of the cover's right edge at 214.
constexpr float kCover = 190;
// Shared left edge of the name, the author and the badge row. The cover ends at 24 + 190 = 214, so
// 250 leaves a gap of 36; a wider cover needs a larger value here.
constexpr float kTextLeft = 250;

/// The three play buttons and the locked mark share the right end of the card; one state shows one of them.
Node PlayButtons() {
    // The state lists at the end refer to the children by name, so "ad" works only while a child
    // is called "PlayAd". The buttons overlap in one 230 by 110 box, which is why exactly one
    // state has to be active at a time. The coin button carries a second switcher of its own for
    // "Enough" and "Not_Enough"; those states list no children and are independent of the outer
    // one. Its "0" is a placeholder until the bound price label is written.
    return Layout::Box("Buttons")
        .At(Anchor::Right)
        .Size(230, 110)
        .Offset(-30, 0)
        .Pivot(1, 0.5f)
        .Children({
            Style::PillButton("Play", "PLAY", Style::Accent::Cyan, 220, 100).OnClick(&SongItemView::PlayFree),
            Style::PillButton("PlayAd", "FREE", Style::Accent::Violet, 220, 100, "icon_video")
                .OnClick(&SongItemView::PlayAd)
                .AfterBuild(SkipItLook())
                .With<AnalyticBtnAdShow>(&AnalyticBtnAdShow::StartSwitchedOff)
                .Bind(&SongItemView::analyticBtnAdShow),
            Style::PillButton("PlayCoin", "0", Style::Accent::Gold, 220, 100, "coin")
                .OnClick(&SongItemView::PlayCoin)
                .AfterBuild(Style::ButtonLabel(&SongItemView::price))
                .AfterBuild(Style::States({{"Enough", {}}, {"Not_Enough", {}}}, &SongItemView::vsButtonCoinEnough)),
            Style::Icon("Locked", "icon_lock", 72, Style::Dim),
        })
        .AfterBuild(
            Style::States({{"free", {"Play"}}, {"ad", {"PlayAd"}}, {"coin", {"PlayCoin"}}, {"locked", {"Locked"}}},
                          &SongItemView::vsButton));
}

/// Today's free song's badge: a fixed word and, beside it, the panel's timer label, which holds the count-down
/// alone. The pill is the panel's background, replaced by the song's thumbnail when it has one.
Node DailyFreeBadge() {
    // One style for both labels, so that the fixed word and the running time read as a single line
    // of text.
    const Style::TextStyle text = Style::Small().Colored(Style::Ink).Sized(30);
    // Has to be built as a direct child of the node that carries SongItemDailyFreeTimer, because
    // the hook below takes the component from the badge's parent.
    return Style::Art("Badge", "pill", Style::Gold)
        .Size(330, 56)
        .Child(Layout::Row("Text", 10)
                   .Fill()
                   .Configure<Engine::HorizontalLayoutGroup>([](Engine::HorizontalLayoutGroup& g) {
                       // Each label as wide as its text, so that a shorter count-down stays centred with the word.
                       g.controlChildWidth = true;
                   })
                   .Children({Style::Label("Free", "FREE ·", text), Style::Label("Timer", "", text)}))
        .AfterBuild([](Engine::GameObject& o, const Layout::BuildContext&) {
            // The handles are set by hand because they belong to the timer panel, while the Bind
            // calls in this tree fill members of SongItemView. The panel's component must already
            // exist at this point.
            auto* panel = o.Parent()->GetComponent<SongItemDailyFreeTimer>();
            // The path is relative to the badge: first the row "Text", then its label "Timer". The
            // neighbouring "Free" label is left out, so writing the time does not touch the fixed
            // word.
            panel->timer = Engine::Handle<Engine::Label>(o.Find("Text/Timer")->GetComponent<Engine::Label>());
            panel->background = Engine::Handle<Engine::Image>(o.GetComponent<Engine::Image>());
        });
}
}  // namespace

// The height of 260 equals kSongRowSize, the size the list reserves for an ordinary song row, so
// the two have to change together. The cover picture takes no raycasts, which lets a tap on it
// reach the default cover card behind, where the preview click is registered. The medal does the
// opposite and turns raycasts on, because it has a click of its own.
Engine::GameObject& BuildSongItemView(Engine::GameObject& parent) {
    // The root starts hidden so that the caller can fill the cell before its hooks run.
    // SongItemView is attached here at the root, and the Bind calls and hooks further down rely on
    // it as their owner.
    return Layout::Box("SongItem")
        .At(Anchor::TopStretch)
        .Height(260)
        .Hidden()
        .With<SongItemView>()
        .Children({
            Style::Card("Card", Style::Panel)
                .Fill(0, 8, 0, 8)
                .Children({
                    Style::Art("Outline", "outline_r24", Style::Gold).Fill().Hidden(),
                    // The default cover stays behind the song's own picture until that arrives.
                    Style::Card("CoverDefault", Style::Raised)
                        .At(Anchor::Left)
                        .Size(kCover, kCover)
                        .Offset(24, 0)
                        .Pivot(0, 0.5f)
                        .Children({
                            Style::Icon("Note", "icon_music", 96, Style::Violet),
                            Node("Cover")
                                .Fill()
                                .With<Engine::Image>([](Engine::Image& i) { i.raycastTarget = false; })
                                .Bind(&SongItemView::cover),
                        })
                        .OnClick(&SongItemView::PlayPreview),
                    Style::RoundButton("Preview", "icon_sound", 64, Style::Ink.WithAlpha(0.7f))
                        .At(Anchor::BottomLeft)
                        .Offset(24 + kCover - 40, 40)
                        .OnClick(&SongItemView::PlayPreview)
                        // While this song's preview plays the speaker turns into a lit pause button.
                        .Child(Style::Art("Playing", "circle", Style::Cyan)
                                   .Fill()
                                   .Child(Style::Icon("PauseIcon", "icon_pause", 32, Style::Ink)))
                        .AfterBuild(Style::States({{"Off", {"Icon"}}, {"On", {"Playing"}}}, &SongItemView::vsSpeaker)),
                    Style::Label("Name", "", Style::Heading().Sized(46).Aligned(Engine::Alignment::MiddleLeft))
                        .At(Anchor::TopLeft)
                        .Pivot(0, 1)
                        .Offset(kTextLeft, -28)
                        .Size(470, 64)
                        .Bind(&SongItemView::songName)
                        .AfterBuild(&Style::Marquee),
                    Style::Label("Author", "", Style::Caption().Sized(34).Aligned(Engine::Alignment::MiddleLeft))
                        .At(Anchor::TopLeft)
                        .Pivot(0, 1)
                        .Offset(kTextLeft, -92)
                        .Size(470, 48)
                        .Bind(&SongItemView::author),
                    Layout::Row("Badges", 16, Engine::Alignment::MiddleLeft)
                        .At(Anchor::TopLeft)
                        .Pivot(0, 1)
                        .Offset(kTextLeft, -150)
                        .Size(500, 48)
                        .Children({
                            Style::StarRow("Stars", 44, 6)
                                .Preferred(144, 44)
                                .AfterBuild([](Engine::GameObject& o, const Layout::BuildContext& ctx) {
                                    // The owner is the SongItemView on the root, not a component
                                    // of the star row. The row's preferred width of 144 is three
                                    // stars of 44 plus two gaps of 6.
                                    auto& cell = ctx.OwnerAs<SongItemView>();
                                    // Relies on the star row naming its children "Star0" to
                                    // "Star2"; stars[0] is the first. The result of Find is
                                    // dereferenced, so all three must exist.
                                    for (int i = 0; i < 3; ++i)
                                        cell.stars[i] =
                                            Engine::Handle<Engine::GameObject>(*o.Find("Star" + std::to_string(i)));
                                }),
                            Style::Artwork("Medal", "Medals/medal_0", 44, 44)
                                .Configure<Engine::Image>([](Engine::Image& i) { i.raycastTarget = true; })
                                .Preferred(44, 44)
                                .Bind(&SongItemView::medal)
                                .OnClick(&SongItemView::ShowMedalDetailed),
                            // Made as wide as the tag it shows when the cell is set up; the score follows it.
                            Style::Artwork("Difficulty", "Tags/tag_normal", 168, 44)
                                .Pivot(0, 0.5f)
                                .Preferred(168, 44)
                                .Bind(&SongItemView::difficultyTag),
                            Style::Label("Score", "", Style::Caption().Sized(30).Aligned(Engine::Alignment::MiddleLeft))
                                .Preferred(110, 44)
                                .Bind(&SongItemView::score),
                        }),
                    PlayButtons(),
                    Layout::Box("Daily")
                        .At(Anchor::TopRight)
                        .Size(330, 60)
                        .Offset(-30, 4)
                        .Pivot(1, 1)
                        .With<SongItemDailyFreeTimer>()
                        .Bind(&SongItemView::dailyFreeTimerPanel)
                        .Child(DailyFreeBadge())
                        .Hidden(false),
                })
                .AfterBuild([](Engine::GameObject& o, const Layout::BuildContext& ctx) {
                    // The badge and the gold outline show only on today's free song.
                    Style::States({{"Normal", {}}, {"FreeDaily", {"Outline", "Daily/Badge"}}})(o, ctx);
                    // The States call has to come first, because it creates the switcher that is
                    // handed to the panel here. The switcher sits on the card since its states
                    // cover both the outline and the badge. They switch "Daily/Badge" and not
                    // "Daily", so going to "Normal" leaves the object with the timer component
                    // itself switched on.
                    o.Find("Daily")->GetComponent<SongItemDailyFreeTimer>()->vsTimer =
                        Engine::Handle<Engine::VisualStateSwitcher>(o.GetComponent<Engine::VisualStateSwitcher>());
                }),
        })
        .AfterBuild(Style::States({{"BG_Home", {}}, {"BG_Result", {}}}, &SongItemView::vsBG))
        .BuildView<SongItemView>(parent)
        .GetGameObject();
}

// One template serves both kinds of separator, the locked level and the locked duet songs; SetData
// decides which text it shows. Its height of 136.7 matches kSeparatorRowSize and has to stay equal
// to it.
Engine::GameObject& BuildLockedLevelItemView(Engine::GameObject& parent) {
    // Hidden for the same reason as the song cell: the scroller calls SetData first and switches
    // the cell on afterwards.
    return Layout::Box("LockedLevel")
        .At(Anchor::TopStretch)
        .Height(136.7f)
        .Hidden()
        .With<LockedLevelItemView>()
        .Children({
            Style::Icon("Lock", "icon_lock", 44, Style::Dim).At(Anchor::Left).Offset(40, 0),
            Style::Label("Level", "",
                         Style::Heading().Sized(36).Colored(Style::Dim).Aligned(Engine::Alignment::MiddleLeft))
                .At(Anchor::Left)
                .Pivot(0, 0.5f)
                .Offset(100, 0)
                .Size(700, 60)
                .Bind(&LockedLevelItemView::levelName),
            Style::Tag("LockTag", "LOCKED", Style::Raised, 190, 50)
                .At(Anchor::Right)
                .Offset(-40, 0)
                .Pivot(1, 0.5f)
                .AfterBuild([](Engine::GameObject& o, const Layout::BuildContext& ctx) {
                    // The label lies inside the tag, so the hook searches downwards from the tag.
                    auto* label = o.GetComponentInChildren<Engine::Label>(true);
                    label->SetColor(Style::Text);
                    // Stored through the owner because the hook runs on the tag's object, while
                    // lockText is a member of the view on the root.
                    ctx.OwnerAs<LockedLevelItemView>().lockText = Engine::Handle<Engine::Label>(label);
                }),
        })
        .BuildView<LockedLevelItemView>(parent)
        .GetGameObject();
}

}  // namespace Cadenzo
