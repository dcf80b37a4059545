/*
 * Creates a particle system on a child object and shapes it through chained setters. Nothing is
 * gathered for a final build step: each call writes straight into the system's settings, and a
 * later call overwrites what an earlier one put in the same field. The builder holds only a
 * reference, so it must not be used after the system is gone.
 */
#include "game/style/particle_builder.h"

#include "engine/scene/game_object.h"

namespace Cadenzo {

ParticleBuilder::ParticleBuilder(Engine::GameObject& parent, const std::string& name,
                                 std::shared_ptr<Engine::Texture> texture, int sortingLayer, int sortingOrder)
    : _system(parent.CreateChild(name).AddComponent<Engine::ParticleSystem>()) {
    _system.SetTexture(std::move(texture));
    _system.SetSortingLayer(sortingLayer);
    _system.SetSortingOrder(sortingOrder);
    auto& s = _system.GetSettings();
    s.playOnAwake = false;
    s.looping = false;
    s.rateOverTime = 0;
}

ParticleBuilder& ParticleBuilder::Burst(int count, float duration) {
    // Replaces the burst list, so the last call's count stands. `looping` is left alone: the burst
    // comes once unless Stream has turned looping on.
    Settings().bursts = {{0, count}};
    Settings().duration = duration;
    return *this;
}

ParticleBuilder& ParticleBuilder::Stream(float perSecond) {
    // Bursts set earlier stay, so a chain can have both.
    Settings().looping = true;
    Settings().rateOverTime = perSecond;
    return *this;
}

ParticleBuilder& ParticleBuilder::Circle(float radius) {
    // The system has one shape, so the last of Circle, Cone and Box wins.
    Settings().shape = Engine::ParticleShape::Circle;
    Settings().radius = radius;
    return *this;
}

ParticleBuilder& ParticleBuilder::Cone(float angle, float radius) {
    Settings().shape = Engine::ParticleShape::Cone;
    Settings().coneAngle = angle;
    Settings().radius = radius;
    return *this;
}

ParticleBuilder& ParticleBuilder::Box(glm::vec2 size) {
    Settings().shape = Engine::ParticleShape::Box;
    Settings().boxSize = size;
    return *this;
}

ParticleBuilder& ParticleBuilder::Speed(Engine::MinMax<float> speed) {
    Settings().startSpeed = speed;
    return *this;
}

ParticleBuilder& ParticleBuilder::Lifetime(Engine::MinMax<float> seconds) {
    Settings().lifetime = seconds;
    return *this;
}

ParticleBuilder& ParticleBuilder::Size(Engine::MinMax<float> size) {
    Settings().startSize = size;
    return *this;
}

ParticleBuilder& ParticleBuilder::Colour(Engine::MinMax<Engine::Color> colour) {
    Settings().startColor = colour;
    return *this;
}

}  // namespace Cadenzo
