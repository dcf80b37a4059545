/*
 * Restarts pooled particle effects and hands them back once they have run. Play activates the
 * object and, with autoStop, launches a detached task that waits, stops the particles and releases
 * the object; otherwise the effect stays out until its user ends it. Held effects also run a fade
 * beside the release timer; its one cancellation source is what reuse, return, destruction or a
 * newer fade cancels.
 */
#include "game/board/tile_vfx.h"

#include "engine/graphics/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"

#include <algorithm>
#include <cmath>

namespace Cadenzo {

void TileVFX::Play(bool autoStop) {
    GetGameObject().SetActive(true);
    for (Engine::ParticleSystem* system : _systems)
        if (system) {
            // A pooled object may still hold particles of its last use; clearing first keeps them
            // out of the new play.
            system->Clear();
            system->Play();
        }
    if (autoStop) StopByDurationAsync(duration).Forget();
}

void TileVFX::SetParticles(std::vector<Engine::ParticleSystem*> systems) {
    _systems = std::move(systems);
    // Room for the largest tree now, so that stopping in the middle of a song takes none.
    std::size_t largest = 0;
    for (Engine::ParticleSystem* system : _systems)
        if (system) {
            // Emptied for each system, so the storage must fit the largest tree and not the sum:
            // trees of 3 and 5 systems reserve 5.
            _tree.clear();
            system->GetGameObject().GetComponentsInChildren(_tree, true);
            largest = std::max(largest, _tree.size());
        }
    _tree.clear();
    _tree.reserve(largest);
}

void TileVFX::Stop() {
    for (Engine::ParticleSystem* system : _systems)
        if (system) {
            _tree.clear();
            system->GetGameObject().GetComponentsInChildren(_tree, true);
            for (Engine::ParticleSystem* s : _tree) s->Stop();
        }
}

Engine::Task<> TileVFX::StopByDurationAsync(float seconds) {
    co_await Engine::Delay(seconds);
    Stop();
    ReleaseMe();
}

// Polls the first system only, every 0.1 s; with no systems, or a null first one, the release
// comes at once.
Engine::Task<> TileVFX::ReturnToPoolAsync() {
    while (!_systems.empty() && _systems.front() && _systems.front()->IsPlaying()) co_await Engine::Delay(0.1);
    ReleaseMe();
}

void TileVFX_Long::OnItemProvied() {
    // A fade left running would overwrite the full alpha set below on its next step.
    CancelFadeOut();
    for (Engine::GameObject* o : _particleInactive)
        if (o) o->SetActive(true);
    FadeParticles(1);
}

void TileVFX_Long::EndVFX() {
    // Waits longer than the 0.3 s fade started below, so that the alpha can reach 0 before the
    // release.
    StopByDurationAsync(0.5f).Forget();
    for (Engine::GameObject* o : _particleInactive)
        if (o) o->SetActive(false);
    FadeParticlesAsync(FADE_OUT_DURATION).Forget();
}

void TileVFX_Long::CancelFadeOut() {
    if (_ctsFadeOut) _ctsFadeOut->Cancel();
    _ctsFadeOut.reset();
}

Engine::Task<> TileVFX_Long::FadeParticlesAsync(float fadeDuration) {
    CancelFadeOut();
    if (fadeDuration <= 0) {
        FadeParticles(0);
        co_return;
    }
    _ctsFadeOut.emplace();
    const Engine::CancellationToken token = _ctsFadeOut->Token();
    // The fade's own source goes when it ends, however it ends; a newer fade keeps its own.
    const auto release = [this, &token] {
        if (_ctsFadeOut && _ctsFadeOut->Token().State() == token.State()) _ctsFadeOut.reset();
    };
    float elapsed = 0;
    try {
        while (elapsed < fadeDuration) {
            // Counted before the alpha is set: a 0.3 s fade at 0.15 s a frame shows 0.5, then 0.
            elapsed += Engine::Time::DeltaTime();
            FadeParticles(1 - std::clamp(elapsed / fadeDuration, 0.f, 1.f));
            co_await Engine::NextFrame(token);
        }
        FadeParticles(0);
    } catch (const Engine::OperationCanceled&) {
        release();
        co_return;
    }
    release();
}

void TileVFX_Long::FadeParticles(float alpha) {
    const float a = std::clamp(alpha, 0.f, 1.f);
    _alpha = a;
    for (std::size_t i = 0; i < _particleFadeOut.size(); ++i) {
        Engine::ParticleSystem* s = _particleFadeOut[i];
        if (!s) continue;
        auto& color = s->GetSettings().startColor;
        color.min.a = color.max.a = a;
        // Live particles carry 8-bit colours on screen: round to the nearest step, halves to even.
        s->SetLiveAlpha(std::nearbyint(a * 255.f) / 255.f);
    }
}

}  // namespace Cadenzo
