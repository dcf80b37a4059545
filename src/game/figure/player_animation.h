#pragma once

#include "engine/scene/component.h"
#include "game/figure/anim_tile.h"
#include "game/figure/player_view.h"
#include "game/gameplay/game_mode.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Cadenzo {

/// What the animation driver asks of the run. The figure's builder fills it.
struct PlayerAnimationContext {
    /// The game state is Playing.
    std::function<bool()> isPlaying;
    /// The song clock, s.
    std::function<float()> songTime;
    /// The note after `note` for the current game mode, or nullptr.
    std::function<const RhythmTile::ExternalModule::NoteData*(const RhythmTile::ExternalModule::NoteData& note)>
        nextTileAtMode;
    /// The figure's current view, or nullptr.
    std::function<PlayerView*()> view;
    /// The resolution factor applied to the object's scale at start-up; 1 when unset.
    std::function<float()> scaleFactor;
};

/// Decides which animation state a figure's view shows: holds, the end of a hold, misses, approaching tiles,
/// streak and multiplier gains, the revive countdown and the rewind. Single hits and swipes only call the
/// overridable reactions. The handlers are public: the figure's builder subscribes them to the game's events with
/// this driver as owner, so they are dropped when it is destroyed. `player` arguments identify a figure.
class PlayerAnimation : public Engine::Component {
public:
    static constexpr float LONG_NOTE2_ACTIVATE_DELAY = 1.0f;
    static constexpr float NEXT_LONG_NOTE_KEEP_WINDOW = 3.0f;
    static constexpr float BLOCK_IS_NEAR_DELAY = 2.0f;
    static constexpr float WAIT_FOR_BLOCK_TO_IDLE_DELAY = 1.5f;
    /// Real seconds within which a second swipe reaction is not played.
    static constexpr float SWIPE_REPEAT_GAP = 0.25f;

    PlayerAnimationContext context;
    /// This figure's identity in the events.
    const void* playerController = nullptr;

    void OnTileHit(const void* player, IAnimTile& tile);
    void OnTileWrong(IAnimTile& tile);
    void OnSwipePerformed(const void* player);
    void OnSwipeBlockHit(const void* player) { OnSwipePerformed(player); }
    void OnReviveAtTile(std::string_view reviveType);
    void OnRewindTileBackFinished();
    void OnBlockReachCountChanged(int count, const void* controller);
    void OnCountDownChanged(int seconds);
    void OnStreakStatsChanged();
    void OnMultiplierStatsChanged(int newMultiplier, int oldMultiplier);
    /// The tile went back to its pool or was destroyed: it is no longer one this figure holds.
    void OnTileReleased(IAnimTile& tile) { Forget(tile); }

    std::size_t HeldTileCount() const { return _tileHitedHS.size(); }

protected:
    void Start() override;
    void Update() override;

    /// The start-up once the layout is ready.
    virtual void Execute();
    virtual void PlayHitSwipe() {}
    virtual void PlayHitSigle() {}
    virtual void PlayHitLongNote2();
    virtual void PlayHitLong(IAnimTile& tile);
    virtual void PlayEndLong() {}

    void SetView(AnimViewState state, bool force);
    AnimViewState ViewState() const;

    float _startPositionY = 0;

private:
    struct HeldTile {
        IAnimTile* tile;
        std::shared_ptr<Engine::LifeState> life;
        bool Alive() const { return life && life->alive; }
    };
    void CheckEndOfHold();
    void CheckHold();
    void TileEnded(IAnimTile* tile, bool wrong);
    bool NextLongIsNear() const;
    bool SetHoldsLong() const;
    void Forget(IAnimTile& tile);
    static double RealTime();

    std::vector<HeldTile> _tileHitedHS;
    std::vector<HeldTile> _tileRemoveNonAllocated;
    double _lastSwipeTime = -1e9;
    std::optional<double> _lastLongNoteTime;
    std::shared_ptr<const RhythmTile::ExternalModule::NoteData> _lastLongNote;
    std::shared_ptr<const RhythmTile::ExternalModule::NoteData> _lastNoteHited;
};

}  // namespace Cadenzo
