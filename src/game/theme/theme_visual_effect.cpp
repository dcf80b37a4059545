/*
 * Turns game events into particle bursts, object switches and sounds. Awake subscribes
 * OnNoteEffectHit to a shared event and OnDestroy removes it, while the other handlers wait to be
 * called from outside. A note's type picks the effect, and its text parameter or duration shapes
 * it; a cleared game starts a delayed coroutine that shows one of two endings. Handles are
 * resolved at the time of use, and one that gives null is skipped.
 */
#include "game/theme/theme_visual_effect.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/sound/game_sound.h"
#include "game/sound/sound_fx_in_game_config.h"

#include <algorithm>

namespace Cadenzo {

void ThemeVisualEffect::Awake() {
    if (auto* s = _spectrumEffect.Get()) s->SetActive(false);
    GamePlayEffectModule::OnNoteEffectHit.Add(this, &ThemeVisualEffect::OnNoteEffectHit);
}

// Must mirror the registration in Awake, or the event would still refer to this component after
// its end.
void ThemeVisualEffect::OnDestroy() {
    GamePlayEffectModule::OnNoteEffectHit.Remove(this, &ThemeVisualEffect::OnNoteEffectHit);
}

void ThemeVisualEffect::Play(const Engine::Handle<Engine::ParticleSystem>& p) {
    if (auto* system = p.Get()) system->Play();
}

void ThemeVisualEffect::SetLifetimeBetween(Engine::ParticleSystem& p, float a, float b) {
    // The bounds may come in either order: a long flash of duration 0.3 draws from 0.3 to 0.5
    // instead of a reversed range.
    const float value = Engine::Random::Shared().Range(std::min(a, b), std::max(a, b));
    p.GetSettings().lifetime = value;
}

void ThemeVisualEffect::OnContentLoaded(float tempo) {
    Engine::Log::Info("BuildSpectrumEffect: {}", tempo);
    for (auto* s : {spectrumRight.Get(), spectrumLeft.Get()})
        if (s) s->RebuildSpectrum();
    // SetTempo reaches just the bars present when it runs, so both rebuilds come first.
    for (auto* s : {spectrumRight.Get(), spectrumLeft.Get()})
        if (s) s->SetTempo(tempo);
}

void ThemeVisualEffect::OnStageStatsChanged(int stage) {
    // An unset isDuet counts as single mode. In a duet this handler leaves the bars as they are,
    // which is off after Awake.
    if (isDuet && isDuet()) return;
    if (auto* s = _spectrumEffect.Get()) s->SetActive(stage > 0);
}

void ThemeVisualEffect::OnTileHit(bool isStage) {
    if (isStage) Play(_moodChangeStage);
}

void ThemeVisualEffect::OnNoteEffectHit(NoteEffectType type, const RhythmTile::ExternalModule::NoteData& note) {
    // A missing parameter becomes empty text, which matches neither key, so the up and down
    // effects then play nothing.
    const std::string param = note.Param().value_or("");
    const bool up = param == UP_KEY, down = param == DOWN_KEY;
    switch (type) {
        case NoteEffectType::MovingSquare:
            if (up) Play(_movingSquareUp);
            if (down) Play(_movingSquareDown);
            break;
        case NoteEffectType::SquareFlash:
            if (note.Duration() <= 0) {
                Play(_squareFlashSingle);
            } else if (auto* p = _squareFlashLong.Get()) {
                SetLifetimeBetween(*p, 0.5f, note.Duration());
                p->Play();
            }
            break;
        case NoteEffectType::FlashLight: {
            auto* main = _flashLight.Get();
            // The main system decides for all three: without it the children do not play either.
            if (!main) break;
            // A flash still running is stopped and its particles cleared, so the new length
            // applies to a fresh start.
            if (main->IsPlaying())
                for (auto* p : {main, _flashLightChild1.Get(), _flashLightChild2.Get()})
                    if (p) {
                        p->Stop();
                        p->Clear();
                    }
            // The length is at least 1: a note of 0.4 gives 1, a note of 2.5 gives 2.5.
            const float length = std::max(1.f, note.Duration());
            for (auto* p : {main, _flashLightChild1.Get(), _flashLightChild2.Get()})
                if (p) p->GetSettings().duration = length;
            for (auto* p : {main, _flashLightChild1.Get(), _flashLightChild2.Get()})
                if (p) p->Play();
            break;
        }
        case NoteEffectType::CornerLightLeft:
            if (up) Play(_cornerLightLeftUp);
            if (down) Play(_cornerLightLeftDown);
            break;
        case NoteEffectType::CornerLightRight:
            if (up) Play(_cornerLightRightUp);
            if (down) Play(_cornerLightRightDown);
            break;
        case NoteEffectType::FrameLight:
            break;
    }
}

void ThemeVisualEffect::OnGameEnded(bool, bool isGameCleared) {
    if (!isGameCleared) return;
    Celebrate(gameLogicShutdown ? gameLogicShutdown() : Engine::CancellationToken()).Forget();
}

Engine::Task<> ThemeVisualEffect::Celebrate(Engine::CancellationToken token) {
    co_await Engine::Delay(kCelebrationDelay, token);
    auto* sound = GameSound::InGameSFX();
    // With no callback set, the run gets the all-clear ending.
    if (isAllNotePerfectPlus && isAllNotePerfectPlus()) {
        if (auto* o = _perfectClearEffect.Get()) o->SetActive(true);
        if (sound) sound->PlayPerfectClear();
    } else {
        if (auto* o = _allClearEffect.Get()) o->SetActive(true);
        if (sound) sound->PlayAllClear();
    }
}

void ThemeVisualEffect::PlayTest() {
    if (auto* p = _squareFlashLong.Get()) {
        SetLifetimeBetween(*p, 0.5f, 0.8f);
        p->Play();
    }
}

}  // namespace Cadenzo
