/*
 * Builds the tutorial popup: a title, a square field holding one hidden card per tile kind, a line
 * of text and a button. Each card carries its own canvas, mask and animation, and its parts have
 * fixed names by which the animation finds them. After the field is built, each card is registered
 * as a row of the popup, which later switches cards on by their type. The field also senses the
 * player's gesture and closes the popup through the same method as the button.
 */
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "game/style/widgets.h"
#include "kit/layout/node.h"
#include "screens/session/ui_tutorial_animation.h"
#include "screens/session/ui_tutorial_popup.h"

#include <glm/glm.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace Cadenzo::UITutorialPopup {

using GameKit::Layout::Anchor;
using GameKit::Layout::BuildContext;
using GameKit::Layout::Node;
namespace Layout = GameKit::Layout;

namespace {
/// The tile of a card, shaped like its kind on the board.
Node TileOf(TutorialType type) {
    // Each kind keeps the node name "Tile", because the animation looks the part up by that name
    // and does not start without it.
    switch (type) {
        case TutorialType::Long:
            return Style::Art("Tile", "panel_r24", Style::Cyan).Size(84, 300);
        case TutorialType::ZigZag:
            return Style::Art("Tile", "panel_r24", Style::Green).Size(84, 84);
        case TutorialType::Swipe:
            return Style::Art("Tile", "panel_r24", Style::Gold)
                .Size(96, 96)
                .Child(Style::Icon("Arrow", "icon_swipe_up", 60, Style::Ink));
        default:
            return Style::Art("Tile", "panel_r24", Style::Cyan).Size(84, 84);
    }
}

/// The bends of a curved tile, drawn behind its moving head: enough of them above and below the line that the
/// field stays covered while the animation scrolls them down by two bends.
Node CurvePath() {
    const Engine::Color ribbon = Style::Green.WithAlpha(0.55f);
    constexpr float rise = UITutorialAnimation::kCurveRise, reach = UITutorialAnimation::kCurveReach;
    // A bend crosses 2 * 120 = 240 units while rising 140, so its bar is about 278 long and tilted
    // by about 30 degrees. Both come from the constants the animation also uses, which keeps the
    // drawn curve and the ridden one the same.
    const float length = std::hypot(2 * reach, rise);
    const float slope = glm::degrees(std::atan2(rise, 2 * reach));
    std::vector<Node> bends;
    // Bend k covers the heights from -80 + 140k to -80 + 140(k + 1), so the last one, k = 5, ends
    // at 760. A pass scrolls the path from -70 to -350, which brings that end down to 410, still
    // above the field's upper edge at 300. Without the last bend the curve would stop at 270 and a
    // gap would show at the top.
    for (int k = -1; k <= 5; ++k) {
        // Even bends lean right and odd ones left, the same rule as in CurveX. For k = -1 the
        // remainder is -1, not 0, so it counts as odd.
        const bool rising = k % 2 == 0;
        const float middle = UITutorialAnimation::kCurveCorner + rise * (static_cast<float>(k) + 0.5f);
        bends.push_back(Style::Art("Bend" + std::to_string(k + 1), "bar", ribbon)
                            .Size(length, 22)
                            .Offset(0, middle)
                            .Rotation(rising ? slope : -slope));
    }
    return Node("Path").Fill().Children(std::move(bends));
}

/// One card: lanes, the tile, the figure and the hand that shows the gesture.
Node CardOf(TutorialType type, const char* name) {
    // Cards start hidden, and the popup turns on the one it shows. The lanes at -130 and 130 and
    // the line at -150 repeat positions used by the animation, so both places must change
    // together. Cards of other kinds get an empty "Path" node, since only the curved tile's
    // animation moves one.
    return Node(name)
        .Fill()
        .Hidden()
        .Then([type](Engine::GameObject& o, const BuildContext&) {
            Layout::AddCanvas(o);
            o.AddComponent<Engine::RectMask>();  // the card's own canvas clips its moving parts to the field
            o.AddComponent<UITutorialAnimation>().kind = type;
        })
        .Children({
            Style::Art("LaneL", "bar", Style::Raised).Size(8, 460).Offset(-130, 0),
            Style::Art("LaneM", "bar", Style::Raised).Size(8, 460),
            Style::Art("LaneR", "bar", Style::Raised).Size(8, 460).Offset(130, 0),
            Style::Art("Line", "bar", Style::Violet.WithAlpha(0.6f)).Size(440, 6).Offset(0, -150),
            type == TutorialType::ZigZag ? CurvePath() : Node("Path"),
            TileOf(type),
            Style::Art("Figure", "circle", Style::Pink)
                .Size(96, 96)
                .Child(Style::Art("Face", "circle", Style::Text).Size(60, 60)),
            Style::Icon("Hand", "icon_hand", 120, Style::Text),
        });
}

/// Adds the card's row to the owner, with its line of text.
Node::Step Row(TutorialType type, const char* path, std::string text) {
    // The path must equal the name given to the card, which is looked up among the field's
    // children. This runs as an after-build step because those children have to exist by then,
    // even though the chain lists them later.
    return [type, path, text = std::move(text)](Engine::GameObject& field, const BuildContext& ctx) {
        auto* card = field.Find(path);
        ctx.OwnerAs<UITutorialPopup>()._tutorialDatas.push_back(
            {type, Engine::Handle<UITutorialAnimation>(card->GetComponent<UITutorialAnimation>()), text});
    };
}
}  // namespace

// The field covers 180 to 780 of the card's 1120 units and the text 810 to 930. The button starts
// at 1120 - 60 - 120 = 940, just 10 units below the text, so a taller text box would run into it.
Toolkit::UIView::UIView* BuildUITutorialPopup(Engine::GameObject& root) {
    return &Layout::Screen<UITutorialPopup>("UITutorialPopup")
                .Then(Style::FitsWideScreens())
                .Children({
                    Style::Backdrop(0.8f),
                    Style::Card("Card", Style::Panel, 40)
                        .Size(820, 1120)
                        .Children({
                            Style::Label("Title", "How to play", Style::Title().Sized(64)).Top(60).Size(700, 90),
                            Style::Card("Field", Style::Ink, 40)
                                .Top(180)
                                .Size(600, 600)
                                .With<Engine::RectMask>()
                                .With<UITutorialGesture>()
                                .Bind(&UITutorialPopup::_gesture)
                                .AfterBuild([](Engine::GameObject& field, const BuildContext& ctx) {
                                    // The callback holds a handle instead of a reference, so a
                                    // gesture that arrives after the popup is gone does nothing.
                                    auto& popup = ctx.OwnerAs<UITutorialPopup>();
                                    field.GetComponent<UITutorialGesture>()->onGesture =
                                        [handle = Engine::Handle<UITutorialPopup>(popup)] {
                                            if (auto* p = handle.Get()) p->OnGotItButtonClick();
                                        };
                                })
                                .AfterBuild(Row(TutorialType::Normal, "Normal", "Slide to meet the tiles"))
                                .AfterBuild(Row(TutorialType::Long, "Long", "Hold on under long tiles"))
                                .AfterBuild(Row(TutorialType::ZigZag, "ZigZag", "Follow the curve as it bends"))
                                .AfterBuild(Row(TutorialType::Swipe, "Swipe", "Flick up on arrow tiles"))
                                .Children({
                                    CardOf(TutorialType::Normal, "Normal"),
                                    CardOf(TutorialType::Long, "Long"),
                                    CardOf(TutorialType::ZigZag, "ZigZag"),
                                    CardOf(TutorialType::Swipe, "Swipe"),
                                }),
                            Style::Paragraph("Text", "",
                                             Style::Heading().Sized(48).Aligned(Engine::Alignment::MiddleCenter), 32)
                                .Top(810)
                                .Size(720, 120)
                                .Bind(&UITutorialPopup::_tutorialText),
                            Style::PillButton("GotIt", "GOT IT", Style::Accent::Cyan, 460, 120)
                                .Bottom(60)
                                .OnClick(&UITutorialPopup::OnGotItButtonClick),
                        }),
                })
                .BuildViewInto<UITutorialPopup>(root);
}

}  // namespace Cadenzo::UITutorialPopup
