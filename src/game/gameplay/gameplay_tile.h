#pragma once

#include "engine/core/event.h"
#include "engine/core/life.h"
#include "game/gameplay/contact_types.h"
#include "rhythm/external/note_data.h"

#include <memory>
#include <vector>

namespace Cadenzo {

class IGameplayFigure;

/// What the rules and scoring ask of a tile on the track. The board's tiles implement it.
class IGameplayTile {
public:
    virtual ~IGameplayTile() = default;
    /// The object that carries the tile; a pooled tile stays alive, a destroyed one ends every reference.
    virtual const Engine::Lifetime& ObjectLife() const = 0;
    virtual TileState GetTileState() const = 0;
    /// The note the tile shows; nullptr while it is pooled.
    virtual const std::shared_ptr<RhythmTile::ExternalModule::NoteData>& GetNoteData() const = 0;
    /// Whether this contact counts as a hit (the tile decides by its kind and state).
    virtual bool CallContactingPlayer(IGameplayFigure& player, ContactAction action) = 0;
    virtual void OnExitPlayer(IGameplayFigure& player) = 0;
    /// Back to Inited: collider on, head shown, swipe marker shown for a swipe note.
    virtual void Rerender() = 0;
    virtual bool IsRecordScore() const = 0;
    virtual void SetRecordScore(bool recorded) = 0;
    /// World x of the tile.
    virtual float WorldX() const = 0;
    /// The tile's vertical position under its note root, track units.
    virtual float LocalY() const = 0;

    bool HasFlag(RhythmTile::ExternalModule::NoteType flag) const {
        const auto& note = GetNoteData();
        return note && RhythmTile::ExternalModule::HasFlag(note->GetNoteType(), flag);
    }
    bool IsLong() const { return HasFlag(RhythmTile::ExternalModule::NoteType::Long); }
    bool HasCurveFlag() const { return HasFlag(RhythmTile::ExternalModule::NoteType::Curve); }
    bool HasSwipeFlag() const { return HasFlag(RhythmTile::ExternalModule::NoteType::Swipe); }
    bool HasStageFlag() const { return HasFlag(RhythmTile::ExternalModule::NoteType::Stage); }
};

/// The tiles on the track, as the tile theme module keeps them.
class ITileBoard {
public:
    virtual ~ITileBoard() = default;
    /// The tiles now on the board, in show order.
    virtual std::vector<IGameplayTile*> TilesActiveds() const = 0;
    /// Shows or hides every tile on the board.
    virtual void ActivateAllTiles(bool activate) = 0;
};

/// Class-wide events of the tiles that earn bonus points: the board raises them, scoring listens.
struct TileBonusEvents final {
    /// One bonus tick of a held long tile.
    static inline Engine::Event<IGameplayTile&> OnBonusTimeTriggered;
    /// A swipe block was hit, by the figure it is linked to (nullptr when none).
    static inline Engine::Event<IGameplayFigure*> OnSwipeBlockHit;
};

}  // namespace Cadenzo
