/*
 * Each accepted hit restarts the effect and replaces the pending hide, so an earlier hit's timer
 * cannot switch off a later showing.
 */
#include "game/theme/theme_fx_react.h"

namespace Cadenzo {

void ThemeFXReact::OnTileHit(bool isSwipe, bool isEnded) {
    auto* vfx = _swipeVFX.Get();
    if (!isSwipe || !isEnded || !vfx) return;
    // Switched off first, so that the activation is a real change of state.
    if (vfx->ActiveSelf()) vfx->SetActive(false);
    vfx->SetActive(true);
    if (_cts) _cts->Cancel();
    _cts.emplace();
    HideLater(_cts->Token()).Forget();
}

Engine::Task<> ThemeFXReact::HideLater(Engine::CancellationToken token) {
    co_await Engine::Delay(kHideAfterMs / 1000.0, token);
    if (auto* vfx = _swipeVFX.Get()) vfx->SetActive(false);
}

void ThemeFXReact::OnDestroy() {
    if (_cts) _cts->Cancel();
}

}  // namespace Cadenzo
