/*
 * Builds the node trees of the two guide popups from one shared panel and one shared screen
 * builder. Each public builder supplies its view class, target id, icon, colour, title and text
 * node. The panel handle is bound during the build, while the target id is written to the finished
 * view, where the show code later reads it.
 */
#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "game/navigation/guiding_target_id.h"
#include "game/style/widgets.h"
#include "kit/layout/node.h"
#include "screens/progression/ui_guiding_popup.h"
#include "screens/progression/ui_text_guiding_duet.h"

namespace Cadenzo {

using GameKit::Layout::Anchor;
using GameKit::Layout::Node;
namespace Layout = GameKit::Layout;

namespace {
/// The guide's panel: an icon, a title, the explanation and the OK button; it pops in from its centre.
Node Explanation(std::string name, std::string text) {
    return Style::Paragraph(std::move(name), std::move(text),
                            Style::Body().Colored(Style::Dim).Aligned(Engine::Alignment::MiddleCenter));
}
Node Explanation(std::string text) { return Explanation("Text", std::move(text)); }

// Accepts a ready text node and places it itself, so a caller may pass a single paragraph or a
// group of nodes. The text box runs from 370 to 590 below the panel's top. The button, 120 high
// and 70 above the bottom of an 820 panel, starts at 630, which leaves a gap of 40.
template <class View>
Node GuidePanel(const std::string& icon, Engine::Color tint, std::string title, Node text) {
    return Style::Card("Panel", Style::Panel, 40)
        .Size(880, 820)
        .Offset(0, -120)
        .Children({
            Style::Art("Glow", "glow", tint.WithAlpha(0.25f)).Size(520, 520).Top(-110),
            Style::Icon("Icon", icon, 150, tint).Top(70),
            Style::Label("Title", std::move(title), Style::Title()).Top(250).Size(780, 100),
            std::move(text.Top(370).Size(740, 220)),
            Style::PillButton("Ok", "OK", Style::Accent::Cyan, 420, 120).Bottom(70).OnClick(&View::OnOkBtnClick),
        })
        .Bind(&View::_popUpGuideTransform);
}

template <class View>
Toolkit::UIView::UIView* BuildGuide(Engine::GameObject& root, const char* name, std::string targetId, Node panel) {
    // The backdrop and the OK button share one handler, so a tap outside the panel also goes
    // through the full hide sequence.
    auto& view = Layout::Screen<View>(name)
                     .Children({Style::ClosingBackdrop(&View::OnOkBtnClick, 0.7f), std::move(panel)})
                     .template BuildViewInto<View>(root);
    view._targetId = std::move(targetId);
    return &view;
}
}  // namespace

Toolkit::UIView::UIView* BuildUIGuidingStar(Engine::GameObject& root) {
    return BuildGuide<UIGuidingStar>(
        root, "UIGuidingStar", GuidingTargetId::GuidingStar,
        GuidePanel<UIGuidingStar>("icon_star", Style::Gold, "Collect stars",
                                  Explanation("Every song gives up to three stars.\nStars raise your level, and each "
                                              "level unlocks rewards and new ways to play.")));
}

Toolkit::UIView::UIView* BuildUIGuidingDuetMode(Engine::GameObject& root) {
    return BuildGuide<UIGuidingDuetMode>(
        root, "UIGuidingDuetMode", GuidingTargetId::GuidingDuetMode,
        GuidePanel<UIGuidingDuetMode>(
            "icon_hand", Style::Pink, "Duet mode is locked",
            Node("Text").Children({
                Explanation("Lead", "Play with both hands at once!").Top(0).Size(740, 70),
                // The line leaves room after the star count for the star icon.
                Style::Label("Unlock", "Collect stars         &\nUpgrade your level",
                             Style::Body().Aligned(Engine::Alignment::MiddleCenter))
                    .Top(80)
                    .Size(740, 130)
                    .With<UITextGuidingDuet>()
                    .AfterBuild([](Engine::GameObject& o, const GameKit::Layout::BuildContext&) {
                        // The label and this component sit on the same object, so they can only be
                        // connected once that object has been built.
                        auto* line = o.GetComponent<UITextGuidingDuet>();
                        line->_text = Engine::Handle<Engine::Label>(o.GetComponent<Engine::Label>());
                    })
                    .Child(Style::Icon("Star", "star_gold", 48, Engine::Color::White()).Offset(72, 30)),
            })));
}

}  // namespace Cadenzo
