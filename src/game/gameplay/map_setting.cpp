#include "game/gameplay/map_setting.h"

namespace Cadenzo {

std::vector<float> MapSetting::GetLanes() const {
    std::vector<float> lanes;
    if (_laneNumber <= 0) return lanes;
    const float left = LeftAnchor();
    const float right = RightAnchor();
    // One lane has no spacing: it sits in the middle rather than dividing by zero.
    if (_laneNumber == 1) return {(left + right) / 2};
    lanes.reserve(static_cast<std::size_t>(_laneNumber));
    for (int i = 0; i < _laneNumber; ++i)
        lanes.push_back(left + (right - left) * static_cast<float>(i) / static_cast<float>(_laneNumber - 1));
    return lanes;
}

}  // namespace Cadenzo
