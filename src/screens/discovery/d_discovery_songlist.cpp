/*
 * Feeds a recycling list with one song cell per row. Init stores the songs and then registers this
 * component as the source, after which the list asks back for the count, the height and the cells.
 */
#include "screens/discovery/d_discovery_songlist.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "screens/song_list/song_item_view.h"

namespace Cadenzo {

void D_DiscoverySonglist::Init(std::vector<const SongConfig*> songs) {
    _songs = std::move(songs);
    if (auto* list = GetGameObject().GetComponent<Engine::RecyclingList>()) {
        list->SetSource(this);
        list->ReloadData();
    }
}

void D_DiscoverySonglist::OnDestroy() {
    // The list keeps a pointer to this component, so it is cleared before the component goes away.
    if (auto* list = GetGameObject().GetComponent<Engine::RecyclingList>()) list->SetSource(nullptr);
}

float D_DiscoverySonglist::GetCellViewSize(Engine::RecyclingList& list, int) {
    if (_cellSize <= 0) {
        // The template's own height, read once.
        Engine::GameObject& probe = BuildSongItemView(list.Content());
        _cellSize = Engine::RectOf(probe).sizeDelta.y;
        Engine::Destroy(&probe);
    }
    return _cellSize;
}

Engine::GameObject& D_DiscoverySonglist::GetCellView(Engine::RecyclingList& list, int row) {
    Engine::GameObject* cell = list.DequeueCell(SongItemView::kIdentifier);
    if (cell)
        cell->SetActive(false);
    else
        cell = &BuildSongItemView(list.Content());
    // `at` throws on a row outside the songs instead of reading past them.
    cell->GetComponent<SongItemView>()->SetData(*_songs.at(std::size_t(row)), GameMode::Single, "discovery_detail",
                                                false);
    cell->SetActive(true);
    return *cell;
}

}  // namespace Cadenzo
