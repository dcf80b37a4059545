/*
 * Swaps the Discovery page between its category rows and a song search, and fills the detail page
 * of one category item. Each show orders the rows, fills the active ones and ends an earlier
 * search. After that, text from the search field goes to ShowSonglistBySearch, and empty text or
 * the remove button leads back through RemoveSonglistSearch. The keyword travels in the filter
 * that BeforeShow creates and presets on the scroller.
 */
#include "screens/discovery/ui_discovery.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "game/catalogue/discovery_data.h"
#include "game/online/remote_image_extension.h"
#include "screens/discovery/d_discovery_songlist.h"
#include "screens/discovery/discovery_cells.h"
#include "screens/song_list/songlist_scroller.h"
#include "screens/widgets/rect_size_filter.h"

#include <algorithm>

namespace Cadenzo {

void UIDiscovery::OnEnable() {
    if (inputFieldSearch) inputFieldSearch->onValueChanged.Add(this, &UIDiscovery::ShowSonglistBySearch);
}

void UIDiscovery::OnDisable() {
    if (inputFieldSearch) inputFieldSearch->onValueChanged.Remove(this, &UIDiscovery::ShowSonglistBySearch);
}

// Order {Album, Genre, Album} puts Album at index 0 and Genre at 1; rows of every other kind are
// switched off. The index moves on only when a row is placed, so a listed kind without a row
// leaves no gap.
void UIDiscovery::SetSiblingsActive() {
    const std::vector<CategoryType>& order = DiscoveryData::GetCategoryTypesActive();
    int position = 0;
    std::vector<CategoryType> placed;
    for (CategoryType type : order) {
        // A kind listed twice keeps its first place.
        if (std::find(placed.begin(), placed.end(), type) != placed.end()) continue;
        placed.push_back(type);
        for (auto& row : categories)
            if (row && row->categoryType == type) {
                row->GetGameObject().SetActive(true);
                row->GetGameObject().SetSiblingIndex(position++);
            }
    }
    for (auto& row : categories)
        if (row && std::find(placed.begin(), placed.end(), row->categoryType) == placed.end())
            row->GetGameObject().SetActive(false);
}

Engine::Task<> UIDiscovery::BeforeShow(Toolkit::UIView::ViewArgs, Engine::CancellationToken) {
    // Has to come before the loop, which fills only rows that are active.
    SetSiblingsActive();
    for (auto& row : categories)
        if (row && row->GetGameObject().ActiveSelf()) row->Init();
    if (!_currentFilter) {
        _currentFilter = std::make_shared<SongListFilter>();
        _currentFilter->isAscending = false;
    }
    if (songlistScroller) songlistScroller->PresetFilter(_currentFilter);
    RemoveSonglistSearch();
    return Engine::Task<>::Completed();
}

bool UIDiscovery::IsSearching() const { return songlistScroller && songlistScroller->GetGameObject().ActiveSelf(); }

void UIDiscovery::ShowSonglistBySearch(const std::string& search) {
    if (search.empty()) {
        RemoveSonglistSearch();
        return;
    }
    if (buttonRemoveSonglistSearch) buttonRemoveSonglistSearch->SetActive(true);
    if (categoryContent) categoryContent->SetActive(false);
    if (!songlistScroller) return;
    songlistScroller->GetGameObject().SetActive(true);
    // The list is set up once, at the first search and after its object is switched on.
    if (!_isSonglistSearchInitialized) {
        _isSonglistSearchInitialized = true;
        songlistScroller->Init();
    }
    if (_currentFilter) _currentFilter->keyword = search;
    const bool found = songlistScroller->PerformSearch();
    if (emptyNote) emptyNote->SetActive(!found);
}

void UIDiscovery::RemoveSonglistSearch() {
    if (categoryContent) categoryContent->SetActive(true);
    if (songlistScroller) songlistScroller->GetGameObject().SetActive(false);
    if (inputFieldSearch) inputFieldSearch->SetText("", false);
    if (buttonRemoveSonglistSearch) buttonRemoveSonglistSearch->SetActive(false);
    if (emptyNote) emptyNote->SetActive(false);
}

Engine::Task<> UIDiscoverySongDetail::BeforeShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken) {
    const CategoryItem* item = args.TryGet<CategoryItem>(0);
    if (!item) {
        Engine::Log::Error("Invalid category item");
        return Engine::Task<>::Completed();
    }
    // Stored before the load starts, because the check passed to LoadInto compares against it.
    _itemId = item->Id;
    if (title) title->SetText(item->Title);
    if (description) description->SetText(item->Description);
    if (rectSizeFilter) rectSizeFilter->ReSizeRectTransform();
    if (thumbnail) {
        // Hides the previous item's picture while the new one loads.
        thumbnail->GetGameObject().SetActive(false);
        // The load can end after the page has moved on. If item A is opened and then B, A's check
        // finds B's id in _itemId and returns false, as it also does once the view is gone.
        RemoteImageExtension::LoadInto(*thumbnail, item->Thumbnail,
                                       [self = Engine::Handle<UIDiscoverySongDetail>(this), id = item->Id] {
                                           return self && self->_itemId == id;
                                       });
    }
    if (songList)
        if (auto* list = songList->GetComponent<D_DiscoverySonglist>())
            list->Init(DiscoveryData::GetSongConfigsByCategoryItem(*item));
    return Engine::Task<>::Completed();
}

const std::vector<const SongConfig*>& UIDiscoverySongDetail::Songs() const {
    // Gives the returned reference something to point at when there is no list.
    static const std::vector<const SongConfig*> none;
    auto* list = songList ? songList->GetComponent<D_DiscoverySonglist>() : nullptr;
    return list ? list->Songs() : none;
}

}  // namespace Cadenzo
