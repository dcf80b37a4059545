/*
 * Builds the calibration screen from a header card and a panel of controls, and connects both to
 * the running calibration. The flow is handed to the module and to the sensitivity widget, while
 * the controller goes to the widget alone. Handles common to any sensitivity control are set
 * inside SensitivityControl, and this code adds the ones that only the calibration widget has.
 */
#include "screens/session/touch_sensitivity_ui_module_layout.h"

#include "game/calibration/touch_sensitive_for_ts_scene.h"
#include "game/calibration/touch_sensitivity_flow.h"
#include "game/calibration/touch_sensitivity_ui_module.h"
#include "game/style/widgets.h"
#include "kit/layout/node.h"
#include "screens/session/sensitivity_control.h"

namespace Cadenzo {

using GameKit::Layout::Anchor;
using GameKit::Layout::BuildContext;
using GameKit::Layout::Node;

TouchSensitivityUIModule& BuildTouchSensitivityUI(Engine::GameObject& parent,
                                                  const std::shared_ptr<TouchSensitivityFlow>& flow,
                                                  const std::weak_ptr<TouchSensitivityController>& controller) {
    // A null flow counts as single mode. The mode is read once, at build time, so a later change
    // in the flow does not alter the widget's setting.
    const bool duet = flow && flow->GetGameMode() == GameMode::Duet;
    // Both mode tags are built at the same spot in the header, and the states declared at the end
    // choose between them.
    return Node("TouchSensitivityUI")
        .Fill()
        .With<TouchSensitivityUIModule>([flow](TouchSensitivityUIModule& m) { m._touchSensitivityFlow = flow; })
        .Children({
            // The tiles come in below the header and go under the panel of controls.
            Style::Card("Header", Style::Panel, 40)
                .At(Anchor::Top)
                .Size(1020, 380)
                .Offset(0, -20)
                .Children({
                    Style::Label("Title", "Find your speed", Style::Title()).Top(50).Size(760, 100),
                    Style::Tag("Single", "SINGLE", Style::Cyan, 180, 52).Top(160),
                    Style::Tag("Duet", "DUET", Style::Pink, 180, 52).Top(160),
                    Style::Paragraph("Hint", "Drag to play. Change the speed until the figure follows your finger.",
                                     Style::Body().Colored(Style::Dim).Aligned(Engine::Alignment::MiddleCenter))
                        .Top(230)
                        .Size(860, 120),
                    Style::CloseButton().OnClick(&TouchSensitivityUIModule::OnClose),
                }),
            Style::Card("Panel", Style::Panel, 40)
                .At(Anchor::Bottom)
                .Size(1020, 540)
                .Offset(0, 24)
                .Children({
                    SensitivityControl<TouchSensitiveForTSScene>().Top(30).Configure<TouchSensitiveForTSScene>(
                        [flow, controller, duet](TouchSensitiveForTSScene& widget) {
                            widget.isDuetSencitive = duet;
                            widget._touchSensitivityFlow = flow;
                            // The controller is passed as a weak pointer, so the screen's build
                            // steps do not keep it alive.
                            widget._touchSensitivityController = controller;
                        }),
                    Style::PillButton("Apply", "APPLY", Style::Accent::Cyan, 520, 130)
                        .Bottom(60)
                        .OnClick(&TouchSensitivityUIModule::ApplyTouchSencitive)
                        .AfterBuild([](Engine::GameObject& o, const BuildContext& ctx) {
                            // Lists the button among the objects the module shows after a delay.
                            ctx.OwnerAs<TouchSensitivityUIModule>()._goDelayShow.emplace_back(o);
                        }),
                }),
        })
        .AfterBuild(
            Style::States({{"Single", {"Header/Single"}}, {"Duet", {"Header/Duet"}}}, &TouchSensitivityUIModule::_vs))
        .AfterBuild([](Engine::GameObject& o, const BuildContext&) {
            // This step belongs to the root node, so the paths start below it. Sensitivity and
            // Glow are names given in SensitivityControl and must change there and here together.
            auto* widget = o.Find("Panel/Sensitivity")->GetComponent<TouchSensitiveForTSScene>();
            widget->_touchSencitiveVFX = Engine::Handle<Engine::GameObject>(*o.Find("Panel/Sensitivity/Glow"));
        })
        .BuildView<TouchSensitivityUIModule>(parent);
}

}  // namespace Cadenzo
