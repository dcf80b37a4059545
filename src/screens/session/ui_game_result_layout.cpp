/*
 * Describes the result screen as one tree of nodes and connects it to UIGameResult and its helper
 * components. Parts with a single place are tied to their handles by Bind; stars, the difficulty
 * tag and the button group add themselves in AfterBuild steps, which look up children by name and
 * reach the screen through the build context. Names and paths in the tree are therefore part of
 * the wiring: renaming a node means changing the lookups and the state lists that mention it.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/visual_state_switcher.h"
#include "game/progression/medal_asset_level.h"
#include "game/style/marquee.h"
#include "game/style/widgets.h"
#include "kit/layout/node.h"
#include "screens/session/ui_game_result.h"
#include "screens/song_list/songlist_scroller.h"

namespace Cadenzo {

using GameKit::Layout::Anchor;
using GameKit::Layout::BuildContext;
using GameKit::Layout::Node;
namespace Layout = GameKit::Layout;

namespace {
using Label = Engine::Handle<Engine::Label>;

/// A star of the row: its slot and, lit, the gold star over it.
Node Star(const char* name, float size, float x, float y) {
    // The caller gives `y` as a distance down from the top, while offsets count upwards, hence the
    // minus sign: 340 becomes -340.
    return Node(name)
        .At(Anchor::Top)
        .Offset(x, -y)
        .Size(size, size)
        .Children({
            Style::Art("Slot", "star_slot").Fill(),
            Style::Art("Lit", "star_gold").Fill().Hidden(),
        })
        .With<UIToggleStar>()
        .AfterBuild([](Engine::GameObject& o, const BuildContext& ctx) {
            auto* star = o.GetComponent<UIToggleStar>();
            // The lit picture lies over the slot and starts hidden; the toggle switches this
            // object alone, so the empty slot shows whenever the star is dim.
            star->_activeObject = Engine::Handle<Engine::GameObject>(*o.Find("Lit"));
            // The position in this list is the star's number: it decides which star lights first
            // and which sound goes with it. The stars therefore have to be added from left to
            // right.
            ctx.OwnerAs<UIGameResult>().toggleStars.emplace_back(*star);
        });
}

/// One hit count: its name over its number.
Node Count(const char* name, const char* title, Engine::Color color, Label UIGameResult::* member) {
    // The member pointer lets one template serve three labels: each call names the handle of the
    // screen that its "Value" label fills.
    return Node(name).Size(300, 180).Children({
        Style::Label("Title", title, Style::Small().Sized(32).Colored(color)).Top(36).Size(300, 44),
        Style::Label("Value", "0", Style::Display().Sized(64)).Top(84).Size(300, 80).Bind(member),
    });
}

/// The next-song pill: what it costs shows as a leading icon.
Node NextButton() {
    // Both icons have the same place on the pill, and each state shows at most one of them; "Free"
    // shows none. The button has to be a direct child of the node with the group component,
    // because its last step looks for the group on its parent.
    return Style::PillButton("Next", "NEXT SONG", Style::Accent::Cyan, 600, 150)
        .OnClick(&UIGameResult::NextSong)
        .Children({
            Style::Icon("Video", "icon_video", 64, Style::Ink).At(Anchor::Left).Offset(52, 0).Hidden(),
            Style::Icon("Coin", "coin", 64, Engine::Color::White()).At(Anchor::Left).Offset(52, 0).Hidden(),
        })
        .AfterBuild(Style::States({{"Free", {}}, {"Ad", {"Video"}}, {"Coin", {"Coin"}}}))
        .AfterBuild([](Engine::GameObject& o, const BuildContext&) {
            // The group sits on the parent and shows the next song's price on this button.
            o.Parent()->GetComponent<UIResultButtonGroupController>()->_vsControlNextSongUnlockType.emplace_back(
                *o.GetComponent<Engine::VisualStateSwitcher>());
        });
}

void Gather(std::vector<Engine::Handle<Engine::GameObject>>& into, Engine::GameObject& root,
            std::initializer_list<const char*> paths) {
    // Each path has to name an object below `root`, as the result of Find is dereferenced. A slash
    // goes one level down: "Buttons/Replay" is the replay button inside the row.
    for (const char* path : paths) into.emplace_back(*root.Find(path));
}
}  // namespace

Toolkit::UIView::UIView* BuildUIGameResult(Engine::GameObject& root) {
    // The upper parts hang from the top edge, the button row from the bottom, and the song list
    // takes what is left. On a canvas 1920 high the list gets 1920 - 1110 - 280 = 530 units. Its
    // title ends at 1020 + 70 = 1090, 20 above the first row, and the buttons reach up to 70 + 160
    // = 230, 50 below the list.
    return &Layout::Screen<UIGameResult>("UIGameResult")
                .Then(Style::FitsWideScreens())
                .Children({
                    Node("Background").Fill().With<Engine::Image>([](Engine::Image& i) { i.SetColor(Style::Ink); }),
                    Style::Art("Glow", "glow", Style::Violet.WithAlpha(0.45f)).Top(120).Size(1100, 700),
                    Style::Label("SongName", "", Style::Title().Sized(72))
                        .Top(70)
                        .Size(960, 100)
                        .Bind(&UIGameResult::textMeshProSongName)
                        .AfterBuild(&Style::Marquee),
                    Style::Label("Author", "", Style::Caption().Sized(40).Colored(Style::Cyan))
                        .Top(165)
                        .Size(900, 56)
                        .Bind(&UIGameResult::textMeshProSingle)
                        .AfterBuild(&Style::Marquee),
                    // The difficulty, and beside it in a trial run the trial mark: a row keeps whichever show centred.
                    Layout::Row("Tags", 16)
                        .Top(232)
                        .Size(600, 52)
                        .Children({
                            Node("Difficulty")
                                .Size(170, 52)
                                .With<Engine::Image>([](Engine::Image& i) {
                                    // The badge is only a picture: it keeps its proportions inside
                                    // the 170 by 52 slot and takes no touches.
                                    i.preserveAspect = true;
                                    i.raycastTarget = false;
                                })
                                .With<SongDifficultyTag>([](SongDifficultyTag& tag) {
                                    // The order of these pictures is the difficulty index that
                                    // SetDifficulty uses, and an index beyond them leaves the
                                    // badge unchanged.
                                    tag.difficultySprites = MedalAssetLevel::Shipped().songDifficultyTagSprites;
                                })
                                .AfterBuild([](Engine::GameObject& o, const BuildContext& ctx) {
                                    auto* tag = o.GetComponent<SongDifficultyTag>();
                                    // The tag draws on the image of its own object, so both
                                    // components have to sit on the same node.
                                    tag->imageDifficulty =
                                        Engine::Handle<Engine::Image>(o.GetComponent<Engine::Image>());
                                    ctx.OwnerAs<UIGameResult>().songDifficultyTag =
                                        Engine::Handle<SongDifficultyTag>(*tag);
                                }),
                            Style::Tag("Trial", "TRIAL", Style::Gold, 180, 52).Hidden(),
                        }),
                    Node("Stars").Top(0).Size(1080, 560).Children({
                        Star("Star0", 190, -250, 340),
                        Star("Star1", 250, 0, 300),
                        Star("Star2", 190, 250, 340),
                    }),
                    Style::Label("Score", "0", Style::Display().Sized(170))
                        .Top(530)
                        .Size(900, 190)
                        .Bind(&UIGameResult::textMeshProScore),
                    Node("Medal")
                        .Top(545)
                        .Offset(420, -545)
                        .Size(120, 120)
                        .Hidden()
                        .With<Engine::Image>([](Engine::Image& i) {
                            // The medal pictures are fitted into the square without distortion.
                            // The node starts hidden and ShowMedal switches it on with the right
                            // picture.
                            i.preserveAspect = true;
                            i.raycastTarget = false;
                        })
                        .Bind(&UIGameResult::imageMedal),
                    Style::Tag("NewBest", "NEW BEST", Style::Pink, 260, 64)
                        .Top(720)
                        .Hidden()
                        .Bind(&UIGameResult::gameObjectNewBest),
                    Style::Card("Counts", Style::Panel)
                        .Top(800)
                        .Size(1000, 190)
                        .Children({
                            Count("PerfectPlus", "PERFECT+", Style::Gold, &UIGameResult::textMeshProStatsPerfectPlus)
                                .At(Anchor::Left)
                                .Offset(20, 0),
                            Count("Perfect", "PERFECT", Style::Cyan, &UIGameResult::textMeshProStatsPerfect),
                            Count("Great", "GREAT", Style::Green, &UIGameResult::textMeshProStatsGreat)
                                .At(Anchor::Right)
                                .Offset(-20, 0),
                        }),
                    Style::Label("PlayNext", "Play next", Style::Heading().Aligned(Engine::Alignment::MiddleLeft))
                        .At(Anchor::Top)
                        .Offset(0, -1020)
                        .Size(1000, 70)
                        .Bind(&UIGameResult::playNextTitle),
                    SongCellListNode("Songs")
                        .Fill(0, UIGameResult::kButtonsRoom, 0, UIGameResult::kRowsTop)
                        .AfterBuild([](Engine::GameObject& o, const BuildContext&) {
                            // As tall as the screen leaves, and as wide as the cards above it on any shape.
                            Engine::RectData& r = Engine::RectOf(o);
                            // Putting both side anchors in the middle ends the sideways stretch
                            // that Fill set up, so sizeDelta.x becomes the width itself. On a
                            // canvas 1400 wide the list stays 1000 wide; its height still follows
                            // the screen.
                            r.anchorMin.x = r.anchorMax.x = 0.5f;
                            r.sizeDelta.x = 1000;
                        })
                        .Bind(&UIGameResult::recommendedList),
                    // A row, so that the next button stays centred when a trial run hides the replay.
                    Layout::Row("Buttons", 50)
                        .Bottom(70)
                        .Size(1000, 160)
                        .Children({
                            Style::RoundButton("Home", "icon_home", 150)
                                .OnClick(&UIGameResult::GotoHome)
                                .Child(Style::Art("Notify", "circle", Style::Pink)
                                           .At(Anchor::TopRight)
                                           .Offset(-8, -8)
                                           .Size(36, 36)
                                           .Hidden()),
                            NextButton(),
                            Style::RoundButton("Replay", "icon_replay", 150).OnClick(&UIGameResult::ReplaySong),
                            Style::PillButton("TutorialNext", "NEXT", Style::Accent::Cyan, 700, 150)
                                .OnClick(&UIGameResult::NextInTutorial)
                                .Hidden(),
                        })
                        .With<UIResultButtonGroupController>()
                        .AfterBuild(Style::States({{"On", {"TutorialNext"}}, {"Off", {"Home", "Next", "Replay"}}}))
                        .AfterBuild([](Engine::GameObject& o, const BuildContext& ctx) {
                            // This step stands after States because it picks up the switcher of
                            // the row. That switcher chooses between the tutorial button and the
                            // usual three; the price on the next button has a switcher of its own.
                            auto* group = o.GetComponent<UIResultButtonGroupController>();
                            group->_vsControlGroupTutorial = Engine::Handle<Engine::VisualStateSwitcher>(
                                o.GetComponent<Engine::VisualStateSwitcher>());
                            // Init switches this mark on or off with each show, depending on what
                            // the profile reports for home.
                            group->_notifyHomeObject.emplace_back(*o.Find("Home/Notify"));
                            ctx.OwnerAs<UIGameResult>()._uiResultButtonGroupController =
                                Engine::Handle<UIResultButtonGroupController>(*group);
                        }),
                })
                .AfterBuild([](Engine::GameObject& o, const BuildContext& ctx) {
                    // Gathered at the root, once the whole tree exists, because the paths lead
                    // into different branches.
                    auto& screen = ctx.OwnerAs<UIGameResult>();
                    // FillRows and ShowMedal may switch the title and the medal on, so BeforeShow
                    // applies this list after both of them. Hiding "Stars" takes all three stars
                    // away at once.
                    Gather(screen.gameObjectHideInTutorial, o, {"Stars", "Medal", "PlayNext"});
                    Gather(screen.gameObjectHideInTrialSong, o, {"Buttons/Replay"});
                    Gather(screen.gameObjectShowInTrialSong, o, {"Tags/Trial"});
                })
                .BuildViewInto<UIGameResult>(root);
}

}  // namespace Cadenzo
