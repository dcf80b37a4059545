/*
 * Finds the bar's renderer and particles on waking, keeping handles set beforehand, and fits the
 * particle duration to a tempo.
 */
#include "game/theme/spectrum_element.h"

#include "engine/scene/game_object.h"

namespace Cadenzo {

void SpectrumElement::Awake() {
    auto& object = GetGameObject();
    if (!_renderer && object.ChildCount() > 0) _renderer = object.Child(0).GetComponent<Engine::SpriteRenderer>();
    if (!_particleSystem && object.ChildCount() > 1)
        _particleSystem = object.Child(1).GetComponent<Engine::ParticleSystem>();
}

void SpectrumElement::SetTempo(float tempo) {
    auto* particles = _particleSystem.Get();
    if (!particles || tempo <= 0) return;
    // At tempo 120 this is 60 / 60 = 1 second.
    particles->GetSettings().duration = 60.f / (tempo * 0.5f);
}

}  // namespace Cadenzo
