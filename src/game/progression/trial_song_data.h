#pragma once

#include "engine/core/enum_names.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Cadenzo {

enum class TrialSongDifficulty : int { Normal = 0, Hard = 1, Extreme = 2 };

/// One score tier of a trial offer: scores up to `ScoreTier` are offered `TrialSong`.
struct TrialRewardSongData {
    int ScoreTier = 0;
    int TrialSong = 0;
};

/// One row of the trial table: after which songs, at which count of first starts, which song each tier offers.
struct TrialSongData {
    std::string Id;
    int SongStart = 0;
    /// Empty: any song of `SongDifficulty`.
    std::vector<int> SongPlayId;
    TrialSongDifficulty SongDifficulty = TrialSongDifficulty::Normal;
    /// Lowest bracket first.
    std::vector<TrialRewardSongData> RewardSongTrial;
};

}  // namespace Cadenzo

template <>
struct Engine::EnumNames<Cadenzo::TrialSongDifficulty> {
    static constexpr std::pair<Cadenzo::TrialSongDifficulty, std::string_view> values[] = {
        {Cadenzo::TrialSongDifficulty::Normal, "Normal"},
        {Cadenzo::TrialSongDifficulty::Hard, "Hard"},
        {Cadenzo::TrialSongDifficulty::Extreme, "Extreme"}};
};
