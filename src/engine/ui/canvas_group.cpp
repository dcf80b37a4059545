/*
 * Folds the enabled groups from an object up to its root into one state, starting from fully
 * opaque with both switches on.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/game_object.h"

namespace Engine {

CanvasGroup::Effective CanvasGroup::Of(const GameObject& object) {
    Effective e;
    for (const GameObject* o = &object; o; o = o->Parent())
        for (auto& c : o->Components())
            if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->Enabled() && !g->IsDestroyed()) {
                // Two nested groups at 0.5 give 0.25.
                e.alpha *= g->alpha;
                e.interactable = e.interactable && g->interactable;
                e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts;
            }
    return e;
}

}  // namespace Engine
