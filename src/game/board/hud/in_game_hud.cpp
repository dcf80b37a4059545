/*
 * Builds the in-song widgets in two passes: first the whole tree of nodes, pictures and labels,
 * then the components that drive them, attached to nodes looked up by path. Most widgets get the
 * run lookup rather than a run, so the tree can be built before a song exists. The helpers above
 * Build supply the announcement clips, the heart icons and the swinging hands. The returned struct
 * merely points into the tree, whose objects belong to the scene, so it must not be used after the
 * canvas content is gone.
 */
#include "game/board/hud/in_game_hud.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/visual_state_switcher.h"
#include "game/board/hud/game_heart_group_ui.h"
#include "game/board/hud/progressbar_multipler.h"
#include "game/board/hud/ui_in_game_hand_tutorial.h"
#include "game/board/hud/ui_streak_new_ui.h"
#include "game/board/hud/ui_streak_text.h"
#include "game/style/sprites.h"
#include "game/style/widgets.h"

namespace Cadenzo {

using GameKit::Layout::Anchor;
using GameKit::Layout::Node;

namespace {

/// A pop in, a short hold, a fade out: the announcement clips.
Engine::AnimationClip Pop(std::string name, float peak, float hold) {
    // The scale overshoots to `peak` at 0.18 s and settles at 1 by 0.3 s, while the alpha is full
    // from 0.08 s until `hold` seconds after the settling and then fades for 0.3 s. With a hold of
    // 0.5 the picture stays full until 0.8 s and is gone at 1.1 s. The last key leaves the alpha
    // at 0, so nothing has to hide the object afterwards.
    Engine::AnimationClip clip;
    clip.name = std::move(name);
    clip.Add("", Engine::ClipProperty::Scale,
             {{0, glm::vec4(0.6f, 0.6f, 1, 0), Engine::Ease::OutBack},
              {0.18f, glm::vec4(peak, peak, 1, 0)},
              {0.3f, glm::vec4(1, 1, 1, 0)}});
    clip.Add("", Engine::ClipProperty::Alpha,
             {{0, glm::vec4(0)}, {0.08f, glm::vec4(1)}, {0.3f + hold, glm::vec4(1)}, {0.6f + hold, glm::vec4(0)}});
    return clip;
}

// A single key at time 0 puts the alpha to 0 without a fade.
Engine::AnimationClip Hide() {
    Engine::AnimationClip clip;
    clip.name = "Hide";
    clip.Add("", Engine::ClipProperty::Alpha, {{0, glm::vec4(0)}});
    return clip;
}

// Matches the heart row's HeartTemplate, which calls it once for each icon it lacks. Both states
// set the tint as well as the frame, so switching back to "On" undoes all that "Off" changed. The
// state names must stay the ones that GameHeartGroupUI asks for.
Engine::VisualStateSwitcher& Heart(Engine::GameObject& parent) {
    Engine::GameObject& o = Style::Icon("Heart", "icon_heart", 64, Style::Pink).Build(parent);
    auto& image = *o.GetComponent<Engine::Image>();
    auto& states = o.AddComponent<Engine::VisualStateSwitcher>();
    auto& on = states.AddState("On");
    on.colors.emplace_back(&image, Style::Pink);
    on.sprites.emplace_back(&image, Style::Sprite("icon_heart").frame);
    auto& off = states.AddState("Off");
    off.colors.emplace_back(&image, Style::Dim);
    off.sprites.emplace_back(&image, Style::Sprite("icon_heart_empty").frame);
    return states;
}

/// Narrows a filling node to the half of its parent that starts at `from` (0 or 0.5).
Node::Step Half(float from) {
    return [from](Engine::GameObject& o, const GameKit::Layout::BuildContext&) {
        // Just the horizontal anchors change, so the node must have been given Fill beforehand to
        // keep its full height. With `from` at 0.5 the anchors run from 0.5 to 1, the right half.
        // The rectangle is edited directly, hence the Invalidate afterwards.
        Engine::RectData& rect = o.GetTransform().EnsureRect();
        rect.anchorMin.x = from;
        rect.anchorMax.x = from + 0.5f;
        o.GetTransform().Invalidate();
    };
}

/// The swing of one hand of the start hint, between `left` and `right` of its place.
UIInGameHandTutorial& Swing(Engine::GameObject& holder, float left, float right, bool reverse) {
    // The holder needs a child named "Hand", which is dereferenced unchecked. The range and
    // direction are read once, when the component is enabled, so they have to be set before the
    // hint is shown; a later change waits for the next showing.
    auto& swing = holder.AddComponent<UIInGameHandTutorial>();
    swing.SetHand(*holder.Find("Hand"));
    swing.leftValue = left;
    swing.rightValue = right;
    swing.isReverse = reverse;
    return swing;
}

}  // namespace

InGameHud InGameHud::Build(Engine::GameObject& canvas, const HudRun& run,
                           RhythmTile::Core::InterfaceReference<ScoreCaculatorModule> scoring) {
    // The second pass finds these nodes by name and dereferences most results unchecked, so
    // renaming or moving a node here means changing its path below as well.
    Engine::GameObject& root =
        Node("InGameHud")
            .Fill()
            .Children({
                GameKit::Layout::Row("Hearts", 12, Engine::Alignment::MiddleLeft)
                    .At(Anchor::TopLeft)
                    .Pivot(0, 1)
                    .Offset(50, -50)
                    .Size(400, 80),
                Node("Multiplier")
                    .Top(175)
                    .Size(420, 60)
                    .Children({
                        Style::ProgressBar("Bar", 330, 22).At(Anchor::Left),
                        Style::Label("X", "x",
                                     Style::Heading().Colored(Style::Gold).Aligned(Engine::Alignment::MiddleLeft))
                            .At(Anchor::Right)
                            .Offset(-40, 0)
                            .Size(30, 60),
                        Style::Label("Number", "1",
                                     Style::Heading().Colored(Style::Gold).Aligned(Engine::Alignment::MiddleLeft))
                            .At(Anchor::Right)
                            .Offset(0, 0)
                            .Size(40, 60),
                    }),
                Style::Label("Streak", "", Style::Title().Colored(Style::Gold)).Top(560).Size(900, 110),
                Node("Banner").Top(700).Size(420, 120).Children({
                    Node("Glow").Fill().With<Engine::Image>([](Engine::Image& image) {
                        Style::Apply(image, Style::Sprite("glow"));
                        image.SetColor(Style::Pink.WithAlpha(0.5f));
                    }),
                    Node("Pill").Fill(20, 10, 20, 10).With<Engine::Image>([](Engine::Image& image) {
                        Style::Apply(image, Style::Sprite("pill_pink"));
                    }),
                    Style::Label("Amount", "0", Style::Display().Sized(64))
                        .At(Anchor::Left)
                        .Offset(40, 0)
                        .Size(170, 100),
                    Style::Label("Word", "streak", Style::Heading()).At(Anchor::Right).Offset(-40, 0).Size(170, 100),
                }),
                // Under the figures; the song's flow moves it to its place over the board.
                Node("HandHint")
                    .At(Anchor::Center)
                    .Offset(0, -300)
                    .Size(1080, 200)
                    .Hidden()
                    .Children({
                        Node("Single").Fill().Child(Style::Icon("Hand", "icon_hand", 150)),
                        // One hand for each figure, each in its half of the screen.
                        Node("Dual").Fill().Children({
                            Node("Left").Fill().Then(Half(0)).Child(Style::Icon("Hand", "icon_hand", 150)),
                            Node("Right").Fill().Then(Half(0.5f)).Child(Style::Icon("Hand", "icon_hand", 150)),
                        }),
                    }),
            })
            .Build(canvas);

    InGameHud hud;
    Engine::GameObject& heartsRow = *root.Find("Hearts");
    // The two states carry no changes of their own; they give the row the names that
    // GameHeartGroupUI::Init selects by the number of hearts.
    auto& rowStates = heartsRow.AddComponent<Engine::VisualStateSwitcher>();
    rowStates.AddState("One");
    rowStates.AddState("Many");
    hud.hearts = &heartsRow.AddComponent<GameHeartGroupUI>();
    hud.hearts->Setup(Heart, rowStates, run);

    Engine::GameObject& multiplier = *root.Find("Multiplier");
    hud.multiplier = &multiplier.AddComponent<ProgressbarMultipler>();
    hud.multiplier->Setup(*root.Find("Multiplier/Bar/Fill")->GetComponent<Engine::Image>(),
                          *root.Find("Multiplier/Number")->GetComponent<Engine::Label>(),
                          *root.Find("Multiplier/X")->GetComponent<Engine::Label>(), run);

    Engine::GameObject& bannerObject = *root.Find("Banner");
    // The banner starts invisible and stays laid out; its clips bring the alpha up and back to 0.
    bannerObject.AddComponent<Engine::CanvasGroup>().alpha = 0;
    auto& bannerClips = bannerObject.AddComponent<Engine::ClipPlayer>();
    bannerClips.AddClip(Hide());
    // The clips are registered under the names UIStreakNewUI declares, so both sides stay in step.
    // The big one swells further, to 1.3 against 1.08, and is held 0.2 s longer.
    bannerClips.AddClip(Pop(UIStreakNewUI::SMALL_STREAK_ANIMATION, 1.08f, 0.5f));
    bannerClips.AddClip(Pop(UIStreakNewUI::BIG_STREAK_ANIMATION, 1.3f, 0.7f));
    hud.banner = &bannerObject.AddComponent<UIStreakNewUI>();
    auto* pill = root.Find("Banner/Pill")->GetComponent<Engine::Image>();
    hud.banner->Setup(*pill, *root.Find("Banner/Glow")->GetComponent<Engine::Image>(),
                      *root.Find("Banner/Word")->GetComponent<Engine::Label>(),
                      *root.Find("Banner/Amount")->GetComponent<Engine::Label>(), bannerClips);
    const char* pills[] = {"pill_cyan", "pill_cyan", "pill_violet", "pill_pink", "pill_gold"};
    // Entries are numbered from 1 while the array starts at 0: entry 3 takes pills[2], the violet
    // one. Entries 1 and 2 share the cyan pill. A further entry needs both a longer array and a
    // higher loop limit.
    for (int m = 1; m <= 5; ++m) hud.banner->streakDatas.push_back({m, Style::Sprite(pills[m - 1]).frame});

    Engine::GameObject& streakObject = *root.Find("Streak");
    streakObject.AddComponent<Engine::CanvasGroup>().alpha = 0;
    auto& streakClips = streakObject.AddComponent<Engine::ClipPlayer>();
    streakClips.AddClip(Pop("Streak", 1.15f, 0.6f));
    hud.streak = &streakObject.AddComponent<UIStreakText>();
    // The streak text is handed the banner, so the banner has to be created before this line.
    // `scoring` is moved from here and must not be used further down.
    hud.streak->Setup(*streakObject.GetComponent<Engine::Label>(), &streakClips, hud.banner, run, std::move(scoring));

    hud.handGroup = root.Find("HandHint");
    hud.handSingle = root.Find("HandHint/Single");
    hud.handDual = root.Find("HandHint/Dual");
    // Just the single hand is kept in the struct; the dual hands run by themselves once their
    // group is enabled.
    hud.hand = &Swing(*hud.handSingle, -220, 220, false);
    // The two hands swing apart and together, as the two figures are dragged.
    Swing(*root.Find("HandHint/Dual/Left"), -110, 110, true);
    // Not reversed, this hand starts at -110, the end nearest the middle of the screen, while the
    // reversed left hand starts at 110, its own inner end. Both therefore move outwards first and
    // mirror each other. Giving them the same direction would make them swing side by side.
    Swing(*root.Find("HandHint/Dual/Right"), -110, 110, false);
    return hud;
}

}  // namespace Cadenzo
