/*
 * Simulates a fixed pool of particles and turns the live ones into textured quads. The live
 * particles fill the first _count slots: Emit appends to them, Simulate removes from them, and
 * Collect reads them without changing them. Update drives Simulate with game time; each step ages
 * and moves the old particles before it emits new ones, so a new particle is first drawn where it
 * was born. Stopping ends only the emission, and the particles on screen keep moving.
 */
#include "engine/graphics/particle_system.h"

#include "engine/graphics/material.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace Engine {

void ParticleSystem::Start() {
    if (_settings.playOnAwake && !_playing) Play();
}

void ParticleSystem::Update() { Simulate(Time::DeltaTime()); }

void ParticleSystem::EnsurePool() {
    const auto max = static_cast<std::size_t>(std::max(0, _settings.maxParticles));
    // The pool follows a changed maxParticles at the next emission or step. Shrinking it drops the
    // live particles past the new end.
    if (_particles.size() != max) {
        _particles.resize(max);
        _count = std::min(_count, static_cast<int>(max));
        _vertices.reserve(max * 4);
        _indices.reserve(max * 6);
    }
}

void ParticleSystem::Play() {
    EnsurePool();
    _playing = true;
    // Restarts the cycle but keeps the particles that are still alive.
    _time = 0;
    _emitDebt = 0;
    for (const auto& b : _settings.bursts)
        if (b.time <= 0) Emit(b.count);
}

void ParticleSystem::Stop() { _playing = false; }

float ParticleSystem::Random(const MinMax<float>& r) {
    // A fixed value takes nothing from the generator, so it does not shift the sequence that the
    // other settings draw from.
    if (r.min == r.max) return r.min;
    return std::uniform_real_distribution<float>(r.min, r.max)(_random);
}

void ParticleSystem::Emit(int count) {
    EnsurePool();
    const glm::mat4& world = GetTransform().LocalToWorld();
    // A full pool drops the rest of the request.
    for (int n = 0; n < count && _count < static_cast<int>(_particles.size()); ++n) {
        Particle& p = _particles[_count++];
        glm::vec2 position{0}, direction{0, 1};
        const float angle = Random({0, glm::two_pi<float>()});
        switch (_settings.shape) {
            case ParticleShape::Point:
                direction = {std::cos(angle), std::sin(angle)};
                break;
            case ParticleShape::Circle:
                direction = {std::cos(angle), std::sin(angle)};
                // The square root spreads particles evenly over the disc: a draw of 0.25 lands at
                // half the radius, which encloses a quarter of the area.
                position = direction * _settings.radius * std::sqrt(Random({0, 1}));
                break;
            case ParticleShape::Cone: {
                const float a = glm::radians(Random({-_settings.coneAngle, _settings.coneAngle}));
                direction = {-std::sin(a), std::cos(a)};
                position = {Random({-_settings.radius, _settings.radius}), 0};
                break;
            }
            case ParticleShape::Box:
                position = {Random({-_settings.boxSize.x / 2, _settings.boxSize.x / 2}),
                            Random({-_settings.boxSize.y / 2, _settings.boxSize.y / 2})};
                break;
        }
        p.velocity = direction * Random(_settings.startSpeed);
        if (_settings.space == SimulationSpace::World) {
            position = glm::vec2(world * glm::vec4(position, 0, 1));
            // With a w of 0 the velocity is turned and scaled by the object but not moved by its
            // position.
            p.velocity = glm::vec2(world * glm::vec4(p.velocity, 0, 0));
        }
        p.position = position;
        p.age = 0;
        // The lower bound keeps the division by lifetime in Collect finite.
        p.lifetime = std::max(1e-3f, Random(_settings.lifetime));
        p.size = Random(_settings.startSize);
        p.rotation = Random(_settings.startRotation);
        const float t = Random({0, 1});
        p.color = Color::Lerp(_settings.startColor.min, _settings.startColor.max, t);
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0) return;
    EnsurePool();
    for (int i = 0; i < _count;) {
        Particle& p = _particles[i];
        p.age += seconds;
        if (p.age >= p.lifetime) {
            // The index stays put, since the particle swapped in still needs its own step.
            p = _particles[--_count];  // swap the last one in
            continue;
        }
        p.velocity += _settings.gravity * seconds;
        p.position += p.velocity * seconds;
        ++i;
    }
    if (!_playing) return;
    const float before = _time;
    _time += seconds;
    // The window excludes its start and includes its end, so a burst on the boundary of two steps
    // fires once. Bursts at time 0 are left to Play and to the wrap below.
    for (const auto& b : _settings.bursts)
        if (b.time > before && b.time <= _time) Emit(b.count);
    _emitDebt += _settings.rateOverTime * seconds;
    // The fraction is carried over: at 10 per second and steps of 0.016 s, the debt reaches 1.12
    // on the seventh step, emits one particle and keeps 0.12.
    const int due = static_cast<int>(_emitDebt);
    _emitDebt -= static_cast<float>(due);
    Emit(due);
    if (_time >= _settings.duration) {
        if (!_settings.looping) {
            _playing = false;
            return;
        }
        // The overshoot stays in the new cycle. Bursts it has already passed fire here, because
        // the next step looks only at times after _time.
        _time -= _settings.duration;
        for (const auto& b : _settings.bursts)
            if (b.time <= _time) Emit(b.count);
    }
}

void ParticleSystem::Collect(DrawList& list, const Camera&) {
    if (_count == 0) return;
    _vertices.clear();
    _indices.clear();
    // World-space particles were transformed when emitted, so the object's later movement must not
    // be applied to them again.
    const glm::mat4 m = _settings.space == SimulationSpace::Local ? GetTransform().LocalToWorld() : glm::mat4(1);
    const float z = GetTransform().Position().z;
    for (int i = 0; i < _count; ++i) {
        const Particle& p = _particles[i];
        const float life = p.age / p.lifetime;
        const float half = p.size * _settings.sizeOverLifetime.Evaluate(life, 1.0f) / 2;
        const glm::u8vec4 c = (p.color * _settings.colorOverLifetime.Evaluate(life, Color::White())).ToBytes();
        // Half the size is folded into the sine and cosine, so the corner offsets below are
        // rotated and scaled at once.
        const float a = glm::radians(p.rotation), cs = std::cos(a) * half, sn = std::sin(a) * half;
        const glm::vec3 centre = _settings.space == SimulationSpace::Local ? glm::vec3(m * glm::vec4(p.position, 0, 1))
                                                                           : glm::vec3(p.position, z);
        const auto base = static_cast<std::uint32_t>(_vertices.size());
        _vertices.push_back({centre + glm::vec3(-cs + sn, -sn - cs, 0), {0, 1}, c});
        _vertices.push_back({centre + glm::vec3(cs + sn, sn - cs, 0), {1, 1}, c});
        _vertices.push_back({centre + glm::vec3(cs - sn, sn + cs, 0), {1, 0}, c});
        _vertices.push_back({centre + glm::vec3(-cs - sn, -sn + cs, 0), {0, 0}, c});
        for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) _indices.push_back(base + k);
    }
    list.AddTriangles(_vertices, _indices, Key(), _material ? _material : &Material::Additive(), _texture.get());
}

}  // namespace Engine
