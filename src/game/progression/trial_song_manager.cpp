/*
 * Turns the downloaded trial table into typed rows and supplies the address it is fetched from. A
 * row is kept when its song-start count parses; its other cells are read leniently. List cells
 * pass through one filter that keeps positive integers, and the two tier lists are then joined by
 * position.
 */
#include "game/progression/trial_song_manager.h"

#include "engine/core/log.h"
#include "game/config/firebase_config.h"

#include <algorithm>

namespace Cadenzo {
namespace {

/// Positive integers of a list; other pieces are dropped.
std::vector<int> PositiveInts(std::string_view text) {
    std::vector<int> values;
    for (const std::string& piece : GameKit::KeyedTable::SplitList(text, ";,|")) {
        const int value = GameKit::KeyedTable::ParseInt(piece).value_or(0);
        if (value > 0) values.push_back(value);
    }
    return values;
}

}  // namespace

std::string TrialSongManager::Url() const {
    const FirebaseConfig* config = FirebaseConfig::Instance();
    return config ? config->Data().TrialSongConfigUrl : std::string();
}

std::vector<TrialSongData> TrialSongManager::ParseRows(const GameKit::KeyedTable& table) {
    std::vector<TrialSongData> rows;
    for (const auto& line : table.Rows()) {
        const auto start = GameKit::KeyedTable::ParseInt(line["songstart"]);
        if (!start) continue;
        TrialSongData row;
        // Ids count accepted rows: if the second of three lines is skipped, the third gets "2".
        row.Id = std::to_string(rows.size() + 1);
        row.SongStart = *start;
        row.SongPlayId = PositiveInts(line["songplayid"]);
        const std::string_view difficulty = line["songdifficulty"];
        // An unknown difficulty only logs; the row stays, with the default Normal.
        if (auto value = Engine::TryParseEnum<TrialSongDifficulty>(difficulty, true))
            row.SongDifficulty = *value;
        else
            Engine::Log::Warning("TrialSongManager: Unknown difficulty " + std::string(difficulty));
        const std::vector<int> tiers = PositiveInts(line["scoretier"]);
        const std::vector<int> songs = PositiveInts(line["trialsong"]);
        // The longer list's tail is ignored: tiers 10;20;30 with songs 5;6 give (10, 5) and (20,
        // 6).
        for (std::size_t i = 0; i < std::min(tiers.size(), songs.size()); ++i)
            row.RewardSongTrial.push_back({tiers[i], songs[i]});
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace Cadenzo
