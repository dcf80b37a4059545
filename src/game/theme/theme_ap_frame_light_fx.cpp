#include "game/theme/theme_ap_frame_light_fx.h"

#include "engine/scene/game_object.h"
#include "game/theme/theme_ap_loader_module.h"

namespace Cadenzo {

void ThemeAPFrameLightFX::Awake() {
    if (auto* light = _frameLightSprd.Get()) _originalSize = light->Size();
}

void ThemeAPFrameLightFX::OnEnable() {
    GamePlayEffectModule::OnNoteEffectHit.AddOnce(this, &ThemeAPFrameLightFX::OnNoteEffectHit);
    ThemeAPLoaderModule::OnThemeUILoaded.AddOnce(this, &ThemeAPFrameLightFX::OnThemeUILoaded);
    if (auto* resizer = _spResolution.Get()) resizer->OnSizeChanged.AddOnce(this, &ThemeAPFrameLightFX::OnSizeChanged);
    auto* light = _frameLightSprd.Get();
    if (!light) return;
    if (_lightWoken) {
        light->GetGameObject().SetActive(false);
        return;
    }
    // The light's own parts wake and start while it shows unseen for a step, with the board: so its first flash,
    // in the middle of a song, has nothing left to set up. A flash meanwhile takes the light over.
    _lightWoken = true;
    WakeLight(RestartCts()).Forget();
}

Engine::Task<> ThemeAPFrameLightFX::WakeLight(Engine::CancellationToken token) {
    auto* light = _frameLightSprd.Get();
    if (!light) co_return;
    SetAlpha(0);
    light->GetGameObject().SetActive(true);
    // Its parts start at the head of the next step, which this wait resumes after; the frame in between draws it.
    co_await Engine::NextFrame(token);
    if (auto* l = _frameLightSprd.Get()) l->GetGameObject().SetActive(false);
}

void ThemeAPFrameLightFX::OnThemeUILoaded() {
    auto* light = _frameLightSprd.Get();
    // A flash under way draws the new picture already.
    if (!light || light->GetGameObject().ActiveSelf()) return;
    WakeLight(RestartCts()).Forget();
}

void ThemeAPFrameLightFX::OnDisable() {
    GamePlayEffectModule::OnNoteEffectHit.Remove(this, &ThemeAPFrameLightFX::OnNoteEffectHit);
    ThemeAPLoaderModule::OnThemeUILoaded.Remove(this, &ThemeAPFrameLightFX::OnThemeUILoaded);
    if (auto* resizer = _spResolution.Get()) resizer->OnSizeChanged.Remove(this, &ThemeAPFrameLightFX::OnSizeChanged);
}

void ThemeAPFrameLightFX::OnDestroy() {
    if (_cts) _cts->Cancel();
    StopFade();
}

void ThemeAPFrameLightFX::OnSizeChanged(glm::vec2 newSize) {
    auto* light = _frameLightSprd.Get();
    auto* resizer = _spResolution.Get();
    if (light && resizer)
        light->SetSize({_originalSize.x + (newSize.x - resizer->GetOriginalSize().x), _originalSize.y});
}

void ThemeAPFrameLightFX::OnNoteEffectHit(NoteEffectType type, const RhythmTile::ExternalModule::NoteData& note) {
    if (type != NoteEffectType::FrameLight) return;
    if ((note.LaneIndex() == 7) != _isFrameLightDuet) return;
    Flash(note.Duration());
}

void ThemeAPFrameLightFX::SetAlpha(float alpha) {
    if (auto* light = _frameLightSprd.Get()) {
        auto c = light->GetColor();
        c.a = alpha;
        light->SetColor(c);
    }
}

void ThemeAPFrameLightFX::StopFade() {
    if (_tweenFade) _tweenFade->Kill();
    _tweenFade.reset();
}

Engine::CancellationToken ThemeAPFrameLightFX::RestartCts() {
    if (_cts) _cts->Cancel();
    _cts.emplace();
    return _cts->Token();
}

void ThemeAPFrameLightFX::Flash(float showTime) {
    const Engine::CancellationToken token = RestartCts();
    StopFade();
    RunFlash(showTime, token).Forget();
}

Engine::Task<> ThemeAPFrameLightFX::RunFlash(float showTime, Engine::CancellationToken token) {
    auto* light = _frameLightSprd.Get();
    if (!light) co_return;
    light->GetGameObject().SetActive(true);
    if (showTime <= 0) showTime = SHOW_TIME;
    SetAlpha(1);
    co_await Engine::Delay(showTime, token);
    _tweenFade = Engine::Tweens::Value(this, 1, 0, FADE_OUT_TIME, [this](float a) { SetAlpha(a); });
    co_await Engine::Delay(FADE_OUT_TIME, token);
    if (auto* l = _frameLightSprd.Get()) l->GetGameObject().SetActive(false);
}

}  // namespace Cadenzo
