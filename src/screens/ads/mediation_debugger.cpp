/*
 * Joins the report lines into one label and uses a shared handle to keep a single debugger
 * current.
 */
#include "screens/ads/mediation_debugger.h"

#include "engine/scene/game_object.h"
#include "engine/ui/label.h"

namespace Cadenzo {

MediationDebugger& MediationDebugger::Open(Engine::GameObject& parent, const std::vector<std::string>& lines) {
    // Must run before _current is overwritten below, or the earlier screen could no longer be
    // found.
    if (MediationDebugger* shown = _current.Get()) Engine::Destroy(&shown->GetGameObject());
    MediationDebugger& debugger = BuildMediationDebugger(parent);
    std::string text;
    // Lines "a" and "b" become "a\nb", with no trailing break.
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    if (debugger.report) debugger.report->SetText(text);
    _current = Engine::Handle<MediationDebugger>(&debugger);
    return debugger;
}

void MediationDebugger::OnCloseClick() { Engine::Destroy(&GetGameObject()); }

}  // namespace Cadenzo
