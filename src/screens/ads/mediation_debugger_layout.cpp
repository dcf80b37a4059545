/*
 * Builds the debugger as a view filling `parent`: a canvas of its own, a backdrop, and a card with
 * a title, a report and a close button. The `Then` step equips the root with the canvas and the
 * `MediationDebugger` component. The report label is bound to that component's `report` and the
 * button to its `OnCloseClick`, so the layout itself holds no behaviour.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "game/style/widgets.h"
#include "kit/layout/node.h"
#include "screens/ads/mediation_debugger.h"

namespace Cadenzo {

using GameKit::Layout::Anchor;
namespace Layout = GameKit::Layout;

namespace {
/// Over the tester's panel (30000), from which it is opened.
constexpr int kDebuggerOrder = 30001;
}  // namespace

MediationDebugger& BuildMediationDebugger(Engine::GameObject& parent) {
    return Layout::Node("MediationDebugger")
        .Fill()
        .Then([](Engine::GameObject& o, const Layout::BuildContext&) {
            Layout::AddCanvas(o);
            // The canvas fetched here is the one added by the line above, so the two steps must
            // keep this order.
            o.GetComponent<Engine::Canvas>()->SetSortingOrder(kDebuggerOrder);
            // The binding, the click handler and `BuildView` below all name this type, so the
            // component belongs on the root.
            o.AddComponent<MediationDebugger>();
        })
        .Children({
            Style::Backdrop(0.9f),
            Style::Card("Card", Style::Panel, 40)
                .Size(960, 760)
                .Children({
                    Style::Label("Title", "MEDIATION DEBUGGER", Style::Heading().Aligned(Engine::Alignment::MiddleLeft))
                        .At(Anchor::TopStretch)
                        .Width(-120)
                        .Height(90)
                        .Offset(0, -40),
                    Style::Label("Report", "", Style::Body().Sized(34).Aligned(Engine::Alignment::UpperLeft))
                        .Fill(60, 180, 60, 150)
                        .Configure<Engine::Label>([](Engine::Label& l) {
                            // Long report lines break at the label's width instead of running out
                            // of the card.
                            l.wrap = true;
                            // Text too tall for the label is cut off, so a long report does not
                            // draw over the close button.
                            l.overflow = Engine::Label::Overflow::Truncate;
                        })
                        .Bind(&MediationDebugger::report),
                    Style::PillButton(MediationDebugger::kCloseButton, "CLOSE", Style::Accent::Cyan, 420, 110)
                        .Bottom(50)
                        .OnClick(&MediationDebugger::OnCloseClick),
                }),
        })
        .BuildView<MediationDebugger>(parent);
}

}  // namespace Cadenzo
