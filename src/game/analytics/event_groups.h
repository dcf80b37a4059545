#pragma once

#include "sdk/analytics/parameters.h"

#include <cstdint>
#include <string>

namespace Cadenzo {

/// The values the song events share about the song and where its play came from (texts as sent; "NULL" when not
/// set).
struct SongGroup {
    std::string songId = "NULL";
    std::string songName = "NULL";
    /// "normal", "hard" or "extreme".
    std::string songDifficulty = "NULL";
    std::string theme = "NULL";
    /// "Single" or "Duet".
    std::string songMode = "NULL";
    std::string songPlayType = "NULL";
    /// 1-based list position in decimal, "NULL" when the play did not come from a list.
    std::string songOrder = "NULL";
    std::string songUnlockType = "NULL";
    std::string location = "NULL";
    /// "online" or "offline".
    std::string connection = "NULL";

    /// The integer form of the order: -1 when it is not a number.
    std::int32_t SongOrderNumber() const;
};

/// The player's standing.
struct WalletGroup {
    std::int32_t userLevel = 0;
    std::int32_t totalStars = 0;
    std::int32_t coinBalance = 0;
    std::int32_t skipitBalance = 0;

    void AddTo(Sdk::Parameters& parameters) const;
};

/// How far the run got.
struct RunGroup {
    std::int32_t songStage = 0;
    /// Rounded half away from zero.
    std::int32_t songScore = 0;
    std::int32_t stars = 0;
    /// Seconds of the song clock (it starts at -3).
    float songPlaytime = 0;
    /// Song clock over the clip's length.
    float songProgress = 0;

    void AddTo(Sdk::Parameters& parameters) const;
};

/// The funnel events' miss values.
struct MissGroup {
    std::int32_t songStage = 0;
    std::int32_t songScore = 0;
    float songPlaytime = 0;
    std::int32_t songLastNote = -1;
    /// Chart time in seconds of the note concerned.
    float songPlaytimeMidi = 0;

    void AddTo(Sdk::Parameters& parameters) const;
};

/// The profile's play counts.
struct CountGroup {
    std::int32_t songCount = 0;
    std::int32_t songUniqueCount = 0;

    void AddTo(Sdk::Parameters& parameters) const;
};

}  // namespace Cadenzo
