#pragma once

#include "engine/core/cancellation.h"
#include "engine/core/life.h"
#include "game/figure/player_view.h"
#include "kit/skeleton_viewer/spine_viewer.h"

#include <optional>

namespace Cadenzo {

/// A skeleton-animated figure: plays the skin's named animations for each state, with idle and waiting cycles
/// that pick random idles on the game clock.
class PlayerViewSpine final : public PlayerView {
public:
    static constexpr const char* ANIM_IDLE_1 = "idle1";
    static constexpr const char* ANIM_IDLE_2 = "idle2";
    static constexpr const char* ANIM_IDLE_3 = "idle3";
    static constexpr const char* ANIM_IDLE_4 = "idle4";
    static constexpr const char* ANIM_BLOCK_IS_NEAR = "Block_is_near";
    static constexpr const char* ANIM_WAIT_FOR_BLOCK = "Wait_For_Block";
    static constexpr const char* ANIM_INCREASE_STREAK = "Increase_Streak";
    static constexpr const char* ANIM_HIT_LONG_NOTE_1 = "Hit_Long_Note";
    static constexpr const char* ANIM_HIT_LONG_NOTE_2 = "Hit_Long_Note2";
    static constexpr const char* ANIM_MISS_BLOCK = "Miss_Block";
    static constexpr const char* ANIM_FAIL = "Fail";
    /// Seconds of waiting after which the waiting cycle takes a random idle.
    static constexpr float WAIT_FOR_BLOCK_TIME_BREAK = 5;

    /// The skeleton viewer; set in the template.
    Engine::Handle<Toolkit::SpinePreviewer::SpineViewer> _spineViewer;

    int GetStartLayerIndex() override;
    int GetStartSortingLayer() override;
    int GetStartSortingOrder() override;
    void SetViewToLayerIndex(int layerIndex) override;
    void SetViewToSortingLayer(int sortingLayer) override;
    void SetViewToSortingOrder(int sortingOrder) override;
    void FlipView(bool flip) override;
    void PlayerAnimState(AnimViewState state, bool force) override;
    AnimViewState GetCurrentState() const override { return _currentState; }
    AnimViewState LastState() const { return _lastState; }

protected:
    void OnDestroy() override;

private:
    /// Plays idle2, idle3 or idle4 once; its length in seconds (0 when it did not start).
    float PlayRandomIdle();
    float Play(const char* name, bool loop);
    Engine::Task<> IdleCycle(Engine::CancellationToken token);
    Engine::Task<> WaitForBlockCycle(Engine::CancellationToken token);
    Engine::Task<> StreakCycle();
    /// Waits `seconds` of game time, and at least one frame.
    static Engine::Task<> Wait(float seconds, Engine::CancellationToken token);
    void CancelCycles();

    AnimViewState _currentState = AnimViewState::None;
    AnimViewState _lastState = AnimViewState::None;
    std::optional<Engine::CancellationSource> _ctsIdle, _ctsWaitForBlock;
    double _lastWaitForBlockTime = 0;
};

}  // namespace Cadenzo
