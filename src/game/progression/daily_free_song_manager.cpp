/*
 * Loads the daily free song table and answers lookups in it by day or by song. BeforeLoad takes
 * the list settings from the remote configuration, Url gives the table's address, and ParseRows
 * turns the sheet into the rows that the lookups scan.
 */
#include "game/progression/daily_free_song_manager.h"

#include "game/config/firebase_config.h"
#include "kit/tables/sheet_date.h"

namespace Cadenzo {

void DailyFreeSongManager::BeforeLoad() {
    _instance = Engine::Handle<DailyFreeSongManager>(this);
    // Without a configuration the members keep their defaults, 3 and 10.
    if (const FirebaseConfig* config = FirebaseConfig::Instance()) {
        _dailyFSOrder = config->Data().DailyFreeSongConfig.dailyFSOrder;
        _dailyFSTop = config->Data().DailyFreeSongConfig.dailyFSTop;
    }
}

std::string DailyFreeSongManager::Url() const {
    const FirebaseConfig* config = FirebaseConfig::Instance();
    return config ? config->Data().DailyFreeSongConfigUrl : std::string();
}

// The pointer leads into the row vector, which Parse replaces, so it must not be kept across a
// load.
const DailyFreeSongItemData* DailyFreeSongManager::GetSongByDate(Engine::DateTime localTime) const {
    for (const DailyFreeSongItemData& row : _dailyFreeSongs)
        if (row.DateActive.Date() == localTime.Date()) return &row;
    return nullptr;
}

const DailyFreeSongItemData* DailyFreeSongManager::GetSongById(std::string_view songId) const {
    for (const DailyFreeSongItemData& row : _dailyFreeSongs)
        if (row.SongId == songId) return &row;
    return nullptr;
}

std::vector<DailyFreeSongItemData> DailyFreeSongManager::ParseRows(const GameKit::KeyedTable& table) {
    std::vector<DailyFreeSongItemData> rows;
    for (const auto& line : table.Rows()) {
        const auto date = GameKit::ReadSheetDate(line["dateactive"]);
        const std::string_view songId = line["songid"];
        // A row without a readable date or a song id is dropped; the thumbnail may be empty. Sheet
        // order is kept, and with duplicates the lookups return the earlier row.
        if (!date || songId.empty()) continue;
        rows.push_back({date->Date(), std::string(songId), std::string(line["thumbnail"])});
    }
    return rows;
}

}  // namespace Cadenzo
