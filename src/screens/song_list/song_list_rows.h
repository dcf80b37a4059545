#pragma once

#include "game/catalogue/song_config.h"
#include "game/gameplay/game_mode.h"
#include "game/navigation/song_list_filter.h"

#include <string>
#include <string_view>
#include <vector>

namespace Cadenzo {

/// One row of a song list: a song, or a separator before the songs of a locked level (or the locked duet songs).
struct SongListRow {
    /// Null for a separator.
    const SongConfig* songConfig = nullptr;
    GameMode gameMode = GameMode::Single;
    /// A song row: its place in its group list. A separator: the position of the song row that follows it.
    int Index = 0;
    /// A separator: the unlock level shown, and whether it stands before the locked duet songs.
    int level = 0;
    bool isDuetLocked = false;

    bool IsSong() const { return songConfig != nullptr; }
};

/// What the list's rules read about the player and the day. The game's own answers come from the profile, the
/// level table, the game rules and the tester's switches (`SongListFacts::Game()`); tests give their own.
class ISongListFacts {
public:
    virtual ~ISongListFacts() = default;
    virtual int PlayerLevel() const = 0;
    virtual bool OwnsSong(std::string_view songId) const = 0;
    virtual int SumStarAndMedal(std::string_view songId, GameMode mode) const = 0;
    virtual int Score(std::string_view songId, GameMode mode) const = 0;
    /// Today's free song, or empty text.
    virtual std::string DailyFreeSongId() const = 0;
    /// The position of today's free song in the list.
    virtual int DailyFreeSongIndex() const = 0;
    /// Single stars plus medals a song needs before its duet opens; 0 when duet is the default mode.
    virtual int DUET_CONDITION_UNLOCK() const = 0;
    /// The tester's unlock-all-songs switch.
    virtual bool UnlockAllSongs() const = 0;
};

/// The game's own facts.
const ISongListFacts& GameSongListFacts();

/// The rules that turn a group of songs into the rows of a list. Pure functions over the rows and the facts.
namespace SongListRules {

/// Row sizes on the 1080 x 1920 canvas.
inline constexpr float kSongRowSize = 260, kDailySongRowSize = 336, kSeparatorRowSize = 136.7f;

/// The group's cache key: the group's name, "_", and the dynamic row's filter text.
std::string FilterGroupToKey(const SongListFilter& filter);
/// The rows whose song name or author holds the keyword literally, ignoring case (also beyond ASCII), in order.
/// An empty keyword answers the rows themselves.
std::vector<SongListRow> FilterSongByKeyword(const std::vector<SongListRow>& rows, std::string_view keyword);
/// Smaller comes first: unlocked or owned songs 0, locked single songs their unlock level, locked duet songs 1.
int GetUnlockedByLevelPriority(const SongListRow& row, const ISongListFacts& facts);
/// Sorts in place by the filter's sort type and direction; `listMode` decides the duet tie-break of the score sort.
void SortByLevelAndSortType(std::vector<SongListRow>& rows, const SongListFilter& filter, GameMode listMode,
                            const ISongListFacts& facts);
/// The sorted rows with separators before the locked levels (single) or the locked duet songs (duet).
std::vector<SongListRow> ApplyMinestoneLevels(const std::vector<SongListRow>& rows, GameMode listMode,
                                              const ISongListFacts& facts);
/// Moves today's free song to its slot in a single list; false (and the order kept) when it is not there or the
/// list is too short.
bool PlaceDailyFreeSong(std::vector<SongListRow>& rows, GameMode listMode, const ISongListFacts& facts);
/// The height of a row.
float RowSize(const SongListRow& row, GameMode listMode, const ISongListFacts& facts);

}  // namespace SongListRules

}  // namespace Cadenzo
