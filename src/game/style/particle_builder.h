#pragma once

#include "engine/graphics/particle_system.h"

#include <memory>
#include <string>

namespace Engine {
class GameObject;
class Texture;
}  // namespace Engine

namespace Cadenzo {

/// Builds the particle systems of the board's and the theme's effects. The system sits on a new child of `parent`
/// and starts as an effect that waits to be played: it emits nothing over time and does not loop until told so.
/// Each setter states one part of the effect; `Settings()` reaches the rest.
class ParticleBuilder final {
public:
    ParticleBuilder(Engine::GameObject& parent, const std::string& name, std::shared_ptr<Engine::Texture> texture,
                    int sortingLayer, int sortingOrder = 0);

    /// `count` particles at the start of each cycle of `duration` seconds.
    ParticleBuilder& Burst(int count, float duration = 1);
    /// A steady stream that loops.
    ParticleBuilder& Stream(float perSecond);
    ParticleBuilder& Circle(float radius);
    ParticleBuilder& Cone(float angle, float radius = 1);
    ParticleBuilder& Box(glm::vec2 size);
    ParticleBuilder& Speed(Engine::MinMax<float> speed);
    ParticleBuilder& Lifetime(Engine::MinMax<float> seconds);
    ParticleBuilder& Size(Engine::MinMax<float> size);
    ParticleBuilder& Colour(Engine::MinMax<Engine::Color> colour);

    Engine::ParticleSystem::Settings& Settings() { return _system.GetSettings(); }
    Engine::ParticleSystem& System() { return _system; }
    operator Engine::ParticleSystem&() { return _system; }  // NOLINT: a finished builder is its system

private:
    Engine::ParticleSystem& _system;
};

}  // namespace Cadenzo
