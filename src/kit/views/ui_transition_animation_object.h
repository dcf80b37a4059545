#pragma once

#include "engine/animation/animation_clip.h"
#include "kit/views/ui_transition.h"

#include <optional>
#include <string>

namespace Toolkit::UIView {

/// Plays a show clip and a hide clip on the view's clip player, stepped by hand with the unscaled frame time, so
/// that transitions also run while the game's time is stopped. Which properties move is whatever the clips animate.
class UITransitionAnimationObject final : public UITransitionObject {
public:
    static constexpr const char* SHOW_CLIP_NAME = "Show";
    static constexpr const char* HIDE_CLIP_NAME = "Hide";

    UITransitionAnimationObject(std::optional<Engine::AnimationClip> animationShow,
                                std::optional<Engine::AnimationClip> animationHide)
        : _animationShow(std::move(animationShow)), _animationHide(std::move(animationHide)) {}

    Engine::Task<> PlayShow(UIView& view, Engine::CancellationToken token) override;
    Engine::Task<> PlayHide(UIView& view, Engine::CancellationToken token) override;

private:
    std::optional<Engine::AnimationClip> _animationShow;
    std::optional<Engine::AnimationClip> _animationHide;
};

}  // namespace Toolkit::UIView
