#pragma once

#include "engine/core/event.h"
#include "game/board/board_game_logic.h"
#include "game/board/contact_types.h"
#include "game/figure/anim_tile.h"
#include "kit/pools/single_pool.h"
#include "rhythm/core/interface_reference.h"
#include "rhythm/external/note_data.h"
#include "rhythm/module/root_node.h"

#include <glm/glm.hpp>

#include <memory>

namespace Engine {
class BoxCollider2D;
}
namespace RhythmTile::Core {
class RhythmCore;
}

namespace Cadenzo {

class ThemeViewModule;
class HeadBlock;
class SwipeBlock;
class PlayerController;

/// The tile of one chart note: the visible block and the collider a figure touches. Tiles are pooled; the placement
/// module installs and initialises one whenever a note's root enters the window and takes it back when it leaves.
class TileBase : public Orvak::Kit::GamePool::MonoPoolElement,
                 public Orvak::Kit::GamePool::IPoolCallbackReceiver,
                 public RhythmTile::Module::IChildNode,
                 public IAnimTile {
public:
    using NoteType = RhythmTile::ExternalModule::NoteType;
    using NoteData = RhythmTile::ExternalModule::NoteData;

    /// Raised whenever a tile goes back to its pool or is destroyed, so that whoever counts contacts forgets it.
    static inline Engine::Event<TileBase&> OnTileReleased;

    Engine::Component& ViewComponent() override { return *this; }

    /// Stores the gameplay modules; not owned.
    void Install(std::weak_ptr<RhythmTile::Core::RhythmCore> rhythmCore, std::weak_ptr<ThemeViewModule> themeViewModule,
                 RhythmTile::Core::InterfaceReference<IResolutionScale> alignment,
                 RhythmTile::Core::InterfaceReference<IBoardGameLogic> gameCoreLogic);
    virtual void Init(std::shared_ptr<NoteData> note);
    /// The most any note of the chart asks of one tile.
    struct ChartNeeds {
        std::size_t pathPoints = 0;  ///< points of a hold's path, its start included
        std::size_t bonusTimes = 0;
        /// The note whose path takes the most room in the tile, if any has a path: the one with the most child
        /// notes until a tile of the pool has measured them.
        std::shared_ptr<NoteData> longestPath;
    };
    /// Runs when the pool makes the tile and again when a chart is loaded, so that the tile's first use in a song
    /// builds nothing that could have been built before it.
    virtual void PrepareForUse(const ChartNeeds& needs) {}
    /// How much room the path of `note` takes in this tile once laid; 0 for a tile that lays no path.
    virtual std::size_t PathSize(const NoteData& note) { return 0; }
    virtual void SetState(TileState state);
    /// True when the contact counts (the game logic then announces a hit).
    virtual bool CallContactingPlayer(PlayerController* player, ContactAction action) = 0;
    virtual void OnExitPlayer(PlayerController* player) {}
    /// `player` may be null (the calibration scene ends tiles without a figure).
    virtual void EndTile(ContactAction action, PlayerController* player);
    /// Back to Inited without changing the note; the score-recorded flag stays.
    virtual void Rerender();

    TileState GetTileState() const { return _tileState; }
    const std::shared_ptr<NoteData>& GetNoteData() const { return _noteData; }
    bool IsRecordScore() const { return _isRecordScore; }
    void SetRecordScore(bool recorded) { _isRecordScore = recorded; }
    Engine::BoxCollider2D* TileCollider() const { return _boxCollider; }
    HeadBlock* Head() const { return _head; }
    SwipeBlock* Swipe() const { return _swipe; }
    bool IsSwipeBlockHited() const override;

    // What the figure's animation reads.
    const NoteData* AnimNote() const override { return _noteData.get(); }
    bool IsHeldTile() const override { return false; }
    bool IsEnded() const override { return _tileState == TileState::Ended; }
    float Progress() const override { return 0; }
    const Engine::Lifetime& TileLife() const override { return *this; }

    // The note's flags; a tile without a note must not be asked.
    bool IsLong() const override { return HasFlag(NoteType::Long); }
    bool HasCurveFlag() const { return HasFlag(NoteType::Curve); }
    bool HasSwipeFlag() const override { return HasFlag(NoteType::Swipe); }
    bool IsStrong() const { return HasFlag(NoteType::Strong); }
    bool HasStageFlag() const { return HasFlag(NoteType::Stage); }

    /// The placement module, or nullptr once it is gone.
    std::shared_ptr<ThemeViewModule> ThemeView() const { return _themeViewModule.lock(); }
    IBoardGameLogic* GameLogic() const { return _gameCoreLogic.Value(); }
    const RhythmTile::Core::InterfaceReference<IBoardGameLogic>& GameLogicReference() const { return _gameCoreLogic; }
    /// The block scale factor, 1 without an alignment module.
    float BlockScale() const;
    IResolutionScale* Alignment() const { return _alignmentResolutionModule.Value(); }
    std::shared_ptr<RhythmTile::Core::RhythmCore> Rhythm() const { return _rhythmCore.lock(); }

    /// Template wiring: the collider, its size before scaling, and the optional parts.
    void SetParts(Engine::BoxCollider2D& collider, glm::vec2 colliderSize, HeadBlock* head, SwipeBlock* swipe);

    void OnItemProvied() override {}
    void OnItemReturned() override { OnTileReleased.Invoke(*this); }

protected:
    void OnDestroy() override { OnTileReleased.Invoke(*this); }
    bool HasFlag(NoteType flag) const { return RhythmTile::ExternalModule::HasFlag(_noteData->GetNoteType(), flag); }
    void SetStateDirect(TileState state) { _tileState = state; }

private:
    TileState _tileState = TileState::None;
    std::shared_ptr<NoteData> _noteData;
    std::weak_ptr<RhythmTile::Core::RhythmCore> _rhythmCore;
    std::weak_ptr<ThemeViewModule> _themeViewModule;
    RhythmTile::Core::InterfaceReference<IResolutionScale> _alignmentResolutionModule;
    RhythmTile::Core::InterfaceReference<IBoardGameLogic> _gameCoreLogic;
    Engine::BoxCollider2D* _boxCollider = nullptr;
    glm::vec2 _boxColliderSize{0.33f, 0.33f};
    SwipeBlock* _swipe = nullptr;
    HeadBlock* _head = nullptr;
    bool _isRecordScore = false;
};

/// A one-touch tile: ends at its first accepted contact and plays its hit effect.
class TileSingle final : public TileBase {
public:
    bool CallContactingPlayer(PlayerController* player, ContactAction action) override;
    void EndTile(ContactAction action, PlayerController* player) override;
};

/// Marks a one-touch swipe template; no state or behaviour.
class TileSingle_Swipe final : public Engine::Component {};

/// A part of a tile (head picture, swipe marker, trail).
class ChildTile : public Engine::Component {
public:
    TileBase* TileView() const { return _tileView.Get(); }
    virtual void Init(TileBase& tile) { _tileView = &tile; }

private:
    Engine::Handle<TileBase> _tileView;
};

}  // namespace Cadenzo
