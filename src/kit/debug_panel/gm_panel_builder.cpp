/*
 * Turns the registered operations into controls in the panel's container. DoUIInitMethod takes the
 * operations from GMMethods, sorts them by kind and order, and binds each to a button of its own
 * or to an entry in the one shared command line. CreateControl records the built objects, and
 * ClearControls destroys them from that record. Building only adds, so a rebuild needs
 * ClearControls first.
 */
#include "kit/debug_panel/gm_panel_builder.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"

#include <algorithm>

namespace GameKit::GM {

Engine::GameObject& GMPanelBuilder::Container() const { return contaner ? *contaner : GetGameObject(); }

void GMPanelBuilder::ClearControls() {
    for (auto& object : _gmActionables)
        if (object) Engine::Destroy(object.Get());
    // DoUIInitMethod creates a command line only when this handle is empty, so the next build
    // starts a new one.
    GMCommandActionable::GMCommandParent() = nullptr;
    _gmActionables.clear();
}

void GMPanelBuilder::DoUIInitMethod() {
    // Stored in the member first: the groups hold pointers into this vector, so it must not change
    // while the loop runs.
    _methods = GMMethods();
    std::vector<GMKind> kinds;
    for (const auto& m : _methods)
        if (std::find(kinds.begin(), kinds.end(), m.attributes.kind) == kinds.end()) kinds.push_back(m.attributes.kind);

    for (GMKind kind : kinds) {
        std::vector<const GMMethod*> group;
        for (const auto& m : _methods)
            if (m.attributes.kind == kind) group.push_back(&m);
        std::stable_sort(group.begin(), group.end(), [](const GMMethod* a, const GMMethod* b) {
            return a->attributes.order > b->attributes.order;
        });
        for (const GMMethod* m : group) {
            const std::string label = LableName(m->attributes, m->name);
            if (kind == GMKind::Button) {
                auto* button = CreateControl<ButtonActionable>(label);
                if (!button) {
                    Engine::Log::Error("GMTool2 :: not found prefab for: " + m->attributes.label);
                    continue;
                }
                button->Binding(label, *m);
            } else if (kind == GMKind::Command) {
                auto& parent = GMCommandActionable::GMCommandParent();
                if (!parent) {
                    Engine::Log::Info("Create new ");
                    // The first command creates the line and gives its object its name; later ones
                    // only add entries.
                    parent = Engine::Handle<GMCommandActionable>(CreateControl<GMCommandActionable>(label));
                    if (!parent) {
                        Engine::Log::Error("GMTool2 :: not found prefab for: " + m->attributes.label);
                        continue;
                    }
                } else {
                    Engine::Log::Info(parent->GetGameObject().Name());
                }
                parent->Binding(label, *m);
            } else {
                // Field kinds get no control here, only a log line.
                Engine::Log::Info("GMAttributes not found ::" + m->attributes.ToString());
            }
        }
    }
}

}  // namespace GameKit::GM
