/*
 * Runs one guiding step as a coroutine that lifts the targets, awaits the entry, waits for the
 * completion flag, awaits the exit and hides.
 */
#include "kit/guide/ftue_guiding_perform.h"

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "kit/guide/ftue_guiding_target.h"

#include <algorithm>

namespace GameKit::FTUE {

Engine::Task<> FTUEGuidingPerform::Perform() {
    GetGameObject().SetActive(true);
    _cachedTargetSet = FTUEGuidingTarget::FindAll(_targetId);
    for (auto& target : _cachedTargetSet)
        if (target) target->ShowFTUEGuiding();

    co_await Guiding();
    // Completing the step while Guiding still runs is not lost, since the flag is then already
    // true when this wait begins.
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
    // Lowered again so that the next Perform waits for its own completion.
    _isGuidingComplete = false;
}

std::vector<FTUEGuidingTarget*> FTUEGuidingPerform::CachedTargets() const {
    std::vector<FTUEGuidingTarget*> out;
    for (auto& target : _cachedTargetSet)
        if (target) out.push_back(target.Get());
    return out;
}

}  // namespace GameKit::FTUE
