#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace Engine {
class Image;
}

namespace Cadenzo {

/// A star of a progress bar that can be switched on and off (the star toggle of the session screens).
class IStarToggle {
public:
    virtual ~IStarToggle() = default;
    virtual void SetActiveToggle(bool on, bool force) = 0;
};

/// A star progress bar: a fill that advances by sections between star points, and the stars reached so far.
class ProgressbarGameplay final : public Engine::Component {
public:
    struct StepFill {
        int endIndex = 0;
        float stepVal = 0;
    };

    void Setup(Engine::Image* fill, std::vector<IStarToggle*> stars) {
        _fill = fill;
        _stars = std::move(stars);
    }
    void Init();
    /// One section per star; each point ends a section. `total` is not used.
    void SetProgressMap(int total, const std::vector<int>& points);
    /// The first section ending at or after `index` adds its step to the fill.
    void UpdateProgress(int index);
    void ReachStarPoint(int starLevel);
    void ReachStarPoint() { ReachStarPoint(++currentPoint); }

    const std::vector<StepFill>& Steps() const { return steps; }
    int currentPoint = 0;

private:
    Engine::Image* _fill = nullptr;
    std::vector<IStarToggle*> _stars;
    std::vector<StepFill> steps;
};

}  // namespace Cadenzo
