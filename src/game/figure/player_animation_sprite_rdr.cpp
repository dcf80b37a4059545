/*
 * Moves the figure's own transform up and down with one tween sequence at a time. Each reaction
 * stops the running sequence, then builds a new one from absolute heights around _startPositionY,
 * so interrupted moves never add up to a drift.
 */
#include "game/figure/player_animation_sprite_rdr.h"

#include "engine/scene/game_object.h"

namespace Cadenzo {

void PlayerAnimationSpriteRdr::Stop() {
    if (_seq) _seq->Kill();
    _seq.reset();
    _isPlayingSwipe = false;
}

Engine::TweenPtr PlayerAnimationSpriteRdr::MoveY(float to, float duration, Engine::Ease ease) {
    auto& t = GetTransform();
    auto position = t.LocalPosition();
    position.y = to;
    auto tween = Engine::Tweens::MoveLocal(t, position, duration);
    tween->SetEase(ease);
    return tween;
}

// From rest height 1.0 it rises to 1.3 and returns, 0.12 s in all. The flag is set after Stop,
// which clears it.
void PlayerAnimationSpriteRdr::PlayHitSwipe() {
    Stop();
    _isPlayingSwipe = true;
    _seq = Engine::Sequence::Create(this);
    _seq->Append(MoveY(_startPositionY + SWIPE_JUPM_Y, SWIPE_JUMP_DURATION, _ease));
    _seq->AppendInterval(0.02f);
    _seq->Append(MoveY(_startPositionY, SWIPE_JUMP_DURATION, _ease));
    _seq->OnComplete([this] { _isPlayingSwipe = false; });
}

void PlayerAnimationSpriteRdr::PlayHitSigle() {
    Stop();
    _seq = Engine::Sequence::Create(this);
    _seq->Append(MoveY(_startPositionY + HIT_POSITION_Y, DURATION, _ease));
    _seq->Append(MoveY(_startPositionY, DURATION, _ease));
}

void PlayerAnimationSpriteRdr::PlayHitLong(IAnimTile& tile) {
    // Leaves before the base call, so during a jump HitLongNote1 is not requested either.
    if (SwipeRuns()) return;
    PlayerAnimation::PlayHitLong(tile);
    Stop();
    _seq = Engine::Sequence::Create(this);
    _seq->Append(MoveY(_startPositionY + HIT_POSITION_Y, DURATION, _ease));
    _seq->Append(MoveY(_startPositionY + HIT_POSITION_Y / 2, DURATION / 2, _ease));
}

// A running jump already lands at the rest height, so it is left to finish.
void PlayerAnimationSpriteRdr::PlayEndLong() {
    if (SwipeRuns()) return;
    Stop();
    _seq = Engine::Sequence::Create(this);
    _seq->Append(MoveY(_startPositionY, DURATION / 2, _easeEndNote));
}

}  // namespace Cadenzo
