/*
 * Supplies a recycling list with its rows and cells. Data passes through three stages: the cached
 * group of songs, the rows left after the keyword filter, and the published rows with separators
 * and the daily song, which are the only ones the list reads. A new group or keyword needs
 * Refresh, while a new sort order needs only Resort; both end in Publish, which reloads the list.
 * Without a current filter neither does anything.
 */
#include "screens/song_list/songlist_scroller.h"

#include "engine/scene/game_object.h"
#include "engine/ui/scroll_rect.h"
#include "game/catalogue/home_filter_config.h"
#include "game/catalogue/song_data_config_asset.h"
#include "screens/song_list/song_item_view.h"

#include <set>

namespace Cadenzo {

Engine::RecyclingList* SonglistScroller::List() { return GetGameObject().GetComponent<Engine::RecyclingList>(); }

// A catalogue set on the scroller takes precedence over the shared one. The result can be null.
SongDataConfigAsset* SonglistScroller::Catalogue() const {
    return _catalogue ? _catalogue : SongDataConfigAsset::Instance();
}

void SonglistScroller::OnDestroy() {
    // The list holds a pointer to this object as its source, so it is cleared before the object
    // goes away.
    if (auto* list = List()) list->SetSource(nullptr);
}

void SonglistScroller::Init() {
    // The source is set before Refresh, because the reload at the end of Refresh makes the list
    // ask it for rows.
    if (auto* list = List()) list->SetSource(this);
    Refresh();
}

std::vector<SongListRow>& SonglistScroller::GetSongListByFilterGroup() {
    using Group = SongListFilter::SongFilterGroup;
    const SongListFilter& filter = *_currentFilter;
    const std::string key = SongListRules::FilterGroupToKey(filter);
    auto found = _songListDataByFilterGroup.find(key);
    // Collected is rebuilt on each call, since owning a song changes while the game runs. The
    // other groups are built once per key.
    if (found != _songListDataByFilterGroup.end() && filter.filterGroup != Group::Collected) return found->second;
    std::vector<SongListRow> rows;
    SongDataConfigAsset* catalogue = Catalogue();
    if (catalogue) {
        if (filter.filterGroup == Group::Dynamic && filter.dynamicFilterConfig) {
            const HomeFilterConfig& row = *filter.dynamicFilterConfig;
            const auto& genres = row.GetGenres();
            const auto& ids = row.GetIDs();
            auto list = catalogue->GetSongConfigsByGenres({genres.begin(), genres.end()}, mode, true, true, true);
            const auto byIds = catalogue->GetSongConfigsByIDs(
                std::set<std::string, std::less<>>(ids.begin(), ids.end()), mode, true, true, true);
            list.insert(list.end(), byIds.begin(), byIds.end());
            // Genre matches come before the songs listed by id, and a song found both ways keeps
            // its first place. Index is the position among the kept rows, so skipped duplicates
            // leave no gaps.
            std::set<std::string, std::less<>> seen;
            for (const SongConfig* song : list)
                if (seen.insert(song->songId).second) rows.push_back({song, mode, static_cast<int>(rows.size())});
        } else {
            for (const SongConfig* song : catalogue->GetSongDataByMode(mode)) {
                bool keep = true;
                // A song has a separate difficulty for duet, so the same song can fall into
                // different groups in the two modes.
                const SongDifficulty d = mode == GameMode::Duet ? song->duetDifficulty : song->difficulty;
                switch (filter.filterGroup) {
                    case Group::Collected:
                        keep = SongDataConfigAsset::IsSongOwnedOrFree(*song, mode);
                        break;
                    case Group::Normal:
                        keep = d == SongDifficulty::normal;
                        break;
                    case Group::Hard:
                        keep = d == SongDifficulty::hard;
                        break;
                    case Group::Extreme:
                        keep = d == SongDifficulty::extreme;
                        break;
                    // Groups without a test here keep every song of the mode, as does Dynamic when
                    // it has no config.
                    default:
                        break;
                }
                if (keep) rows.push_back({song, mode, song->index});
            }
        }
    }
    auto& stored = _songListDataByFilterGroup[key];
    stored = std::move(rows);
    return stored;
}

void SonglistScroller::Refresh() {
    if (!_currentFilter) return;
    std::vector<SongListRow>& group = GetSongListByFilterGroup();
    // The filter returns a new vector, so the sorting that follows leaves the cached group in its
    // own order.
    _songListDataFiltered = SongListRules::FilterSongByKeyword(group, _currentFilter->keyword);
    Resort();
}

bool SonglistScroller::PerformSearch() {
    Refresh();
    // Looks at the filtered songs and not at the published rows.
    return !_songListDataFiltered.empty();
}

void SonglistScroller::Resort() {
    if (!_currentFilter) return;
    // Sorts the rows in place from their present order, so songs that tie stay as the previous
    // sort left them.
    SongListRules::SortByLevelAndSortType(_songListDataFiltered, *_currentFilter, mode, Facts());
    Publish();
}

void SonglistScroller::Publish() {
    // Starts again from the filtered rows, which hold no separators, so repeated calls do not pile
    // them up.
    _dataScrollList = SongListRules::ApplyMinestoneLevels(_songListDataFiltered, mode, Facts());
    // Comes after the separators, which depend on the sorted neighbours; moving the song earlier
    // could split a level and add a second separator. If it cannot be placed, the order stays as
    // it is.
    SongListRules::PlaceDailyFreeSong(_dataScrollList, mode, Facts());
    if (auto* list = List()) list->ReloadData();
}

void SonglistScroller::RefreshActiveCellViews() {
    if (auto* list = List()) list->RefreshActiveCellViews();
}

bool SonglistScroller::TryScrollToSongId(const std::string& songId, bool animated) {
    if (songId.empty() || _dataScrollList.empty()) return false;
    Engine::RecyclingList* list = List();
    if (!list) return false;
    // Searches the published rows, separators included, because their positions are the indices
    // the list works with.
    for (std::size_t i = 0; i < _dataScrollList.size(); ++i) {
        const SongListRow& row = _dataScrollList[i];
        if (row.songConfig && row.songConfig->songId == songId) {
            list->JumpToIndex(static_cast<int>(i), 0.5f, 0.5f, animated ? 0.25f : 0.f, Engine::Ease::InOutSine);
            return true;
        }
    }
    return false;
}

int SonglistScroller::GetNumberOfCells(Engine::RecyclingList&) { return static_cast<int>(_dataScrollList.size()); }

float SonglistScroller::GetCellViewSize(Engine::RecyclingList&, int row) {
    // Throws std::out_of_range for a row outside the published rows.
    return SongListRules::RowSize(_dataScrollList.at(static_cast<std::size_t>(row)), mode, Facts());
}

Engine::GameObject& SonglistScroller::GetCellView(Engine::RecyclingList& list, int row) {
    const SongListRow& data = _dataScrollList.at(static_cast<std::size_t>(row));
    if (data.songConfig) return SongCellFor(list, *data.songConfig, mode, placement, false);
    // Filled while switched off, so that its hooks never see the last row's data.
    Engine::GameObject* cell = list.DequeueCell(LockedLevelItemView::kIdentifier);
    // A recycled cell may still be switched on, so it is switched off before filling; a new one is
    // already built hidden.
    if (cell)
        cell->SetActive(false);
    else
        cell = &BuildLockedLevelItemView(list.Content());
    cell->GetComponent<LockedLevelItemView>()->SetData(data.level, data.isDuetLocked);
    cell->SetActive(true);
    return *cell;
}

}  // namespace Cadenzo
