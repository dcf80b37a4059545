/*
 * Converts song time to distance along the track and back, and turns lanes and window edges into
 * coordinates on the chosen plane. RhythmCore first has the lanes laid out, then places notes
 * through these conversions. Both walk the speed table from its first segment, so the entries must
 * be sorted by time, and cursors already stored in notes go stale when the table changes until
 * RhythmCore::Reset runs.
 */
#include "rhythm/core/rhythm_config.h"

#include "engine/core/log.h"

#include <algorithm>
#include <limits>

namespace RhythmTile::Core {

// Adds rather than assigns, so an offset already in vec survives: on XZ, (1, 2, 3) with forward 5
// and right -1 becomes (0, 2, 8).
void ApplyPlaneValue(glm::vec3& vec, float forward, float right, Plane plane) {
    switch (plane) {
        case Plane::XZ:
            vec.z += forward;
            vec.x += right;
            break;
        case Plane::XY_Vert:
            vec.y += forward;
            vec.x += right;
            break;
        case Plane::XY_Horz:
            vec.x += forward;
            vec.y += right;
            break;
    }
}

void RhythmConfig::SetupLane() {
    if (useCustomLanePos) return;
    Engine::Log::Info("Configure Lane");
    const float l = coner.LeftWithScaleFactor();
    const float w = (coner.right - coner.left) * coner.ScaleLeftRightFactor();
    const int n = std::max(laneNumber, 0);
    lanePositions.assign(static_cast<std::size_t>(n), 0.f);
    // A single lane goes to the middle; the spacing below would divide by n - 1 = 0.
    if (n == 1) {
        lanePositions[0] = l + w * 0.5f;
        return;
    }
    // The outer lanes sit on the window's edges: left -1, right 1, scale 1 and four lanes give -1,
    // -0.33, 0.33, 1.
    for (int i = 0; i < n; ++i) lanePositions[i] = l + w * static_cast<float>(i) / static_cast<float>(n - 1);
}

// While useCustomLanePos is false, the next SetupLane replaces these positions and keeps only
// their count.
void RhythmConfig::SetupCustomLane(std::vector<float> positions) {
    laneNumber = static_cast<int>(positions.size());
    lanePositions = std::move(positions);
}

// The result has at least one entry, so callers read entry 0 and clamp to size - 1 without a
// check.
const std::vector<Speed>& RhythmConfig::Table() const {
    static const std::vector<Speed> fallback{Speed{0, 1}};
    return speeds.empty() ? fallback : speeds;
}

float RhythmConfig::GetSpeed(int index) const {
    const auto& table = Table();
    index = std::clamp(index, 0, static_cast<int>(table.size()) - 1);
    return table[static_cast<std::size_t>(index)].speed;
}

// Sums the finished segments, then adds the covered part of the current one. With speed 1 from 0 s
// and 2 from 10 s, 12 s gives 10 + 2 * 2 = 14.
float RhythmConfig::TimeToCursorPoint(float t) const {
    const auto& s = Table();
    if (t < s[0].timeAppears) return s[0].speed * t;
    float sum = 0;
    for (std::size_t k = 0; k < s.size(); ++k) {
        const float tk = s[k].timeAppears;
        const float next = k + 1 < s.size() ? s[k + 1].timeAppears : std::numeric_limits<float>::max();
        if (tk > t) continue;
        if (t < next) return sum + (t - tk) * s[k].speed;
        sum += (next - tk) * s[k].speed;
    }
    return sum;
}

// Walks the same segments by distance; a is the distance at which segment k starts. In that table
// 14 lies past the first segment's end at 10, so the answer is 10 + 4 / 2 = 12 s.
float RhythmConfig::CursorToTime(float d) const {
    const auto& s = Table();
    // A segment of speed 0 covers no distance: its time cannot be told from a cursor, so it answers its start.
    auto divide = [](float value, float speed) { return speed != 0 ? value / speed : 0.f; };
    if (d <= s[0].speed * s[0].timeAppears) return divide(d, s[0].speed);
    float a = 0;
    for (std::size_t k = 0; k < s.size(); ++k) {
        if (k + 1 == s.size()) return s[k].timeAppears + divide(d - a, s[k].speed);
        const float e = a + s[k].speed * (s[k + 1].timeAppears - s[k].timeAppears);
        if (d <= e) return s[k].timeAppears + divide(d - a, s[k].speed);
        a = e;
    }
    return 0;
}

int RhythmConfig::IsCursorInsideConer(float cursor) const {
    if (cursor < coner.bottom) return -1;
    if (cursor > coner.top) return 1;
    return 0;
}

// Points from the far edge towards the near one, against the direction in which ApplyPlaneValue
// adds distance.
glm::vec3 RhythmConfig::GetForward() const {
    switch (plane) {
        case Plane::XY_Vert:
            return {0, -1, 0};
        case Plane::XY_Horz:
            return {-1, 0, 0};
        default:
            return {0, 0, -1};
    }
}

glm::vec3 RhythmConfig::GetRight() const { return plane == Plane::XY_Horz ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0); }

glm::vec3 RhythmConfig::Corner(float lateral, float forward) const {
    switch (plane) {
        case Plane::XY_Vert:
            return {lateral, forward, 0};
        case Plane::XY_Horz:
            return {forward, lateral, 0};
        default:
            return {lateral, 0, forward};
    }
}

}  // namespace RhythmTile::Core
