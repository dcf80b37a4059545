#pragma once

#include "engine/core/life.h"
#include "rhythm/external/note_data.h"

namespace Cadenzo {

/// What the figure's animation reads of a tile. The tiles implement it.
class IAnimTile {
public:
    virtual ~IAnimTile() = default;
    /// The note the tile shows; nullptr when it shows none.
    virtual const RhythmTile::ExternalModule::NoteData* AnimNote() const = 0;
    /// The note has the Long flag.
    virtual bool IsLong() const = 0;
    virtual bool HasSwipeFlag() const = 0;
    /// The tile's swipe marker was hit.
    virtual bool IsSwipeBlockHited() const = 0;
    /// A held tile view (long or curved), which has a trail progress.
    virtual bool IsHeldTile() const = 0;
    /// The tile's state is Ended.
    virtual bool IsEnded() const = 0;
    /// 0 to 1 along a held tile's trail; 0 for other tiles.
    virtual float Progress() const = 0;
    /// The tile's own lifetime: the animation forgets a tile once it is gone.
    virtual const Engine::Lifetime& TileLife() const = 0;
};

}  // namespace Cadenzo
