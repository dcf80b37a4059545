#pragma once

#include "engine/core/life.h"
#include "engine/scene/component.h"

#include <array>

namespace Engine {
class Label;
}

namespace GameKit::GM {

/// An on-screen frame-rate read-out: the average over the last second of unscaled frame times, and the slowest
/// frame of that second, refreshed twice a second.
class FpsGraph final : public Engine::Component {
public:
    Engine::Handle<Engine::Label> text;

    /// Frames per second over the recorded window; 0 before the first frame.
    float AverageFps() const;

protected:
    void OnEnable() override;
    void Update() override;

private:
    static constexpr int kFrames = 120;
    std::array<float, kFrames> _times{};
    int _count = 0;
    int _next = 0;
    float _sinceRefresh = 0;
};

}  // namespace GameKit::GM
