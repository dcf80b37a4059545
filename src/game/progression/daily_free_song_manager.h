#pragma once

#include "game/progression/daily_free_song_item_data.h"
#include "game/progression/remote_table_service.h"

#include <string_view>
#include <vector>

namespace Cadenzo {

/// Start-up service that reads the daily free song table and holds the two list settings of the free song.
class DailyFreeSongManager final : public RemoteTableService {
public:
    static DailyFreeSongManager* Instance() { return _instance.Get(); }

    /// 1-based row of the home list that shows the free song.
    int DailyFSOrder() const { return _dailyFSOrder; }
    /// How many catalogue songs the day's own draw looks at.
    int DailyFSTop() const { return _dailyFSTop; }
    const std::vector<DailyFreeSongItemData>& DailyFreeSongs() const { return _dailyFreeSongs; }

    /// The first row of that local calendar date.
    const DailyFreeSongItemData* GetSongByDate(Engine::DateTime localTime) const;
    const DailyFreeSongItemData* GetSongById(std::string_view songId) const;

    static std::vector<DailyFreeSongItemData> ParseRows(const GameKit::KeyedTable& table);

protected:
    void Awake() override { _instance = Engine::Handle<DailyFreeSongManager>(this); }
    void BeforeLoad() override;
    std::string Url() const override;
    bool GMData::* DebugSwitch() const override { return &GMData::isUseDailyFreeSongDebug; }
    GameKit::HeaderKeyStyle KeyStyle() const override { return GameKit::HeaderKeyStyle::NoBlanks; }
    void Parse(const GameKit::KeyedTable& table) override { _dailyFreeSongs = ParseRows(table); }

private:
    static inline Engine::Handle<DailyFreeSongManager> _instance;
    int _dailyFSOrder = 3;
    int _dailyFSTop = 10;
    std::vector<DailyFreeSongItemData> _dailyFreeSongs;
};

}  // namespace Cadenzo
