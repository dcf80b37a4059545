#pragma once

#include "engine/core/event.h"
#include "engine/core/life.h"

#include <vector>

namespace Cadenzo {

class PlayerController;
class TileBase;

/// The tiles each figure has touched and that have not ended yet, in the order they touched it. A tile that goes
/// back to its pool or is destroyed leaves every set at once, so a held tile pooled mid-hold cannot keep the end
/// of the song waiting.
class TileContactMap final {
public:
    TileContactMap();
    ~TileContactMap();
    TileContactMap(const TileContactMap&) = delete;
    TileContactMap& operator=(const TileContactMap&) = delete;

    /// Adds the tile to the figure's set (once); the figure's set is made on its first contact.
    void Add(PlayerController& player, TileBase& tile);
    /// The figure's tiles in contact order; empty when it has no set.
    std::vector<TileBase*> Tiles(const PlayerController& player) const;
    /// The same, appended to `out`, whose room a caller can keep from one call to the next.
    void AppendTiles(const PlayerController& player, std::vector<Engine::Handle<TileBase>>& out) const;
    /// Whether the figure has a set (it touched a tile since the last Clear).
    bool HasSet(const PlayerController& player) const;
    /// Tiles in all sets.
    int Count() const;
    /// Removes every ended tile from every set.
    void RemoveEnded();
    void Remove(const TileBase& tile);
    void Clear() { _sets.clear(); }

private:
    struct Set {
        Engine::Handle<PlayerController> player;
        std::vector<Engine::Handle<TileBase>> tiles;
    };
    Set* Find(const PlayerController& player);
    const Set* Find(const PlayerController& player) const;

    std::vector<Set> _sets;
    Engine::Event<TileBase&>::Connection _released = 0;
};

}  // namespace Cadenzo
