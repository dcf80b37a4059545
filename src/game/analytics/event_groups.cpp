/*
 * Copies the values of the song events into event parameters: an AddTo call writes its group's
 * fields into the caller's set under fixed key names. RunGroup and MissGroup share the keys
 * song_stage, song_score and song_playtime.
 */
#include "game/analytics/event_groups.h"

#include <charconv>

namespace Cadenzo {

std::int32_t SongGroup::SongOrderNumber() const {
    std::int32_t value = -1;
    const auto [end, error] = std::from_chars(songOrder.data(), songOrder.data() + songOrder.size(), value);
    // The whole text has to be a number that fits 32 bits: "12" gives 12, while "NULL", "12a" and
    // an empty text give -1.
    if (error != std::errc() || end != songOrder.data() + songOrder.size()) return -1;
    return value;
}

void WalletGroup::AddTo(Sdk::Parameters& p) const {
    p.Add("user_level", userLevel);
    p.Add("total_stars", totalStars);
    p.Add("coin_balance", coinBalance);
    p.Add("skipit_balance", skipitBalance);
}

void RunGroup::AddTo(Sdk::Parameters& p) const {
    p.Add("song_stage", songStage);
    p.Add("song_score", songScore);
    p.Add("stars", stars);
    p.Add("song_playtime", songPlaytime);
    p.Add("song_progress", songProgress);
}

void MissGroup::AddTo(Sdk::Parameters& p) const {
    p.Add("song_stage", songStage);
    p.Add("song_score", songScore);
    p.Add("song_playtime", songPlaytime);
    p.Add("song_last_note", songLastNote);
    p.Add("song_playtime_midi", songPlaytimeMidi);
}

void CountGroup::AddTo(Sdk::Parameters& p) const {
    p.Add("song_count", songCount);
    p.Add("song_unique_count", songUniqueCount);
}

}  // namespace Cadenzo
