#pragma once

#include "game/catalogue/song_config.h"
#include "game/catalogue/song_view.h"
#include "kit/tables/so_cloud_loader_asset.h"

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Cadenzo {

/// The song catalogue: the valid rows of the song table and every question asked about songs as a set. Views are
/// built at their first query and kept, so the catalogue is read only once its service has finished. Main thread.
class SongDataConfigAsset final : public GameKit::SOCloudLoaderAssetT<SongConfig> {
public:
    using SongList = std::vector<const SongConfig*>;

    static SongDataConfigAsset* Instance() { return _instance.get(); }
    /// Registers the catalogue once; a second one is refused with an error and the first kept.
    static void SetInstance(std::shared_ptr<SongDataConfigAsset> asset);
    /// Forgets the registered catalogue (tests).
    static void ResetInstance() { _instance.reset(); }

    std::string Id() const override { return "SongDataConfigAsset"; }

    /// Valid rows whose Single difficulty is not tutorial, catalogue order.
    const SongList& AllSongConfigs();
    /// The songs of a mode by id.
    const SongView& GetSongDataByMode(GameMode gameMode);
    /// Any valid row, tutorial rows included.
    const SongConfig* GetSongConfig(std::string_view songId);
    const SongConfig* GetFirstSongConfig() const;
    const SongConfig* GetTutorialSongConfig(GameMode gameMode = GameMode::Single) const;
    static bool IsTutorialSong(const SongConfig& song, GameMode gameMode);
    bool IsTutorialSong(std::string_view songId);
    static bool IsSongConfigValid(const SongConfig& song, GameMode gameMode);
    /// Valid rows of the mode by unlock level, equal levels in catalogue order; the same list at every call.
    const SongList& GetSongConfigsByLevelOrder(GameMode gameMode);

    SongList GetSongConfigsByGenres(const std::vector<std::string>& genres, GameMode gameMode, bool includePlayed,
                                    bool includeUnlocked, bool includeLocked);
    SongList GetSongConfigsByAuthors(const std::vector<std::string>& authors, GameMode gameMode, bool includePlayed,
                                     bool includeUnlocked, bool includeLocked);
    /// Songs whose id is in `ids`, in catalogue order.
    SongList GetSongConfigsByIDs(const std::set<std::string, std::less<>>& ids, GameMode gameMode, bool includePlayed,
                                 bool includeUnlocked, bool includeLocked);

    static bool IsSongOwnedAndNotPlayedYet(const SongConfig& song, GameMode gameMode);
    static bool IsSongNotUnlock(const SongConfig& song, GameMode gameMode);
    static bool IsSongOwnedOrFree(const SongConfig& song, GameMode gameMode);
    SongList GetSongOwnedAndNotPlayedYet(GameMode gameMode);
    SongList GetSongNotUnlock(GameMode gameMode);

    const SongConfig* RandomSongConfig(GameMode gameMode, const std::vector<std::string>& excludeSongIds);
    /// Up to `count` distinct songs in random order; nothing when none is left.
    std::optional<SongList> RandomSongConfigs(int count, GameMode gameMode,
                                              const std::set<std::string, std::less<>>& excludeSongIds);
    /// A song not bought yet, by difficulty weights [extreme, hard, normal] in percent.
    const SongConfig* GetSongRandomByWeight(const std::vector<int>& weights, GameMode gameMode);
    /// The same with the roll (1 to 100) given.
    const SongConfig* GetSongRandomByWeight(const std::vector<int>& weights, GameMode gameMode, int roll);
    /// Every valid row, tutorial rows included, is free or bought in Single mode.
    bool IsAllSongSingleUnlocked() const;
    /// Owned and not played yet first, then by index.
    static bool SortByOwnedAndNotPlayedYet(const SongConfig& a, const SongConfig& b, GameMode gameMode);

protected:
    bool IsItemValidator(const SongConfig& item) const override;

private:
    template <class Match>
    SongList FilterByState(GameMode gameMode, bool includePlayed, bool includeUnlocked, bool includeLocked,
                           Match match);
    void BuildViews();

    static inline std::shared_ptr<SongDataConfigAsset> _instance;

    bool _viewsBuilt = false;
    SongView _songDict;
    SongList _songWithoutTutorial;
    SongView _songDictSingle;
    SongView _songDictDuet;
    std::array<std::optional<SongList>, 2> _songConfigsByLevelOrder;
};

}  // namespace Cadenzo
