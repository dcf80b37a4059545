#pragma once

#include "engine/animation/tween.h"
#include "kit/views/ui_view.h"

#include <string>
#include <vector>

namespace Engine {
class Image;
}

namespace Cadenzo {

/// The loading screen ("UILoading"): it covers the whole screen and takes every touch from the moment it is
/// pushed, plays the loading loop, and fills its bar towards a random point short of the end.
class Loading final : public Toolkit::UIView::UIView {
public:
    /// The bar: an image whose fill amount, 0 to 1, is the progress shown.
    Engine::Handle<Engine::Image> fill;
    Engine::TweenPtr fillTween;
    Engine::TweenPtr fakeLoadingTween;

    /// The bar's target is drawn from [0.75, 0.9], the time it takes from [3, 7] seconds.
    static constexpr float kTargetMin = 0.75f, kTargetMax = 0.9f;
    static constexpr float kSecondsMin = 3, kSecondsMax = 7;

    Engine::Task<> BeforeShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken token) override;
    Engine::Task<> AfterShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken token) override;
    Engine::Task<> BeforeHide(Engine::CancellationToken token) override;

    /// Restarts the bar from 0 towards a new random target; it slows as it nears it and stops just below.
    void FakeLoading();
    /// Moves the bar from where it is to `value` over `duration` seconds.
    void FillTo(float value, float duration);

    float FillAmount() const;

private:
    void SetFill(float amount);
};

/// The loading screen's template.
Toolkit::UIView::UIView* BuildLoading(Engine::GameObject& root);
/// The pictures of its own that the loading screen shows (resource paths), to be read ahead of the first frame.
std::vector<std::string> LoadingPictures();

}  // namespace Cadenzo
