/*
 * Turns hits, misses, approaching tiles, streaks and revives into state requests for the figure's
 * view, and checks held tiles each frame. A long hit stores its tile and starts a hold clock;
 * Update first drops finished tiles, then picks the hold state from those left, so the order
 * matters. Requests go through SetView, where an unforced one loses to a higher state. Gaps
 * between notes are in song time, but holds and swipes use real time.
 */
#include "game/figure/player_animation.h"

#include "engine/scene/game_object.h"
#include "engine/scene/time.h"

#include <algorithm>

namespace Cadenzo {

namespace {

using RhythmTile::ExternalModule::HasFlag;
using RhythmTile::ExternalModule::NoteData;
using RhythmTile::ExternalModule::NoteType;

// Shares ownership, so the note stays readable after its tile lets go of it. shared_from_this
// needs a note already owned by a shared_ptr.
std::shared_ptr<const NoteData> Share(const NoteData* note) {
    return note ? std::static_pointer_cast<const NoteData>(note->shared_from_this()) : nullptr;
}

bool HasLongFlag(const NoteData* note) { return note && HasFlag(note->GetNoteType(), NoteType::Long); }

constexpr std::size_t kHeldTileRoom = 16;

}  // namespace

double PlayerAnimation::RealTime() { return Engine::Time::UnscaledTimeSinceStart(); }

void PlayerAnimation::Start() { Execute(); }

// Scales the size already set, so running it twice compounds: a factor of 0.5 would give 0.25. The
// y stored here is the rest height for later moves.
void PlayerAnimation::Execute() {
    const float factor = context.scaleFactor ? context.scaleFactor() : 1.f;
    auto& t = GetTransform();
    t.SetLocalScale(t.LocalScale() * factor);
    _startPositionY = t.LocalPosition().y;
    _tileHitedHS.clear();
    _tileRemoveNonAllocated.clear();
    // A figure holds a few tiles at once at most; room made here keeps the song's frames from allocating.
    _tileHitedHS.reserve(kHeldTileRoom);
    _tileRemoveNonAllocated.reserve(kHeldTileRoom);
}

void PlayerAnimation::SetView(AnimViewState state, bool force) {
    if (PlayerView* view = context.view ? context.view() : nullptr) view->PlayerAnimState(state, force);
}

AnimViewState PlayerAnimation::ViewState() const {
    PlayerView* view = context.view ? context.view() : nullptr;
    return view ? view->GetCurrentState() : AnimViewState::None;
}

void PlayerAnimation::OnTileHit(const void* player, IAnimTile& tile) {
    if (player != playerController) return;
    _lastNoteHited = Share(tile.AnimNote());
    if (!tile.IsLong()) {
        _lastLongNote.reset();
        _lastLongNoteTime.reset();
        if (tile.HasSwipeFlag() && tile.IsSwipeBlockHited())
            OnSwipePerformed(player);
        else
            PlayHitSigle();
        return;
    }
    // Only the first long hit of a chain starts the clock; a following long note continues it, and
    // a hit without the Long flag clears it.
    if (!_lastLongNoteTime) _lastLongNoteTime = RealTime();
    _lastLongNote = Share(tile.AnimNote());
    // A dead entry does not count as known, so a new tile at a reused address is still added.
    const bool known = std::any_of(_tileHitedHS.begin(), _tileHitedHS.end(),
                                   [&](const HeldTile& h) { return h.tile == &tile && h.Alive(); });
    if (!known) _tileHitedHS.push_back({&tile, tile.TileLife().Life()});
    PlayHitLong(tile);
}

void PlayerAnimation::OnSwipePerformed(const void* player) {
    if (player != playerController) return;
    const double now = RealTime();
    // A dropped swipe does not restart the gap: after one played at 10.0 s, 10.2 s is dropped and
    // 10.3 s plays.
    if (now - _lastSwipeTime <= SWIPE_REPEAT_GAP) return;
    PlayHitSwipe();
    _lastSwipeTime = now;
}

void PlayerAnimation::Update() {
    CheckEndOfHold();
    CheckHold();
}

void PlayerAnimation::CheckEndOfHold() {
    if (_tileHitedHS.empty()) return;
    _tileRemoveNonAllocated.clear();
    for (const HeldTile& h : _tileHitedHS) {
        if (!h.Alive()) {
            _tileRemoveNonAllocated.push_back(h);
            continue;
        }
        IAnimTile& tile = *h.tile;
        // Without the swipe flag a hold ends at 0.9 of the trail; with it the tile stays held
        // until Ended, so its marker can still be hit.
        if (!tile.IsHeldTile() || tile.IsEnded() || (tile.Progress() >= 0.9f && !tile.HasSwipeFlag()))
            _tileRemoveNonAllocated.push_back(h);
    }
    if (_tileRemoveNonAllocated.empty()) return;
    // Several tiles ending in one frame give a single end reaction, chosen by the first; a dead
    // one is passed as nullptr and not read.
    const HeldTile first = _tileRemoveNonAllocated.front();
    std::erase_if(_tileHitedHS, [&](const HeldTile& h) {
        return std::any_of(_tileRemoveNonAllocated.begin(), _tileRemoveNonAllocated.end(),
                           [&](const HeldTile& r) { return r.tile == h.tile && r.life == h.life; });
    });
    TileEnded(first.Alive() ? first.tile : nullptr, false);
}

void PlayerAnimation::TileEnded(IAnimTile* tile, bool wrong) {
    if (tile && tile->HasSwipeFlag() && tile->IsSwipeBlockHited() && !wrong)
        OnSwipePerformed(playerController);
    else
        PlayEndLong();
}

bool PlayerAnimation::SetHoldsLong() const {
    return std::any_of(_tileHitedHS.begin(), _tileHitedHS.end(),
                       [](const HeldTile& h) { return h.Alive() && h.tile->IsLong(); });
}

bool PlayerAnimation::NextLongIsNear() const {
    if (!_lastLongNote || !context.nextTileAtMode) return false;
    const NoteData* next = context.nextTileAtMode(*_lastLongNote);
    return HasLongFlag(next) && next->TimeAppears() - _lastLongNote->TimeAppears() <= NEXT_LONG_NOTE_KEEP_WINDOW;
}

void PlayerAnimation::CheckHold() {
    if (!context.isPlaying || !context.isPlaying()) return;
    // After a long hit at 5.0 s this passes from 6.0 s on, if a long tile is held or the next long
    // note is near.
    if (_lastLongNoteTime && RealTime() - *_lastLongNoteTime >= LONG_NOTE2_ACTIVATE_DELAY &&
        (SetHoldsLong() || NextLongIsNear())) {
        PlayHitLongNote2();
        return;
    }
    const AnimViewState shown = ViewState();
    // WaitForBlock ranks below both hold states, so it must be forced. While the clock runs,
    // HitLongNote1 outlasts an empty list if the next long note is near, bridging two holds.
    if (shown == AnimViewState::HitLongNote2 ||
        (shown == AnimViewState::HitLongNote1 && (!_lastLongNoteTime || (!NextLongIsNear() && _tileHitedHS.empty())))) {
        SetView(AnimViewState::WaitForBlock, true);
        _lastLongNoteTime.reset();
    }
}

void PlayerAnimation::PlayHitLongNote2() {
    if (ViewState() != AnimViewState::HitLongNote2) SetView(AnimViewState::HitLongNote2, false);
}

void PlayerAnimation::PlayHitLong(IAnimTile&) { SetView(AnimViewState::HitLongNote1, false); }

void PlayerAnimation::OnBlockReachCountChanged(int count, const void* controller) {
    if (controller != playerController || !context.isPlaying || !context.isPlaying()) return;
    const float now = context.songTime ? context.songTime() : 0.f;
    // With the last note at 10 s and the clock at 12.5 s, the gap of 2.5 forces BlockIsNear; the
    // higher WaitForBlock then follows at once without force.
    if (count == 1 && (!_lastNoteHited || now - _lastNoteHited->TimeAppears() > BLOCK_IS_NEAR_DELAY))
        SetView(AnimViewState::BlockIsNear, true);
    if (count != 0 || ViewState() != AnimViewState::WaitForBlock) {
        SetView(AnimViewState::WaitForBlock, false);
        return;
    }
    const NoteData* next = _lastNoteHited && context.nextTileAtMode ? context.nextTileAtMode(*_lastNoteHited) : nullptr;
    if (!next || next->TimeAppears() - _lastNoteHited->TimeAppears() > WAIT_FOR_BLOCK_TO_IDLE_DELAY)
        SetView(AnimViewState::Idle, true);
}

void PlayerAnimation::Forget(IAnimTile& tile) {
    std::erase_if(_tileHitedHS, [&](const HeldTile& h) { return h.tile == &tile || !h.Alive(); });
}

// With wrong set, the end reaction is PlayEndLong even if the swipe marker was hit. Clearing the
// clock stops CheckHold from raising HitLongNote2 for this hold.
void PlayerAnimation::OnTileWrong(IAnimTile& tile) {
    TileEnded(&tile, true);
    Forget(tile);
    _lastLongNote.reset();
    _lastLongNoteTime.reset();
    SetView(AnimViewState::MissBlock, true);
}

void PlayerAnimation::OnReviveAtTile(std::string_view reviveType) {
    if (reviveType == "Coin" || reviveType == "CoinAd" || reviveType == "Ad") OnRewindTileBackFinished();
}

// Forgets the notes so that later gaps are not measured from before the rewind. Idle ranks below
// Fail and the rest, hence the force.
void PlayerAnimation::OnRewindTileBackFinished() {
    _lastLongNote.reset();
    _lastNoteHited.reset();
    _lastLongNoteTime.reset();
    SetView(AnimViewState::Idle, true);
}

void PlayerAnimation::OnCountDownChanged(int seconds) {
    if (seconds == 3) SetView(AnimViewState::Fail, true);
}

void PlayerAnimation::OnStreakStatsChanged() { SetView(AnimViewState::IncreaseStreak, false); }

void PlayerAnimation::OnMultiplierStatsChanged(int newMultiplier, int oldMultiplier) {
    if (newMultiplier > oldMultiplier) SetView(AnimViewState::IncreaseStreak, false);
}

}  // namespace Cadenzo
