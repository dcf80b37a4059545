/*
 * Finds guiding targets by id and raises them above other UI through a canvas on their own object.
 * FindAll searches the persistent scene and the loaded ones, while showing and hiding a target
 * both go through LiveCanvas to reach the canvas concerned.
 */
#include "kit/guide/ftue_guiding_target.h"

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

#include <algorithm>

namespace GameKit::FTUE {

namespace {
void CollectTargets(Engine::Scene& scene, std::vector<FTUEGuidingTarget*>& out) {
    for (auto& root : scene.Roots()) root->GetComponentsInChildren<FTUEGuidingTarget>(out, false);
}

// Skips a canvas that is destroyed but still listed among the components, so showing a target
// right after hiding it adds a new canvas instead of reusing the dying one.
Engine::Canvas* LiveCanvas(Engine::GameObject& object) {
    for (auto& c : object.Components())
        if (auto* canvas = dynamic_cast<Engine::Canvas*>(c.get()); canvas && !canvas->IsDestroyed()) return canvas;
    return nullptr;
}
}  // namespace

std::vector<Engine::Handle<FTUEGuidingTarget>> FTUEGuidingTarget::FindAll(std::string_view targetId) {
    std::vector<FTUEGuidingTarget*> found;
    if (auto* scenes = Engine::SceneManager::Current()) {
        CollectTargets(scenes->Persistent(), found);
        for (Engine::Scene* scene : scenes->LoadedScenes()) CollectTargets(*scene, found);
    }
    std::vector<Engine::Handle<FTUEGuidingTarget>> out;
    for (FTUEGuidingTarget* target : found) {
        Engine::Handle<FTUEGuidingTarget> handle(target);
        // The handle comparison keeps a target single even if two of the searches above reach it.
        if (target->TargetId == targetId && std::find(out.begin(), out.end(), handle) == out.end())
            out.push_back(handle);
    }
    return out;
}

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
