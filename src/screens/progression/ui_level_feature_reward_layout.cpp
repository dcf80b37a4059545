/*
 * Builds the level-up popup: a full-screen button behind a stack of hidden step objects, one for
 * each kind of guiding step. The tree is declared first, and the steps are connected to their
 * labels, pictures and moving parts afterwards by path, because those objects exist only once the
 * build has run. Node names therefore act as keys: renaming one means changing its path in the
 * second half too. Finally the steps are put in the view's list, where the popup looks them up by
 * class.
 */
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/skeleton_graphic.h"
#include "game/style/widgets.h"
#include "kit/layout/node.h"
#include "kit/skeleton_viewer/spine_graphic_viewer.h"
#include "screens/progression/level_guiding_steps.h"
#include "screens/progression/ui_level_feature_reward.h"

namespace Cadenzo {

using GameKit::Layout::Anchor;
using GameKit::Layout::Node;
namespace Layout = GameKit::Layout;

namespace {
/// A step's object: fills the popup, inactive between uses, and carries the step component.
template <class Step>
Node StepNode(std::string name, std::string targetId, std::initializer_list<Node> parts) {
    // The target id is moved into the setup callback, which writes it to the step when the
    // component is added. This is the id that the popup later reports to its listener.
    return Node(std::move(name))
        .Fill()
        .Hidden()
        .With<Step>([targetId = std::move(targetId)](Step& step) { step.SetTargetId(targetId); })
        .Children(parts);
}

/// A big icon over a big number, the reward itself.
Node Amount(std::string name, const std::string& icon, Engine::Color tint) {
    // The "coin" picture is drawn in white, so it keeps its own colours, while another icon such
    // as "icon_ticket" takes the tint. The glow uses the tint in both cases. The "0" is a
    // placeholder in the label that the step is given further down.
    return Node(std::move(name))
        .Size(700, 420)
        .Offset(0, 120)
        .Children({
            Style::Art("Glow", "glow", tint.WithAlpha(0.3f)).Size(620, 620).Offset(0, 60),
            Style::Icon("Icon", icon, 220, icon == "coin" ? Engine::Color::White() : tint).Top(0),
            Style::Label("Amount", "0", Style::Display().Sized(120)).Bottom(0).Size(700, 150),
        });
}

Node Caption(std::string name, std::string text, const Style::TextStyle& style, float y) {
    return Style::Label(std::move(name), std::move(text), style).Size(900, 110).Offset(0, y);
}

// The result is dereferenced without a test, so the path must name an existing node that carries
// exactly this step class.
template <class Step>
Step& StepAt(Engine::GameObject& root, const std::string& path) {
    return *root.Find(path)->GetComponent<Step>();
}

// Stores the object together with the horizontal position it has right after the build, so call it
// before anything moves the part. The path must exist. The parts used below are laid out with a
// horizontal offset of 0.
SlideGuidingStep::Part PartAt(Engine::GameObject& root, const std::string& path) {
    Engine::GameObject* object = root.Find(path);
    return {Engine::Handle<Engine::GameObject>(*object), object->GetTransform().EnsureRect().anchoredPosition.x};
}

// Passes true so that inactive objects are searched too: the step objects are built hidden, and so
// is the skin's "Figure".
template <class C>
Engine::Handle<C> At(Engine::GameObject& root, const std::string& path) {
    return Engine::Handle<C>(root.Find(path)->GetComponentInChildren<C>(true));
}
}  // namespace

Toolkit::UIView::UIView* BuildUILevelFeatureReward(Engine::GameObject& root) {
    // Both styles are constants, so a call such as title.Sized(76) yields a changed copy and the
    // captions stay at 64.
    const Style::TextStyle title = Style::Title().Sized(64);
    const Style::TextStyle subtitle = Style::Body().Colored(Style::Dim).Aligned(Engine::Alignment::MiddleCenter);
    auto& view =
        Layout::Screen<UILevelFeatureReward>("UILevelFeatureReward")
            .Children({
                // The whole card is the button that goes on; it carries the hint so that it reads as it says.
                Style::Backdrop(0.9f)
                    .With<Engine::Button>()
                    .Bind(&UILevelFeatureReward::_button)
                    .Child(Style::Label("Hint", "Tap to continue", Style::Caption()).Bottom(220).Size(700, 70)),
                Style::Art("Glow", "glow", Style::Violet.WithAlpha(0.3f)).Size(1500, 1500).Offset(0, 120),
                Node("Steps").Fill().Children({
                    StepNode<UpgradeLevelFTUE>("Level", "UpgradeLevel",
                                               {Node("Text").Size(900, 600).Offset(0, 60).Children({
                                                   Style::Icon("Star", "star_gold", 300, Engine::Color::White()).Top(0),
                                                   Style::Label("Label", "", title.Sized(76)).Bottom(0).Size(900, 240),
                                               })}),
                    StepNode<RewardLevelFTUE>(
                        "Coins", "RewardCoin",
                        {Amount("CoinRoot", "coin", Style::Gold), Caption("TitleRoot", "Coins for you!", title, -220)}),
                    StepNode<RewardSkinFTUE>(
                        "Skin", "RewardSkin",
                        {Node("SkinRoot")
                             .Size(520, 520)
                             .Offset(0, 160)
                             .Children({
                                 Style::Art("Glow", "glow", Style::Cyan.WithAlpha(0.3f)).Size(700, 700),
                                 Node("Image").Fill().With<Engine::Image>([](Engine::Image& i) {
                                     // The skin picture fills a square of 520 by 520; keeping the
                                     // aspect prevents a picture of another shape from being
                                     // stretched.
                                     i.preserveAspect = true;
                                     // The picture lies in front of the full-screen button, so it
                                     // must let taps through or a tap on the skin would not move
                                     // the chain on.
                                     i.raycastTarget = false;
                                 }),
                                 Node("Figure")
                                     .Fill()
                                     .Hidden()
                                     .With<Engine::SkeletonGraphic>()
                                     .With<Toolkit::SpinePreviewer::SpineGraphicViewer>(),
                             }),
                         Caption("TitleRoot", "A new skin!", title, -200),
                         Caption("SubtitleRoot", "Wear it from your collection", subtitle, -300)}),
                    StepNode<RewardSkipitFTUE>(
                        "Skipit", "RewardSkipit",
                        {Amount("SkipitRoot", "icon_ticket", Style::Cyan),
                         Caption("TitleRoot", "Skip-it tickets", title, -220),
                         Caption("SubtitleRoot", "Unlock a song without a video", subtitle, -320)}),
                    StepNode<FeatureLevelFTUE>(
                        UILevelFeatureReward::FEATURE_TARGET_ID, UILevelFeatureReward::FEATURE_TARGET_ID,
                        {Node("Text").Size(900, 640).Offset(0, 60).Children({
                            Style::Icon("Left", "icon_hand", 200, Style::Cyan).Top(40).Offset(-120, -40).Rotation(12),
                            Style::Icon("Right", "icon_hand", 200, Style::Pink).Top(40).Offset(120, -40).Rotation(-12),
                            Style::Label("Label", "", title.Sized(72)).Bottom(0).Size(900, 240),
                        })}),
                }),
            })
            .BuildViewInto<UILevelFeatureReward>(root);

    // The paths below are relative to this node, so "Level/Text" means the "Text" child of the
    // "Level" step.
    Engine::GameObject& steps = *root.Find("Steps");
    auto& level = StepAt<UpgradeLevelFTUE>(steps, "Level");
    level._levelText = At<Engine::Label>(steps, "Level/Text/Label");
    // The star and the label share the "Text" node, so they count as one part and move together.
    // The coin step lists its amount and its title as two separate parts.
    level._parts = {PartAt(steps, "Level/Text")};
    auto& coins = StepAt<RewardLevelFTUE>(steps, "Coins");
    coins._textCoinReward = At<Engine::Label>(steps, "Coins/CoinRoot/Amount");
    coins._parts = {PartAt(steps, "Coins/CoinRoot"), PartAt(steps, "Coins/TitleRoot")};
    auto& skin = StepAt<RewardSkinFTUE>(steps, "Skin");
    skin._skinImage = At<Engine::Image>(steps, "Skin/SkinRoot/Image");
    skin._skinSpineGraphic = At<Toolkit::SpinePreviewer::SpineGraphicViewer>(steps, "Skin/SkinRoot/Figure");
    // The picture and the figure are both children of "SkinRoot", so moving that one part carries
    // whichever of them is visible.
    skin._parts = {PartAt(steps, "Skin/SkinRoot"), PartAt(steps, "Skin/TitleRoot"), PartAt(steps, "Skin/SubtitleRoot")};
    auto& skipit = StepAt<RewardSkipitFTUE>(steps, "Skipit");
    skipit._textSkipitReward = At<Engine::Label>(steps, "Skipit/SkipitRoot/Amount");
    skipit._parts = {PartAt(steps, "Skipit/SkipitRoot"), PartAt(steps, "Skipit/TitleRoot"),
                     PartAt(steps, "Skipit/SubtitleRoot")};
    auto& feature = StepAt<FeatureLevelFTUE>(steps, UILevelFeatureReward::FEATURE_TARGET_ID);
    // The object's name and this path come from the same constant, so a changed target id keeps
    // them in agreement.
    feature._textFeature =
        At<Engine::Label>(steps, std::string(UILevelFeatureReward::FEATURE_TARGET_ID) + "/Text/Label");
    feature._parts = {PartAt(steps, std::string(UILevelFeatureReward::FEATURE_TARGET_ID) + "/Text")};

    // A step left out of this list cannot be found by class, and its part of the chain is skipped
    // without an error. The order here does not set the playing order, which Perform decides.
    for (GameKit::FTUE::FTUEGuidingPerform* step :
         std::initializer_list<GameKit::FTUE::FTUEGuidingPerform*>{&level, &coins, &skin, &skipit, &feature})
        view._ftueGuidingPerforms.emplace_back(*step);
    return &view;
}

}  // namespace Cadenzo
