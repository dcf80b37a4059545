#pragma once

#include "engine/ui/recycling_list.h"
#include "game/gameplay/game_mode.h"
#include "game/navigation/song_list_filter.h"
#include "screens/song_list/song_list_rows.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Cadenzo {

class SongDataConfigAsset;

/// A song list of one mode: groups the catalogue by the shared filter, searches, sorts, adds the level separators,
/// places the day's free song and serves the rows to the recycling list on the same object.
class SonglistScroller final : public Engine::Component, public Engine::IRecyclingListSource {
public:
    /// Template data.
    GameMode mode = GameMode::Single;
    /// The placement the cells report; "home" for every list of this kind.
    std::string placement = "home";

    /// Stores the filter (shared with the search bar); nothing is rebuilt.
    void PresetFilter(std::shared_ptr<SongListFilter> filter) { _currentFilter = std::move(filter); }
    const std::shared_ptr<SongListFilter>& CurrentFilter() const { return _currentFilter; }
    /// Becomes the list's source, then `Refresh`.
    void Init();
    /// Full rebuild: group, keyword, sort, separators, daily slot, reload. Nothing while no filter is set.
    void Refresh();
    /// `Refresh`; true when the search found at least one song.
    bool PerformSearch();
    void PerformFilterGroup() { Refresh(); }
    /// Sorts the current searched list again; the group and the keyword result are kept.
    void PerformSortType() { Resort(); }
    void PerformSortOrder() { Resort(); }
    void RefreshActiveCellViews();
    /// Brings the song's row to the middle of the view; false when it is not among the rows.
    bool TryScrollToSongId(const std::string& songId, bool animated);

    const std::vector<SongListRow>& Rows() const { return _dataScrollList; }
    Engine::RecyclingList* List();
    /// The catalogue the groups come from; the game's own when not set (tests set one).
    void SetCatalogue(SongDataConfigAsset* catalogue) { _catalogue = catalogue; }
    void SetFacts(const ISongListFacts* facts) { _facts = facts; }

    int GetNumberOfCells(Engine::RecyclingList& list) override;
    float GetCellViewSize(Engine::RecyclingList& list, int row) override;
    Engine::GameObject& GetCellView(Engine::RecyclingList& list, int row) override;

protected:
    void OnDestroy() override;

private:
    std::vector<SongListRow>& GetSongListByFilterGroup();
    void Resort();
    void Publish();
    SongDataConfigAsset* Catalogue() const;
    const ISongListFacts& Facts() const { return _facts ? *_facts : GameSongListFacts(); }

    std::shared_ptr<SongListFilter> _currentFilter;
    std::map<std::string, std::vector<SongListRow>> _songListDataByFilterGroup;
    std::vector<SongListRow> _songListDataFiltered;
    std::vector<SongListRow> _dataScrollList;
    SongDataConfigAsset* _catalogue = nullptr;
    const ISongListFacts* _facts = nullptr;
};

}  // namespace Cadenzo

#include "kit/layout/node.h"

namespace Cadenzo {
/// A vertical list of song cells: a scroll view with a recycling list, for a source to fill.
GameKit::Layout::Node SongCellListNode(std::string name);
/// A vertical song list of one mode: a list of song cells with its scroller.
GameKit::Layout::Node SonglistNode(std::string name, GameMode mode);
}  // namespace Cadenzo
