/*
 * Runs a held tile from set-up to its end. Init takes the note and clears the old path, Rerender
 * lays a new one and resets the hold, and the first contact moves the state from Inited to
 * Contacting. While it is held, LateUpdate moves the following effect, announces bonus times and
 * looks for a finishing swipe. The hold ends through that swipe or through the trail's exit
 * callback, and both lead to EndTile.
 */
#include "game/board/tile_long.h"

#include "engine/physics/collider_2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "game/board/game_haptic.h"
#include "game/board/head_block.h"
#include "game/board/player_controller.h"
#include "game/board/swipe_block.h"
#include "game/board/theme_view_module.h"
#include "game/board/tile_vfx.h"
#include "game/board/trail_curve.h"
#include "rhythm/core/rhythm_core.h"

namespace Cadenzo {

void TileLong::Init(std::shared_ptr<NoteData> note) {
    _player.Reset();
    // An empty path is what tells Rerender to build one, so a reused tile cannot keep the last
    // note's path.
    linePoints.clear();
    if (_trail) _trail->Init(*this);
    // The count is read here because the note is moved into the base call below.
    _bonusTimeTriggeredStatus.assign(note ? note->BonusTime().size() : 0, false);
    TileBase::Init(std::move(note));
    if (_trail) {
        _trail->OnExitPlayer = [this](PlayerController& p, float progress, float remainY) {
            OnExitPlayerWithProgress(p, progress, remainY);
        };
        if (auto theme = ThemeView()) _trail->SetOrderLayer(theme->GetNextOrderLayer());
        _trail->GetTransform().SetLocalPosition({0, 0, 0});
    }
}

void TileLong::PrepareForUse(const ChartNeeds& needs) {
    // The trail's material and mesh set-up happen on its first Init; doing it here keeps them out of the song.
    if (_trail) {
        _trail->Init(*this);
        _trail->Reserve(needs.pathPoints + kCurveEndPoints);
    }
    linePoints.reserve(needs.pathPoints + kCurveEndPoints);
    _bonusTimeTriggeredStatus.reserve(needs.bonusTimes);
    // Laying the chart's longest path once gives the trail's slices, mesh and collider their room before the
    // song; the tile's first real use lays its own path over it.
    if (needs.longestPath) PathSize(*needs.longestPath);
}

// Lays the note's path on the trail and returns the larger of the laid size and the child count,
// or 0 when there is no trail, core or child note. It overwrites the trail's curve, so it is for a
// tile that is not showing a note.
std::size_t TileLong::PathSize(const NoteData& note) {
    auto core = Rhythm();
    if (!_trail || !core || note.ChildNotes().empty()) return 0;
    glm::vec3 origin{0};
    core->TryGetPositionByLaneATime(note.LaneIndex(), note.TimeAppears(), glm::vec3(0), origin);
    FillPath(note, *core, origin);
    _trail->SetCurve(linePoints);
    // Leaves no path behind, so the next Rerender builds the real one; clearing keeps the vector's
    // room.
    linePoints.clear();
    return std::max(_trail->LaidSize(), note.ChildNotes().size());
}

// The tile must already stand at its place, since the path is measured from its position. The
// bonus flags are left as they are; only Init resets them.
void TileLong::Rerender() {
    TileBase::Rerender();
    _timeHolding = 0;
    _bonusTimeIndex = 0;
    if (_trail) _trail->GetGameObject().SetActive(true);
    if (Head()) Head()->GetGameObject().SetActive(false);
    if (TileVFX* vfx = _vfx.Get()) vfx->ReleaseMe();
    _vfx.Reset();
    _isVFXEnded = false;
    if (linePoints.empty()) BuildPath();
    if (_trail) _trail->ResetTrail();
    if (GetNoteData() && HasSwipeFlag() && Swipe() && !linePoints.empty())
        Swipe()->GetTransform().SetLocalPosition(linePoints.back());
}

void TileLong::BuildPath() {
    // Without a core or note the trail still gets one point, the tile's own origin.
    linePoints.assign(1, glm::vec3(0));
    auto core = Rhythm();
    if (core && GetNoteData()) FillPath(*GetNoteData(), *core, GetTransform().Position());
    if (_trail) _trail->SetCurve(linePoints);
}

void TileLong::FillPath(const NoteData& note, const RhythmTile::Core::RhythmCore& core, const glm::vec3& origin) {
    linePoints.assign(1, glm::vec3(0));
    for (const auto& child : note.ChildNotes()) {
        glm::vec3 q{0};
        core.TryGetPositionByLaneATime(child.laneIndex, child.timeAppears, glm::vec3(0), q);
        // Points are relative to the head: with the head at (1, 2, 0), a child at (1, 5, 0) is
        // stored as (0, 3, 0).
        linePoints.push_back(q - origin);
    }
}

float TileLong::Progress() const { return _trail ? _trail->Progress() : 0.f; }

float TileLong::RemainY() const { return _trail ? _trail->RemainY() : 0.f; }

void TileLong::LateUpdate() {
    if (!GetNoteData()) return;
    const IBoardGameLogic* logic = GameLogic();
    const bool playing = logic && logic->IsPlaying();
    // Runs before the state check because it also has to stop the effect of a tile that is no
    // longer held.
    UpdateFollowingEffect(playing);
    if (GetTileState() != TileState::Contacting) return;
    if (playing) UpdateBonusTimes();
    PlayerController* player = _player.Get();
    if (player && HasSwipeFlag() && RemainY() <= REMAIN_THREADHOLD)
        if (IBoardGameLogic* l = GameLogic(); l && l->TrackTimeSwipeCache(*player))
            CallContactingPlayer(player, ContactAction::Swipe);
}

void TileLong::UpdateFollowingEffect(bool playing) {
    if (!playing) return;
    if (GetTileState() != TileState::Contacting) {
        if (TileVFX* vfx = _vfx.Get()) vfx->Stop();
        return;
    }
    // Once ended, the effect is not fetched again until Rerender lowers the flag.
    if (_isVFXEnded || !_trail) return;
    if (RemainY() > 0.01f) {
        // If the theme gives no effect, the handle stays empty and the next frame asks again.
        if (!_vfx)
            if (auto theme = ThemeView())
                if (TileVFX* vfx = theme->GetVFX(*GetNoteData())) {
                    vfx->GetTransform().SetPosition(GetTransform().Position());
                    vfx->Play(false);
                    _vfx = vfx;
                }
        if (TileVFX* vfx = _vfx.Get()) vfx->GetTransform().SetPosition(_trail->GetPositionAtProgress());
    } else {
        EndFollowingEffect();
    }
}

void TileLong::EndFollowingEffect() {
    if (_isVFXEnded) return;
    _isVFXEnded = true;
    if (TileVFX* vfx = _vfx.Get()) vfx->EndVFX();
    _vfx.Reset();
}

// Handles at most one bonus per frame, in list order, so the times need to be ascending.
void TileLong::UpdateBonusTimes() {
    const auto& bonus = GetNoteData()->BonusTime();
    if (_bonusTimeIndex >= bonus.size()) return;
    _timeHolding += Engine::Time::DeltaTime();
    // Bonus times are on the chart's clock: with the note at 10 and a bonus at 10.5, it is due
    // once the hold has lasted 0.5.
    if (bonus[_bonusTimeIndex] > _timeHolding + GetNoteData()->TimeAppears()) return;
    // After a Rerender the index starts again at 0, but a bonus flagged earlier gives only the
    // haptic, not the event.
    if (_bonusTimeIndex < _bonusTimeTriggeredStatus.size() && !_bonusTimeTriggeredStatus[_bonusTimeIndex]) {
        _bonusTimeTriggeredStatus[_bonusTimeIndex] = true;
        OnBonusTimeTriggered.Invoke(*this);
    }
    GameHaptic::PlayTileNormalHaptic();
    ++_bonusTimeIndex;
}

// Returns true when this call began the hold or finished it with a swipe. A swipe made too early
// changes nothing but the stored player, and an ended tile refuses the call before that.
bool TileLong::CallContactingPlayer(PlayerController* player, ContactAction action) {
    if (GetTileState() == TileState::Ended) return false;
    _player = player;
    const bool wasInited = GetTileState() == TileState::Inited;
    if (wasInited) {
        SetState(TileState::Contacting);
        if (Head()) Head()->GetGameObject().SetActive(false);
        // The hold goes on on the trail: the bottom sensor must not see a held tile.
        if (TileCollider()) TileCollider()->SetEnabled(false);
    }
    if (action == ContactAction::Swipe && HasSwipeFlag() && RemainY() <= REMAIN_THREADHOLD) {
        GameHaptic::PlayTileNormalHaptic();
        EndTile(ContactAction::Swipe, player);
        return true;
    }
    return wasInited;
}

void TileLong::OnExitPlayerWithProgress(PlayerController& player, float, float) {
    // The state check drops an exit reported after a swipe has already ended the tile.
    if (GetTileState() == TileState::Contacting) EndTile(ContactAction::Normal, &player);
}

void TileLong::EndTile(ContactAction action, PlayerController* player) {
    TileBase::EndTile(action, player);
    // A completed hold raises the event for the bonuses it did not reach. Flags are set from the
    // front, so walking back to the first set one finds them: {true, false, false} raises it
    // twice.
    if (GetNoteData() && !GetNoteData()->BonusTime().empty() && RemainY() <= REMAIN_THREADHOLD &&
        !_bonusTimeTriggeredStatus.empty() && !_bonusTimeTriggeredStatus.back())
        for (std::size_t i = _bonusTimeTriggeredStatus.size(); i-- > 0;) {
            if (_bonusTimeTriggeredStatus[i]) break;
            OnBonusTimeTriggered.Invoke(*this);
        }
    HideTrailNextFrame().Forget();
    EndFollowingEffect();
    // Only a curved trail has this call; the cast gives null for a straight trail or none.
    if (auto* curve = dynamic_cast<TrailCurve*>(_trail)) curve->StopVFXCurve();
}

Engine::Task<> TileLong::HideTrailNextFrame() {
    co_await Engine::NextFrame();
    // The state is checked again after the wait, because a tile set up anew in that frame must
    // keep its trail visible.
    if (_trail && GetTileState() == TileState::Ended) _trail->GetGameObject().SetActive(false);
}

}  // namespace Cadenzo
