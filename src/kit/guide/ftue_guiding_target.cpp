#include "kit/guide/ftue_guiding_target.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"

namespace GameKit::FTUE {

namespace {
Engine::Canvas* LiveCanvas(Engine::GameObject& object) {
    for (auto& c : object.Components())
        if (auto* canvas = dynamic_cast<Engine::Canvas*>(c.get()); canvas && !canvas->IsDestroyed()) return canvas;
    return nullptr;
}
}  // namespace

void FTUEGuidingTarget::ShowFTUEGuiding() {
    Engine::Canvas* canvas = LiveCanvas(GetGameObject());
    if (!canvas) canvas = &GetGameObject().AddComponent<Engine::Canvas>();
    // A nested canvas draws on its own, with its own layer and order: that is the override.
    canvas->SetSortingLayer(guiScreenSortingLayer);
    canvas->SetSortingOrder(kGuidingSortingOrder);
}

void FTUEGuidingTarget::HideFTUEGuidingTarget() {
    if (Engine::Canvas* canvas = LiveCanvas(GetGameObject())) Engine::Destroy(canvas);
}

}  // namespace GameKit::FTUE
