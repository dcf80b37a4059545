#pragma once

#include "engine/core/life.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/component.h"

namespace Cadenzo {

/// One bar of a spectrum row: its renderer and a particle effect that pulses every two beats.
class SpectrumElement final : public Engine::Component {
public:
    /// When left empty, the renderer of the bar's first child is taken when the bar is created.
    Engine::Handle<Engine::SpriteRenderer> _renderer;
    /// When left empty, the particle system of the bar's second child is taken when the bar is created.
    Engine::Handle<Engine::ParticleSystem> _particleSystem;

    Engine::SpriteRenderer* Renderer() const { return _renderer.Get(); }
    Engine::ParticleSystem* ParticleSystem() const { return _particleSystem.Get(); }

    /// The particle run length becomes two beats at `tempo` beats a minute: 60 / (tempo x 0.5) s.
    void SetTempo(float tempo);

protected:
    void Awake() override;
};

}  // namespace Cadenzo
