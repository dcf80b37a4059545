#pragma once

#include "engine/core/cancellation.h"
#include "engine/core/task.h"
#include "kit/pools/single_pool.h"

#include <optional>
#include <vector>

namespace Engine {
class ParticleSystem;
}

namespace Cadenzo {

/// A pooled particle effect where a tile was hit; gives itself back to its pool once it has played.
class TileVFX : public Orvak::Kit::GamePool::MonoPoolElement {
public:
    /// Seconds a self-stopping play lasts.
    float duration = 0.6f;

    /// The systems that play; the first is the one Play clears and starts (with its children).
    void SetParticles(std::vector<Engine::ParticleSystem*> systems);
    const std::vector<Engine::ParticleSystem*>& Particles() const { return _systems; }

    /// Activates the effect and starts its particles; with `autoStop` it goes back to its pool after `duration`.
    void Play(bool autoStop);
    /// The particles stop emitting; live ones finish.
    void Stop();
    /// Ends an effect that was started without autoStop.
    virtual void EndVFX() { StopByDurationAsync(0.5f).Forget(); }
    /// Waits, then stops and goes back to the pool; ends without action when the effect is destroyed.
    Engine::Task<> StopByDurationAsync(float seconds);
    /// Goes back to the pool once the particles have finished.
    Engine::Task<> ReturnToPoolAsync();

private:
    std::vector<Engine::ParticleSystem*> _systems;
    /// The systems under one of `_systems`, gathered again at each stop into the same storage.
    std::vector<Engine::ParticleSystem*> _tree;
};

/// The effect that follows a figure along a held tile and fades out when the hold ends.
class TileVFX_Long final : public TileVFX, public Orvak::Kit::GamePool::IPoolCallbackReceiver {
public:
    static constexpr float FADE_OUT_DURATION = 0.3f;

    void SetFadeParts(std::vector<Engine::ParticleSystem*> fadeOut, std::vector<Engine::GameObject*> inactive) {
        _particleFadeOut = std::move(fadeOut);
        _particleInactive = std::move(inactive);
    }

    void EndVFX() override;
    void OnItemProvied() override;
    void OnItemReturned() override { CancelFadeOut(); }
    /// Alpha of the fading systems' start colours and live particles, clamped to [0, 1].
    void FadeParticles(float alpha);
    Engine::Task<> FadeParticlesAsync(float duration);
    void CancelFadeOut();
    float CurrentAlpha() const { return _alpha; }

protected:
    void OnDestroy() override { CancelFadeOut(); }

private:
    std::vector<Engine::ParticleSystem*> _particleFadeOut;
    std::vector<Engine::GameObject*> _particleInactive;
    std::optional<Engine::CancellationSource> _ctsFadeOut;
    float _alpha = 1;
};

}  // namespace Cadenzo
