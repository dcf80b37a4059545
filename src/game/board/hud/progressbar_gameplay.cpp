/*
 * Turns star points into a fill step per section and adds one step at each progress call. Init
 * empties the bar and the steps, so it goes before SetProgressMap, which appends.
 */
#include "game/board/hud/progressbar_gameplay.h"

#include "engine/core/log.h"
#include "engine/ui/image.h"

#include <algorithm>

namespace Cadenzo {

void ProgressbarGameplay::Init() {
    if (_fill) _fill->fillAmount = 0;
    currentPoint = 0;
    steps.clear();
    ReachStarPoint(0);
}

void ProgressbarGameplay::SetProgressMap(int, const std::vector<int>& points) {
    if (_stars.empty()) return;
    // Each section gets an equal share of the bar: with 3 stars and points 10, 30 and 60, the
    // steps are 1/30, 1/60 and 1/90.
    const float section = 1.f / static_cast<float>(_stars.size());
    int prev = 0;
    for (int p : points) {
        // Two points at the same index would make an endless step: that section fills at once.
        const int span = p - prev;
        steps.push_back({p, span > 0 ? section / static_cast<float>(span) : section});
        prev = p;
    }
}

void ProgressbarGameplay::UpdateProgress(int index) {
    if (!_fill) {
        Engine::Log::Error("ProgressbarGameplay fill image is null!");
        return;
    }
    // The search relies on ascending points; an index past the last one leaves the fill unchanged.
    auto it = std::find_if(steps.begin(), steps.end(), [&](const StepFill& s) { return s.endIndex >= index; });
    if (it == steps.end()) return;
    _fill->fillAmount = std::clamp(_fill->fillAmount + it->stepVal, 0.f, 1.f);
}

void ProgressbarGameplay::ReachStarPoint(int starLevel) {
    for (std::size_t i = 0; i < _stars.size(); ++i)
        if (_stars[i]) _stars[i]->SetActiveToggle(static_cast<int>(i) < starLevel, false);
}

}  // namespace Cadenzo
