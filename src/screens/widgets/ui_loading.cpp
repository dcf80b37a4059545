/*
 * Runs the loading screen's bar and sound from the view's show and hide steps: the bar is emptied
 * and the sound started before showing, and the progress starts once the view is shown. That
 * progress is a timed animation, not a measure of work done.
 */
#include "screens/widgets/ui_loading.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "game/sound/game_sound.h"
#include "game/sound/sound_fx_general.h"

#include <cmath>

namespace Cadenzo {

// With no bar image the progress reads as 0 and SetFill does nothing.
float Loading::FillAmount() const { return fill ? fill->fillAmount : 0; }

void Loading::SetFill(float amount) {
    if (fill) fill->fillAmount = amount;
}

Engine::Task<> Loading::BeforeShow(Toolkit::UIView::ViewArgs, Engine::CancellationToken) {
    SetFill(0);
    if (SoundFXGeneral* sfx = GameSound::GeneralSFX()) sfx->PlayLoadingScreen();
    return Engine::Task<>::Completed();
}

Engine::Task<> Loading::AfterShow(Toolkit::UIView::ViewArgs, Engine::CancellationToken) {
    FakeLoading();
    return Engine::Task<>::Completed();
}

Engine::Task<> Loading::BeforeHide(Engine::CancellationToken) {
    Engine::Log::Info("BeforeHide :: Loading");
    // The stop is not awaited, so hiding does not wait for the sound to end.
    if (SoundFXGeneral* sfx = GameSound::GeneralSFX()) sfx->StopLoadingScreen().Forget();
    return Engine::Task<>::Completed();
}

void Loading::FakeLoading() {
    SetFill(0);
    auto& random = Engine::Random::Shared();
    const float target = random.Range(kTargetMin, kTargetMax);
    const float duration = random.Range(kSecondsMin, kSecondsMax);
    if (fakeLoadingTween) fakeLoadingTween->Kill();
    fakeLoadingTween = Engine::Tweens::Value(this, FillAmount(), target, duration, [this, target](float v) {
        // A cubic curve, fast at first and slow at the end. For a target of 0.8, v = 0.4 gives (1
        // - 0.216) * 0.8, about 0.63, and the last v = 0.8 gives 0.992 * 0.8, about 0.79.
        const float rest = 1 - v;
        SetFill((1 - rest * rest * rest) * target);
    });
}

void Loading::FillTo(float value, float duration) {
    if (fillTween) fillTween->Kill();
    fillTween = Engine::Tweens::Value(this, FillAmount(), value, duration, [this](float v) { SetFill(v); });
}

}  // namespace Cadenzo
