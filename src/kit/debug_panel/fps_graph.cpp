/*
 * Records unscaled frame times in a ring of up to 120 frames and, at most every half second,
 * writes their average rate and the slowest frame to the label.
 */
#include "kit/debug_panel/fps_graph.h"

#include "engine/scene/time.h"
#include "engine/ui/label.h"

#include <fmt/format.h>
#include <algorithm>

namespace GameKit::GM {

void FpsGraph::OnEnable() {
    _count = 0;
    _next = 0;
    _sinceRefresh = 0;
}

float FpsGraph::AverageFps() const {
    float total = 0;
    for (int i = 0; i < _count; ++i) total += _times[static_cast<std::size_t>(i)];
    // Frames over total time, not a mean of rates: 10 ms and 30 ms give 2 / 0.04 = 50 FPS.
    return total > 0 ? static_cast<float>(_count) / total : 0.f;
}

void FpsGraph::Update() {
    const float dt = Engine::Time::UnscaledDeltaTime();
    if (dt <= 0) return;
    _times[static_cast<std::size_t>(_next)] = dt;
    _next = (_next + 1) % kFrames;
    _count = std::min(_count + 1, kFrames);
    _sinceRefresh += dt;
    if (_sinceRefresh < 0.5f || !text) return;
    _sinceRefresh = 0;
    const float slowest = *std::max_element(_times.begin(), _times.begin() + _count);
    text->SetText(fmt::format("{:.0f} FPS  ({:.1f} ms max)", AverageFps(), slowest * 1000.f));
}

}  // namespace GameKit::GM
