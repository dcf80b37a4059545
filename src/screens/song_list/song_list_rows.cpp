/*
 * Holds the rules that turn a group of songs into list rows: keyword filter, sorting, separators
 * before locked songs, the place of the daily free song and the row heights. They read the
 * player's state only through ISongListFacts, and GameFacts answers it from the game's singletons.
 * The steps build on each other: separators are found by comparing neighbours, so the rows must be
 * sorted first, and the daily song is moved last. A row without a songConfig stands for a
 * separator.
 */
#include "screens/song_list/song_list_rows.h"

#include "engine/core/log.h"
#include "engine/core/string_util.h"
#include "game/catalogue/home_filter_config.h"
#include "game/gm/gm_switch.h"
#include "game/player/user_data_profile.h"
#include "game/progression/daily_free_song_manager.h"
#include "game/progression/game_data.h"
#include "game/progression/level_data.h"
#include "screens/song_list/ui_search_bar.h"

#include <algorithm>
#include <climits>
#include <functional>

namespace Cadenzo {

namespace {

// Nothing is cached here, so each call reflects the profile at that moment. While a singleton is
// missing, the answers fall back to level 0, no owned songs and zero scores, so a list can still
// be built.
class GameFacts final : public ISongListFacts {
public:
    int PlayerLevel() const override {
        if (UserDataProfile::IsInstanceNull() || LevelData::IsInstanceNull()) return 0;
        return LevelData::Instance().StarToLevel(UserDataProfile::Instance().TotalStar());
    }
    bool OwnsSong(std::string_view songId) const override {
        return !UserDataProfile::IsInstanceNull() && UserDataProfile::Instance().HasOwnSong(songId);
    }
    int SumStarAndMedal(std::string_view songId, GameMode mode) const override {
        return UserDataProfile::IsInstanceNull() ? 0 : UserDataProfile::Instance().GetSongSumStarAndMedal(songId, mode);
    }
    int Score(std::string_view songId, GameMode mode) const override {
        return UserDataProfile::IsInstanceNull() ? 0 : UserDataProfile::Instance().GetSongScore(songId, mode);
    }
    std::string DailyFreeSongId() const override {
        if (UserDataProfile::IsInstanceNull()) return {};
        // A missing id becomes empty text, which PlaceDailyFreeSong reads as no free song today.
        return UserDataProfile::Instance().GetDailyFreeSongData().songId.value_or("");
    }
    int DailyFreeSongIndex() const override {
        const DailyFreeSongManager* manager = DailyFreeSongManager::Instance();
        // Turns an order that counts from 1 into an index: order 3 gives 2, and orders 1 and 0
        // both give 0. Without a manager the index is 2.
        return manager ? std::max(0, manager->DailyFSOrder() - 1) : 2;
    }
    int DUET_CONDITION_UNLOCK() const override {
        if (GameData::IsInstanceNull()) return 0;
        const GameData& rules = GameData::Instance();
        // With a condition of 0 the test "sum < condition" fails for any sum of zero or more, so
        // no duet song counts as locked.
        return rules.IsDuetDefault() ? 0 : rules.GameConfig().DualCondition;
    }
    bool UnlockAllSongs() const override { return GmSwitch(&GMData::isUnlockAllSong); }
};

// Compares instead of subtracting, since a - b can overflow for values far apart.
int Compare(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }

/// Missing rows sort last; answers true with `result` set when one of the two is missing.
bool CompareMissing(const SongListRow& x, const SongListRow& y, int& result) {
    // Two missing rows count as equal; the sort needs this for a consistent order.
    if (!x.songConfig) {
        result = y.songConfig ? 1 : 0;
        return true;
    }
    if (!y.songConfig) {
        result = -1;
        return true;
    }
    return false;
}

// The unlock priority is compared first and is not affected by the direction. A descending sort
// therefore still shows open songs (0) before those locked until level 5 (5), and only the names
// within each group are reversed.
int CompareByName(const SongListRow& x, const SongListRow& y, const SongListFilter& filter,
                  const ISongListFacts& facts) {
    int result = 0;
    if (CompareMissing(x, y, result)) return result;
    result = Compare(SongListRules::GetUnlockedByLevelPriority(x, facts),
                     SongListRules::GetUnlockedByLevelPriority(y, facts));
    if (result != 0) return result;
    const std::string a = Engine::CaseFold(x.songConfig->songName), b = Engine::CaseFold(y.songConfig->songName);
    result = a.compare(b);
    // std::string::compare may return any negative or positive number, so it is reduced to -1, 0
    // or 1 before it is negated.
    result = result < 0 ? -1 : (result > 0 ? 1 : 0);
    return filter.isAscending ? result : -result;
}

// The direction applies to the score alone; the unlock priority before it and the tie-breaks after
// it run the same way in both directions.
int CompareByScore(const SongListRow& x, const SongListRow& y, const SongListFilter& filter, GameMode listMode,
                   const ISongListFacts& facts) {
    int result = 0;
    if (CompareMissing(x, y, result)) return result;
    result = Compare(SongListRules::GetUnlockedByLevelPriority(x, facts),
                     SongListRules::GetUnlockedByLevelPriority(y, facts));
    if (result != 0) return result;
    const int sx = facts.Score(x.songConfig->songId, x.gameMode), sy = facts.Score(y.songConfig->songId, y.gameMode);
    result = filter.isAscending ? Compare(sx, sy) : Compare(sy, sx);
    if (result != 0) return result;
    if (listMode == GameMode::Duet) {
        const int condition = facts.DUET_CONDITION_UNLOCK();
        const int a = facts.SumStarAndMedal(x.songConfig->songId, GameMode::Single);
        const int b = facts.SumStarAndMedal(y.songConfig->songId, GameMode::Single);
        // With a condition of 3, sums of 5 and 4 put the 5 first, while sums of 2 and 1 fall
        // through to Index. Equal sums at or above the condition return 0 here, so the stable sort
        // keeps their previous order.
        if (a >= condition || b >= condition) return Compare(b, a);
    } else {
        result = Compare(x.songConfig->unlockLevel, y.songConfig->unlockLevel);
        if (result != 0) return result;
    }
    return Compare(x.Index, y.Index);
}

}  // namespace

const ISongListFacts& GameSongListFacts() {
    static const GameFacts facts;
    return facts;
}

namespace SongListRules {

std::string FilterGroupToKey(const SongListFilter& filter) {
    std::string key = UISearchBar::Name(filter.filterGroup);
    key += "_";
    // Keyword and sort order are not part of the key, because the cached group is the state before
    // both are applied. Without a dynamic row the key ends in "_".
    if (filter.dynamicFilterConfig) key += filter.dynamicFilterConfig->filter;
    return key;
}

std::vector<SongListRow> FilterSongByKeyword(const std::vector<SongListRow>& rows, std::string_view keyword) {
    if (keyword.empty()) return rows;
    // A plain substring test: nothing in the keyword has a meaning of its own.
    const std::string needle = Engine::CaseFold(keyword);
    std::vector<SongListRow> found;
    for (const SongListRow& row : rows) {
        // Separators have no text to match, so a search drops them, whereas an empty keyword has
        // returned all rows above.
        if (!row.songConfig) continue;
        if (Engine::CaseFold(row.songConfig->songName).find(needle) != std::string::npos ||
            Engine::CaseFold(row.songConfig->author).find(needle) != std::string::npos)
            found.push_back(row);
    }
    return found;
}

int GetUnlockedByLevelPriority(const SongListRow& row, const ISongListFacts& facts) {
    if (facts.UnlockAllSongs() || !row.songConfig) return 0;
    const SongConfig& song = *row.songConfig;
    // Duet rows depend only on the song's single results; player level and ownership play no part.
    if (row.gameMode == GameMode::Duet)
        return facts.SumStarAndMedal(song.songId, GameMode::Single) < facts.DUET_CONDITION_UNLOCK() ? 1 : 0;
    if (facts.PlayerLevel() >= song.unlockLevel) return 0;
    if (facts.OwnsSong(song.songId)) return 0;
    // At player level 4 an unowned song of level 7 gets 7, so locked songs gather by level, lowest
    // first.
    return song.unlockLevel;
}

void SortByLevelAndSortType(std::vector<SongListRow>& rows, const SongListFilter& filter, GameMode listMode,
                            const ISongListFacts& facts) {
    // A new sort type needs its own case, since calling an empty std::function throws.
    std::function<int(const SongListRow&, const SongListRow&)> compare;
    switch (filter.sortType) {
        case SongListFilter::SongSortType::Default:
            // Goes by Index alone, without the unlock priority the other two sorts begin with.
            compare = [&](const SongListRow& x, const SongListRow& y) {
                return filter.isAscending ? Compare(x.Index, y.Index) : Compare(y.Index, x.Index);
            };
            break;
        case SongListFilter::SongSortType::Score:
            Engine::Log::Info("Sort by score : {}", filter.isAscending ? "True" : "False");
            compare = [&](const SongListRow& x, const SongListRow& y) {
                return CompareByScore(x, y, filter, listMode, facts);
            };
            break;
        case SongListFilter::SongSortType::Name:
            compare = [&](const SongListRow& x, const SongListRow& y) { return CompareByName(x, y, filter, facts); };
            break;
    }
    // Stable, so rows that compare equal keep the order they came in.
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const SongListRow& x, const SongListRow& y) { return compare(x, y) < 0; });
}

std::vector<SongListRow> ApplyMinestoneLevels(const std::vector<SongListRow>& rows, GameMode listMode,
                                              const ISongListFacts& facts) {
    std::vector<SongListRow> result;
    result.reserve(rows.size() + 4);
    const int level = facts.PlayerLevel();
    const int condition = facts.DUET_CONDITION_UNLOCK();
    bool duetSeparatorAdded = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SongListRow& row = rows[i];
        if (!row.songConfig) continue;
        const SongConfig& song = *row.songConfig;
        bool add = false;
        if (listMode == GameMode::Duet) {
            // INT_MAX counts as an open song before the first row, so a list that starts with a
            // locked song also gets its separator.
            const int previous = i == 0 || !rows[i - 1].songConfig
                                     ? INT_MAX
                                     : facts.SumStarAndMedal(rows[i - 1].songConfig->songId, GameMode::Single);
            // Marks the step from open to locked: with a condition of 3, sums of 5, 3, 2, 1 give
            // one separator, before the 2. The flag keeps it at one even if the order crosses the
            // condition again.
            add = !duetSeparatorAdded && facts.SumStarAndMedal(song.songId, GameMode::Single) < condition &&
                  previous >= condition;
            if (add) duetSeparatorAdded = true;
        } else if (level < song.unlockLevel && !facts.OwnsSong(song.songId)) {
            const SongConfig* previous = i == 0 ? nullptr : rows[i - 1].songConfig;
            // At player level 4, unowned songs of levels 3, 6, 6, 8 get separators before the
            // first 6 and before the 8. An owned predecessor of the same level belongs to the open
            // songs, so a separator follows it as well.
            add = !previous || previous->unlockLevel != song.unlockLevel || facts.OwnsSong(previous->songId);
        }
        if (add) {
            SongListRow separator;
            separator.gameMode = listMode;
            separator.level = song.unlockLevel;
            separator.isDuetLocked = listMode == GameMode::Duet;
            // Counts the input rows, so separators added earlier do not shift it.
            separator.Index = static_cast<int>(i);
            result.push_back(separator);
        }
        result.push_back(row);
    }
    return result;
}

bool PlaceDailyFreeSong(std::vector<SongListRow>& rows, GameMode listMode, const ISongListFacts& facts) {
    if (listMode != GameMode::Single) return false;
    const std::string id = facts.DailyFreeSongId();
    if (id.empty()) return false;
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [&](const SongListRow& r) { return r.songConfig && r.songConfig->songId == id; });
    const int slot = facts.DailyFreeSongIndex();
    // The slot counts separators too, and slot 2 needs at least three rows. A search or filter
    // that leaves the song out also ends here.
    if (found == rows.end() || slot >= static_cast<int>(rows.size())) {
        Engine::Log::Error("Daily free song not found in data scroll list : {}", id);
        return false;
    }
    Engine::Log::Info("Daily free song {}", found->songConfig->songName);
    // Copied first, because erase invalidates the iterator.
    const SongListRow daily = *found;
    rows.erase(found);
    // The list is one row shorter now, but the slot still fits: with five rows and slot 4, four
    // remain and the song goes to the end.
    rows.insert(rows.begin() + slot, daily);
    return true;
}

float RowSize(const SongListRow& row, GameMode listMode, const ISongListFacts& facts) {
    if (!row.songConfig) return kSeparatorRowSize;
    // Decided by id and not by position, so the song gets the taller row even when it could not be
    // moved to its slot.
    if (listMode == GameMode::Single && row.songConfig->songId == facts.DailyFreeSongId()) return kDailySongRowSize;
    return kSongRowSize;
}

}  // namespace SongListRules

}  // namespace Cadenzo
