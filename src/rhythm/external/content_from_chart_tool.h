#pragma once

#include "rhythm/external/note_data.h"

#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace RhythmTile::ExternalModule {

/// A chart that cannot be read; the message says why.
class ChartReadError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Lanes of the chart's "block": play lanes up to MAIN_LANE_COUNT, then the effect lanes.
struct ChartLanes {
    static constexpr int MAIN_LANE_COUNT = 5;
    static constexpr int FRAME_LIGHT_LANE = 6;
    static constexpr int FRAME_LIGHT_LANE_DUET = 7;
    static constexpr int MOVING_SQUARE_LANE = 8;
    static constexpr int SQUARE_FLASH_LANE = 9;
    static constexpr int FLASH_LIGHT_LANE = 10;
    static constexpr int CORNER_LIGHT_LEFT_LANE = 11;
    static constexpr int CORNER_LIGHT_RIGHT_LANE = 12;
    static constexpr bool IsPlayLane(int block) { return block >= 0 && block <= MAIN_LANE_COUNT; }
};

/// Reads song charts: a JSON object {"BPM": int, "notes": [{"timeAppear", "param", "block", "notes": [...]}]}.
class ContentFromChartTool final {
public:
    /// Grace at the end of a long note for its last beat bonus, s.
    static constexpr float BEAT_ACCEPT_OFFSET = -0.02f;
    /// Beat bonuses of one long note at most (a chart with an absurd duration stays bounded).
    static constexpr int kMaxBonusTimes = 1 << 16;

    /// The notes of a chart (UTF-8) in chart order and its BPM. A text that is not a chart, or one without a single
    /// note on a play lane, fails with ChartReadError.
    static std::vector<std::shared_ptr<NoteData>> GetOriginNotes(std::string_view bytes, int& bpm);
    /// One bonus time on every full beat after `start` up to `start + duration` (with the grace); none when the
    /// BPM is not positive.
    static void AddBeatBonusTimes(NoteData& note, int bpm);
};

}  // namespace RhythmTile::ExternalModule
