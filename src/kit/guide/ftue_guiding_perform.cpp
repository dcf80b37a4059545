#include "kit/guide/ftue_guiding_perform.h"

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "kit/guide/ftue_guiding_target.h"

#include <algorithm>

namespace GameKit::FTUE {

namespace {
void FindTargets(Engine::Scene& scene, std::vector<FTUEGuidingTarget*>& out) {
    for (auto& root : scene.Roots()) root->GetComponentsInChildren<FTUEGuidingTarget>(out, false);
}
}  // namespace

Engine::Task<> FTUEGuidingPerform::Perform() {
    _cachedTargetSet.clear();
    GetGameObject().SetActive(true);

    std::vector<FTUEGuidingTarget*> found;
    if (auto* scenes = Engine::SceneManager::Current()) {
        FindTargets(scenes->Persistent(), found);
        for (Engine::Scene* scene : scenes->LoadedScenes()) FindTargets(*scene, found);
    }
    for (FTUEGuidingTarget* target : found) {
        if (target->TargetId != _targetId) continue;
        Engine::Handle<FTUEGuidingTarget> handle(target);
        if (std::find(_cachedTargetSet.begin(), _cachedTargetSet.end(), handle) == _cachedTargetSet.end())
            _cachedTargetSet.push_back(handle);
    }
    for (auto& target : _cachedTargetSet)
        if (target) target->ShowFTUEGuiding();

    co_await Guiding();
    co_await Engine::Until([this] { return _isGuidingComplete; });
    co_await AfterGuiding();
    DoHide();
}

void FTUEGuidingPerform::DoCompletePerform() {
    if (OnPerformComplete) OnPerformComplete();
    _isGuidingComplete = true;
}

void FTUEGuidingPerform::DoHide() {
    for (auto& target : _cachedTargetSet)
        if (target) target->HideFTUEGuidingTarget();
    _cachedTargetSet.clear();
    GetGameObject().SetActive(false);
    OnPerformComplete = nullptr;
    _isGuidingComplete = false;
}

std::vector<FTUEGuidingTarget*> FTUEGuidingPerform::CachedTargets() const {
    std::vector<FTUEGuidingTarget*> out;
    for (auto& target : _cachedTargetSet)
        if (target) out.push_back(target.Get());
    return out;
}

}  // namespace GameKit::FTUE
