/*
 * Answers which songs exist, which the player owns and which to offer next, over the validated
 * rows of the song table. BuildViews sorts those rows once into lookups for all songs, Single and
 * Duet, and most queries walk the view of their mode. Ownership is worked out anew on each call
 * from the song's lock and the player profile, so it follows the profile, while the views and the
 * level order are kept. Results are pointers into the validated rows, so those rows must stay in
 * place while the results are in use.
 */
#include "game/catalogue/song_data_config_asset.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/catalogue/player_profile_access.h"
#include "game/gm/gm_switch.h"

#include <algorithm>

namespace Cadenzo {
namespace {

// Without a profile nothing counts as bought, and Played and DailyFree answer false in the same
// way.
bool Bought(const SongConfig& song, GameMode mode) {
    const IPlayerProfileAccess* profile = PlayerProfileAccess::Get();
    return profile && profile->IsSongBought(song.songId, mode);
}

bool Played(const SongConfig& song, GameMode mode) {
    const IPlayerProfileAccess* profile = PlayerProfileAccess::Get();
    return profile && profile->IsSongPlayedYet(song.songId, mode);
}

bool DailyFree(const SongConfig& song, GameMode mode) {
    const IPlayerProfileAccess* profile = PlayerProfileAccess::Get();
    return mode == GameMode::Single && profile && profile->IsDailyFreeSong(song.songId, mode);
}

// One of three grounds is enough: the daily free song, a free lock or a purchase. The unlock-all
// switch is not looked at here; callers that honour it test it themselves.
bool Owned(const SongConfig& song, GameMode mode) {
    return DailyFree(song, mode) || song.IsFreeLock(mode) || Bought(song, mode);
}

// The upper bound of the draw has to be exclusive, since an index equal to the size would be past
// the end.
const SongConfig* Pick(const std::vector<const SongConfig*>& songs) {
    if (songs.empty()) return nullptr;
    return songs[std::size_t(Engine::Random::Shared().Range(0, int(songs.size())))];
}

}  // namespace

// The first asset stays for good: a second one is logged and dropped, so references to the first
// remain valid.
void SongDataConfigAsset::SetInstance(std::shared_ptr<SongDataConfigAsset> asset) {
    if (_instance) {
        Engine::Log::Error("SongDataConfigAsset: Instance already set");
        return;
    }
    _instance = std::move(asset);
}

// Only the Single audio and chart are required. Duet content is optional and is tested by
// HasDataAtMode.
bool SongDataConfigAsset::IsItemValidator(const SongConfig& item) const {
    return !item.mp3Url.empty() && !item.midiUrl.empty();
}

void SongDataConfigAsset::BuildViews() {
    // The views are filled on first use and not refilled while the flag is set, so the rows have
    // to be in place before the first query.
    if (_viewsBuilt) return;
    _viewsBuilt = true;
    for (const SongConfig& song : _validatedItems) {
        _songDict.Add(song);
        // Tutorials stay findable by id but enter no list. A song that is a tutorial in Single is
        // left out of the Duet view too, whatever its duet difficulty.
        if (song.difficulty == SongDifficulty::tutorial) continue;
        _songWithoutTutorial.push_back(&song);
        _songDictSingle.Add(song);
        if (song.HasDataAtMode(GameMode::Duet) && song.duetDifficulty != SongDifficulty::tutorial)
            _songDictDuet.Add(song);
    }
}

const SongDataConfigAsset::SongList& SongDataConfigAsset::AllSongConfigs() {
    BuildViews();
    return _songWithoutTutorial;
}

const SongView& SongDataConfigAsset::GetSongDataByMode(GameMode gameMode) {
    BuildViews();
    return gameMode == GameMode::Duet ? _songDictDuet : _songDictSingle;
}

const SongConfig* SongDataConfigAsset::GetSongConfig(std::string_view songId) {
    BuildViews();
    return _songDict.Find(songId);
}

// Takes the first row in table order, which may be a tutorial.
const SongConfig* SongDataConfigAsset::GetFirstSongConfig() const {
    return _validatedItems.empty() ? nullptr : &_validatedItems.front();
}

const SongConfig* SongDataConfigAsset::GetTutorialSongConfig(GameMode gameMode) const {
    for (const SongConfig& song : _validatedItems)
        if (song.HasDataAtMode(gameMode) && IsTutorialSong(song, gameMode)) return &song;
    return nullptr;
}

bool SongDataConfigAsset::IsTutorialSong(const SongConfig& song, GameMode gameMode) {
    return song.GetDifficultyEnumByMode(gameMode) == SongDifficulty::tutorial;
}

// Judges by the Single difficulty only, and an unknown id gives false.
bool SongDataConfigAsset::IsTutorialSong(std::string_view songId) {
    const SongConfig* song = GetSongConfig(songId);
    return song && song->difficulty == SongDifficulty::tutorial;
}

bool SongDataConfigAsset::IsSongConfigValid(const SongConfig& song, GameMode gameMode) {
    return !IsTutorialSong(song, gameMode) && song.HasDataAtMode(gameMode);
}

const SongDataConfigAsset::SongList& SongDataConfigAsset::GetSongConfigsByLevelOrder(GameMode gameMode) {
    // Each mode has its own slot, and a filled slot is returned as it is, even when its list is
    // empty.
    std::optional<SongList>& slot = _songConfigsByLevelOrder[gameMode == GameMode::Duet ? 1 : 0];
    if (slot) return *slot;
    SongList songs;
    for (const SongConfig& song : _validatedItems)
        if (IsSongConfigValid(song, gameMode)) songs.push_back(&song);
    // The stable sort keeps table order within a level: rows A, B and C with levels 5, 1 and 5
    // come out as B, A, C.
    std::stable_sort(songs.begin(), songs.end(),
                     [](const SongConfig* a, const SongConfig* b) { return a->unlockLevel < b->unlockLevel; });
    slot = std::move(songs);
    return *slot;
}

template <class Match>
SongDataConfigAsset::SongList SongDataConfigAsset::FilterByState(GameMode gameMode, bool includePlayed,
                                                                 bool includeUnlocked, bool includeLocked,
                                                                 Match match) {
    SongList songs;
    // `includePlayed` lets in every matching song whatever its state, so the other two flags
    // matter only when it is false. A song that is owned and already played gets in through that
    // flag alone.
    for (const SongConfig* song : GetSongDataByMode(gameMode)) {
        if (!match(*song)) continue;
        if (includePlayed || (includeUnlocked && IsSongOwnedAndNotPlayedYet(*song, gameMode)) ||
            (includeLocked && IsSongNotUnlock(*song, gameMode)))
            songs.push_back(song);
    }
    return songs;
}

SongDataConfigAsset::SongList SongDataConfigAsset::GetSongConfigsByGenres(const std::vector<std::string>& genres,
                                                                          GameMode gameMode, bool includePlayed,
                                                                          bool includeUnlocked, bool includeLocked) {
    // An empty list of genres selects nothing rather than everything; the author and id queries
    // keep the same rule. One shared genre is enough for a match.
    if (genres.empty()) return {};
    return FilterByState(gameMode, includePlayed, includeUnlocked, includeLocked, [&](const SongConfig& song) {
        return std::any_of(genres.begin(), genres.end(), [&](const std::string& g) { return song.Genres.Contains(g); });
    });
}

SongDataConfigAsset::SongList SongDataConfigAsset::GetSongConfigsByAuthors(const std::vector<std::string>& authors,
                                                                           GameMode gameMode, bool includePlayed,
                                                                           bool includeUnlocked, bool includeLocked) {
    if (authors.empty()) return {};
    return FilterByState(gameMode, includePlayed, includeUnlocked, includeLocked, [&](const SongConfig& song) {
        return std::any_of(authors.begin(), authors.end(),
                           [&](const std::string& a) { return song.Authors.Contains(a); });
    });
}

SongDataConfigAsset::SongList SongDataConfigAsset::GetSongConfigsByIDs(const std::set<std::string, std::less<>>& ids,
                                                                       GameMode gameMode, bool includePlayed,
                                                                       bool includeUnlocked, bool includeLocked) {
    if (ids.empty()) return {};
    return FilterByState(gameMode, includePlayed, includeUnlocked, includeLocked,
                         [&](const SongConfig& song) { return ids.contains(song.songId); });
}

bool SongDataConfigAsset::IsSongOwnedAndNotPlayedYet(const SongConfig& song, GameMode gameMode) {
    return song.HasDataAtMode(gameMode) && !Played(song, gameMode) && Owned(song, gameMode);
}

// For a song with data in the mode this is the exact opposite of IsSongOwnedOrFree. A song without
// such data is false in both, so neither can stand in for the negation of the other.
bool SongDataConfigAsset::IsSongNotUnlock(const SongConfig& song, GameMode gameMode) {
    return song.HasDataAtMode(gameMode) && !GmSwitch(&GMData::isUnlockAllSong) && !Owned(song, gameMode);
}

bool SongDataConfigAsset::IsSongOwnedOrFree(const SongConfig& song, GameMode gameMode) {
    return song.HasDataAtMode(gameMode) && (GmSwitch(&GMData::isUnlockAllSong) || Owned(song, gameMode));
}

SongDataConfigAsset::SongList SongDataConfigAsset::GetSongOwnedAndNotPlayedYet(GameMode gameMode) {
    SongList songs;
    for (const SongConfig* song : GetSongDataByMode(gameMode))
        if (IsSongOwnedAndNotPlayedYet(*song, gameMode)) songs.push_back(song);
    return songs;
}

SongDataConfigAsset::SongList SongDataConfigAsset::GetSongNotUnlock(GameMode gameMode) {
    SongList songs;
    for (const SongConfig* song : GetSongDataByMode(gameMode))
        if (IsSongNotUnlock(*song, gameMode)) songs.push_back(song);
    return songs;
}

// Null when the exclusions leave no song.
const SongConfig* SongDataConfigAsset::RandomSongConfig(GameMode gameMode,
                                                        const std::vector<std::string>& excludeSongIds) {
    SongList candidates;
    for (const SongConfig* song : GetSongDataByMode(gameMode))
        if (std::find(excludeSongIds.begin(), excludeSongIds.end(), song->songId) == excludeSongIds.end())
            candidates.push_back(song);
    return Pick(candidates);
}

// Draws distinct songs with a partial shuffle. With 5 candidates and a count of 2, position 0
// swaps with one of 0 to 4, position 1 with one of 1 to 4, and the list is cut to 2. A count above
// the number of candidates returns them all in random order. No candidates gives nullopt, while a
// count of 0 or less gives an empty list.
std::optional<SongDataConfigAsset::SongList> SongDataConfigAsset::RandomSongConfigs(
    int count, GameMode gameMode, const std::set<std::string, std::less<>>& excludeSongIds) {
    SongList candidates;
    for (const SongConfig* song : GetSongDataByMode(gameMode))
        if (!excludeSongIds.contains(song->songId)) candidates.push_back(song);
    const int n = int(candidates.size());
    if (n == 0) return std::nullopt;
    const int k = std::clamp(count, 0, n);
    for (int i = 0; i < k; ++i)
        std::swap(candidates[std::size_t(i)], candidates[std::size_t(Engine::Random::Shared().Range(i, n))]);
    candidates.resize(std::size_t(k));
    return candidates;
}

const SongConfig* SongDataConfigAsset::GetSongRandomByWeight(const std::vector<int>& weights, GameMode gameMode) {
    // Rolls 1 to 100, so weights that add up to 100 read as percentages.
    return GetSongRandomByWeight(weights, gameMode, Engine::Random::Shared().Range(1, 101));
}

// Compares the roll with running sums of the weights, in the order extreme, hard, normal. Weights
// {10, 30, 60} give extreme for rolls 1 to 10, hard for 11 to 40 and normal for 41 to 100; a roll
// of 25 fails 10 and passes 40, so it picks a hard song.
const SongConfig* SongDataConfigAsset::GetSongRandomByWeight(const std::vector<int>& weights, GameMode gameMode,
                                                             int roll) {
    SongList extreme, hard, normal;
    for (const SongConfig* song : GetSongDataByMode(gameMode)) {
        // Only purchases are left out, so free songs remain in the draw.
        if (Bought(*song, gameMode)) continue;
        switch (song->GetDifficultyEnumByMode(gameMode)) {
            case SongDifficulty::extreme:
                extreme.push_back(song);
                break;
            case SongDifficulty::hard:
                hard.push_back(song);
                break;
            case SongDifficulty::normal:
                normal.push_back(song);
                break;
            // The mode views hold no tutorials, so this case just completes the switch.
            case SongDifficulty::tutorial:
                break;
        }
    }
    if (extreme.empty() && hard.empty() && normal.empty()) return nullptr;
    // A missing weight counts as 0, which adds nothing to the running sum.
    const int w0 = weights.size() > 0 ? weights[0] : 0;
    const int w1 = weights.size() > 1 ? weights[1] : 0;
    const int w2 = weights.size() > 2 ? weights[2] : 0;
    // An empty group passes its share on to the next: with no extreme songs, a roll of 5 goes to
    // hard.
    if (w0 >= roll && !extreme.empty()) return Pick(extreme);
    if (w0 + w1 >= roll && !hard.empty()) return Pick(hard);
    if (w0 + w1 + w2 >= roll && !normal.empty()) return Pick(normal);
    Engine::Log::Error("No song found to random");
    // Reached when the groups still allowed by the roll are empty or the weights add up to less
    // than it. This draw covers the whole mode, bought songs included.
    return Pick(GetSongDataByMode(gameMode).Songs());
}

// Checks all validated rows, tutorials too, and is true for an empty catalogue. The unlock-all
// switch has no effect on it.
bool SongDataConfigAsset::IsAllSongSingleUnlocked() const {
    for (const SongConfig& song : _validatedItems)
        if (!song.IsFreeLock(GameMode::Single) && !Bought(song, GameMode::Single)) return false;
    return true;
}

// Puts owned, unplayed songs first and keeps load order within both groups. A song never sorts
// before itself, as the standard sorts require, and the profile must not change during a sort or
// the order would contradict itself.
bool SongDataConfigAsset::SortByOwnedAndNotPlayedYet(const SongConfig& a, const SongConfig& b, GameMode gameMode) {
    const bool ownedA = IsSongOwnedAndNotPlayedYet(a, gameMode);
    const bool ownedB = IsSongOwnedAndNotPlayedYet(b, gameMode);
    if (ownedA != ownedB) return ownedA;
    return a.index < b.index;
}

}  // namespace Cadenzo
