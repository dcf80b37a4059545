/*
 * Plays the skeleton animation for each state the driver requests, and runs the states that need
 * several animations as coroutines. PlayerAnimState filters requests by priority, cancels the idle
 * and waiting cycles, then starts the new state's animation or cycle. The cycles use the length
 * returned by Play to time their next step. The viewer may be gone at any moment, so it is fetched
 * anew and tested before use.
 */
#include "game/figure/player_view_spine.h"

#include "engine/core/random.h"
#include "engine/graphics/renderable.h"
#include "engine/graphics/sorting_layers.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"

namespace Cadenzo {

namespace {
using Toolkit::SpinePreviewer::SpineViewer;
}

int PlayerViewSpine::GetStartLayerIndex() {
    auto* viewer = _spineViewer.Get();
    return viewer ? viewer->GetGameObject().Layer() : GetGameObject().Layer();
}
int PlayerViewSpine::GetStartSortingLayer() {
    auto* viewer = _spineViewer.Get();
    return viewer ? Engine::SortingLayers::IdOf(viewer->GetSortingLayer()).value_or(0) : 0;
}
int PlayerViewSpine::GetStartSortingOrder() { return _spineViewer ? _spineViewer->GetSortingOrder() : 2; }
void PlayerViewSpine::SetViewToLayerIndex(int layerIndex) {
    if (auto* viewer = _spineViewer.Get()) viewer->GetGameObject().SetLayer(layerIndex);
}
void PlayerViewSpine::SetViewToSortingLayer(int sortingLayer) {
    if (auto* viewer = _spineViewer.Get()) viewer->SetSortingLayer(Engine::SortingLayers::NameOf(sortingLayer));
}
void PlayerViewSpine::SetViewToSortingOrder(int sortingOrder) {
    if (auto* viewer = _spineViewer.Get()) viewer->SetSortingOrder(sortingOrder);
}
void PlayerViewSpine::FlipView(bool flip) {
    if (auto* viewer = _spineViewer.Get()) viewer->Flip(flip, false);
}

// Answers the animation's length for the cycles to wait on, or 0 without a viewer.
float PlayerViewSpine::Play(const char* name, bool loop) {
    auto* viewer = _spineViewer.Get();
    return viewer ? viewer->PlayAnimSpine(0, name, loop, false).second : 0;
}

void PlayerViewSpine::CancelCycles() {
    if (_ctsIdle) _ctsIdle->Cancel();
    if (_ctsWaitForBlock) _ctsWaitForBlock->Cancel();
}

void PlayerViewSpine::PlayerAnimState(AnimViewState state, bool force) {
    // Force lets a lower state in but does not restart the current one. An unforced HitLongNote1
    // (4) during HitLongNote2 (5) is dropped, so chained holds keep their look.
    if (state == _currentState || (state < _currentState && !force)) return;
    _lastState = _currentState;
    // Set before a cycle starts, because the cycles loop on _currentState and would otherwise end
    // at once.
    _currentState = state;
    CancelCycles();
    switch (state) {
        case AnimViewState::Idle:
            _ctsIdle.emplace();
            IdleCycle(_ctsIdle->Token()).Forget();
            break;
        case AnimViewState::BlockIsNear:
            Play(ANIM_BLOCK_IS_NEAR, false);
            break;
        case AnimViewState::WaitForBlock:
            _ctsWaitForBlock.emplace();
            WaitForBlockCycle(_ctsWaitForBlock->Token()).Forget();
            break;
        case AnimViewState::IncreaseStreak:
            StreakCycle().Forget();
            break;
        case AnimViewState::HitLongNote1:
            Play(ANIM_HIT_LONG_NOTE_1, true);
            break;
        case AnimViewState::HitLongNote2:
            Play(ANIM_HIT_LONG_NOTE_2, true);
            break;
        case AnimViewState::MissBlock:
            Play(ANIM_MISS_BLOCK, false);
            break;
        case AnimViewState::Fail:
            Play(ANIM_FAIL, true);
            break;
        default:
            break;
    }
}

float PlayerViewSpine::PlayRandomIdle() {
    static const char* const idles[] = {ANIM_IDLE_2, ANIM_IDLE_3, ANIM_IDLE_4};
    return Play(idles[Engine::Random::Shared().Range(2, 5) - 2], false);
}

// A length of 0 still gives up one frame; without that, a cycle with no viewer would loop forever
// inside a single frame.
Engine::Task<> PlayerViewSpine::Wait(float seconds, Engine::CancellationToken token) {
    if (seconds > 0)
        co_await Engine::Delay(seconds, token);
    else
        co_await Engine::NextFrame(token);
}

// Alternates one random idle, played to its end, with 2 to 4 s of the looping ANIM_IDLE_1.
Engine::Task<> PlayerViewSpine::IdleCycle(Engine::CancellationToken token) {
    while (_currentState == AnimViewState::Idle) {
        co_await Wait(PlayRandomIdle(), token);
        Play(ANIM_IDLE_1, true);
        co_await Wait(Engine::Random::Shared().Range(2.f, 4.f), token);
    }
}

Engine::Task<> PlayerViewSpine::WaitForBlockCycle(Engine::CancellationToken token) {
    _lastWaitForBlockTime = Engine::Time::TimeSinceStart();
    auto* viewer = _spineViewer.Get();
    if (viewer && viewer->IsPlayingAnimationWithName(0, ANIM_HIT_LONG_NOTE_2)) co_await Wait(0.4f, token);
    // Fetched again because the viewer may have been destroyed during the 0.4 s wait.
    viewer = _spineViewer.Get();
    // The driver asks for WaitForBlock right after BlockIsNear, so the loop is queued behind that
    // animation instead of cutting it off.
    if (_lastState == AnimViewState::BlockIsNear && viewer)
        viewer->AddSequenceAnim(0, ANIM_WAIT_FOR_BLOCK, true, 0);
    else
        Play(ANIM_WAIT_FOR_BLOCK, true);
    while (_currentState == AnimViewState::WaitForBlock) {
        // Once the break time has passed, a random idle plays and the count restarts; until then
        // ANIM_IDLE_1 interrupts the waiting loop after every 1 to 3 s.
        if (Engine::Time::TimeSinceStart() - _lastWaitForBlockTime > WAIT_FOR_BLOCK_TIME_BREAK) {
            co_await Wait(PlayRandomIdle(), token);
            _lastWaitForBlockTime = Engine::Time::TimeSinceStart();
            Play(ANIM_WAIT_FOR_BLOCK, true);
        } else {
            co_await Wait(Engine::Random::Shared().Range(1.f, 3.f), token);
            co_await Wait(Play(ANIM_IDLE_1, false), token);
            Play(ANIM_WAIT_FOR_BLOCK, true);
        }
    }
}

// CancelCycles does not reach this one, so it checks the state after its second of real time and
// does nothing if another took over. WaitForBlock ranks lower and needs the force.
Engine::Task<> PlayerViewSpine::StreakCycle() {
    Play(ANIM_INCREASE_STREAK, false);
    co_await Engine::DelayRealtime(1);
    if (_currentState == AnimViewState::IncreaseStreak) PlayerAnimState(AnimViewState::WaitForBlock, true);
}

void PlayerViewSpine::OnDestroy() {
    CancelCycles();
    PlayerView::OnDestroy();
}

}  // namespace Cadenzo
