#pragma once

#include "engine/animation/easing.h"
#include "engine/animation/tween.h"
#include "game/figure/player_animation.h"

namespace Cadenzo {

/// The animation driver of a sprite skin: hits dip the whole figure, swipes make it jump, and a hold keeps it
/// slightly lowered until the hold ends.
class PlayerAnimationSpriteRdr final : public PlayerAnimation {
public:
    static constexpr float HIT_POSITION_Y = -0.08f;
    static constexpr float DURATION = 0.07f;
    static constexpr float SWIPE_JUPM_Y = 0.3f;
    static constexpr float SWIPE_JUMP_DURATION = 0.05f;

    Engine::Ease _ease = Engine::Ease::Linear;
    Engine::Ease _easeEndNote = Engine::Ease::InBack;

    bool IsPlayingSwipe() const { return _isPlayingSwipe; }

protected:
    void PlayHitSwipe() override;
    void PlayHitSigle() override;
    void PlayHitLong(IAnimTile& tile) override;
    void PlayEndLong() override;
    void OnDestroy() override { Stop(); }

private:
    void Stop();
    bool SwipeRuns() const { return _isPlayingSwipe && _seq && _seq->IsPlaying(); }
    Engine::TweenPtr MoveY(float to, float duration, Engine::Ease ease);

    std::shared_ptr<Engine::Sequence> _seq;
    bool _isPlayingSwipe = false;
};

}  // namespace Cadenzo
