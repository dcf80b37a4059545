/*
 * Records, per player, which tiles it has touched, as handles that can go empty while stored. The
 * constructor subscribes to the tiles' shared release event, so a released tile is stripped from
 * the sets without its holder asking. Readers skip empty handles, and both removal methods sweep
 * them out as they pass.
 */
#include "game/board/tile_contact_map.h"

#include "game/board/player_controller.h"
#include "game/board/tile_base.h"

#include <algorithm>

namespace Cadenzo {

TileContactMap::TileContactMap() {
    // The callback holds `this`, so the destructor must disconnect it before the map's memory
    // goes.
    _released = TileBase::OnTileReleased.Add([this](TileBase& tile) { Remove(tile); });
}

TileContactMap::~TileContactMap() { TileBase::OnTileReleased.Remove(_released); }

TileContactMap::Set* TileContactMap::Find(const PlayerController& player) {
    for (Set& s : _sets)
        if (s.player.Get() == &player) return &s;
    return nullptr;
}

const TileContactMap::Set* TileContactMap::Find(const PlayerController& player) const {
    for (const Set& s : _sets)
        if (s.player.Get() == &player) return &s;
    return nullptr;
}

void TileContactMap::Add(PlayerController& player, TileBase& tile) {
    Set* set = Find(player);
    // The pointer into `_sets` holds only until the vector next grows, so it is not kept beyond
    // this call.
    if (!set) set = &_sets.emplace_back(Set{Engine::Handle<PlayerController>(player), {}});
    // A repeated contact keeps its first place: touching A, B, A leaves A, B.
    if (std::none_of(set->tiles.begin(), set->tiles.end(), [&](const auto& h) { return h.Get() == &tile; }))
        set->tiles.emplace_back(tile);
}

std::vector<TileBase*> TileContactMap::Tiles(const PlayerController& player) const {
    std::vector<TileBase*> out;
    if (const Set* set = Find(player))
        for (const auto& h : set->tiles)
            if (TileBase* t = h.Get()) out.push_back(t);
    return out;
}

void TileContactMap::AppendTiles(const PlayerController& player, std::vector<Engine::Handle<TileBase>>& out) const {
    if (const Set* set = Find(player))
        for (const auto& h : set->tiles)
            if (h) out.push_back(h);
}

bool TileContactMap::HasSet(const PlayerController& player) const { return Find(player) != nullptr; }

int TileContactMap::Count() const {
    int n = 0;
    for (const Set& s : _sets)
        n += static_cast<int>(std::count_if(s.tiles.begin(), s.tiles.end(), [](const auto& h) { return bool(h); }));
    return n;
}

void TileContactMap::RemoveEnded() {
    // The empty test comes first because the state is read through the handle. An emptied set
    // stays, so HasSet still answers true.
    for (Set& s : _sets)
        std::erase_if(s.tiles,
                      [](const Engine::Handle<TileBase>& h) { return !h || h->GetTileState() == TileState::Ended; });
}

void TileContactMap::Remove(const TileBase& tile) {
    for (Set& s : _sets) std::erase_if(s.tiles, [&](const auto& h) { return !h || h.Get() == &tile; });
}

}  // namespace Cadenzo
