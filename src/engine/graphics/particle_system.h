#pragma once

#include "engine/graphics/color.h"
#include "engine/graphics/renderable.h"

#include <glm/glm.hpp>

#include <memory>
#include <random>
#include <vector>

namespace Engine {

class Material;
class Texture;

/// A value fixed or drawn uniformly between two bounds for each particle.
template <class T>
struct MinMax {
    T min{}, max{};
    MinMax() = default;
    MinMax(T v) : min(v), max(v) {}  // NOLINT: a constant converts implicitly
    MinMax(T a, T b) : min(a), max(b) {}
};

/// Two to four keys over a particle's life (t from 0 to 1), linearly interpolated.
template <class T>
struct Gradient {
    struct Key {
        float t;
        T value;
    };
    std::vector<Key> keys;
    T Evaluate(float t, T fallback) const {
        if (keys.empty()) return fallback;
        if (t <= keys.front().t) return keys.front().value;
        for (std::size_t i = 1; i < keys.size(); ++i)
            if (t <= keys[i].t) {
                const float f = (t - keys[i - 1].t) / std::max(1e-6f, keys[i].t - keys[i - 1].t);
                return Lerp(keys[i - 1].value, keys[i].value, f);
            }
        return keys.back().value;
    }

private:
    static float Lerp(float a, float b, float f) { return a + (b - a) * f; }
    static Color Lerp(const Color& a, const Color& b, float f) { return Color::Lerp(a, b, f); }
};

enum class ParticleShape { Point, Circle, Cone, Box };
enum class SimulationSpace { Local, World };

struct ParticleBurst {
    float time = 0;  ///< seconds into the cycle
    int count = 10;
};

/// Emits, moves and draws camera-facing quads on game time. The particle pool is allocated once; nothing is
/// allocated per frame afterwards.
class ParticleSystem final : public Renderable {
public:
    struct Settings {
        float duration = 1;  ///< seconds per cycle
        bool looping = true;
        bool playOnAwake = true;
        int maxParticles = 200;
        MinMax<float> lifetime{1.0f};
        MinMax<float> startSpeed{2.0f};
        MinMax<float> startSize{0.2f};
        MinMax<float> startRotation{0.0f};  ///< degrees
        MinMax<Color> startColor{Color::White()};
        Gradient<Color> colorOverLifetime;  ///< multiplies the start colour
        Gradient<float> sizeOverLifetime;   ///< multiplies the start size
        glm::vec2 gravity{0, 0};            ///< units per second squared
        float rateOverTime = 10;            ///< particles per second
        std::vector<ParticleBurst> bursts;
        ParticleShape shape = ParticleShape::Point;
        float radius = 1;      ///< circle and cone
        float coneAngle = 25;  ///< degrees either side of +y
        glm::vec2 boxSize{1, 1};
        SimulationSpace space = SimulationSpace::Local;
    };

    Settings& GetSettings() { return _settings; }
    void SetSeed(std::uint32_t seed) { _random.seed(seed); }
    /// nullptr: the additive glow material. The material must outlive the system.
    void SetMaterial(const Material* material) { _material = material; }
    void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }

    void Play();
    /// Stops emitting; live particles finish their lives.
    void Stop();
    void Clear() { _count = 0; }
    /// Emits `count` particles now.
    void Emit(int count);
    bool IsPlaying() const { return _playing; }
    int ParticleCount() const { return _count; }
    /// Sets the start-colour alpha of every live particle (fades an effect that is already on screen).
    void SetLiveAlpha(float alpha) {
        for (int i = 0; i < _count; ++i) _particles[static_cast<std::size_t>(i)].color.a = alpha;
    }
    /// The start-colour alpha of a live particle.
    float LiveAlpha(int index) const { return _particles[static_cast<std::size_t>(index)].color.a; }
    /// Advances by `seconds` (Update does so with the step's game time).
    void Simulate(float seconds);

    void Collect(DrawList& list, const Camera& camera) override;

protected:
    void Start() override;
    void Update() override;

private:
    struct Particle {
        glm::vec2 position, velocity;
        float age, lifetime, size, rotation;
        Color color;
    };
    float Random(const MinMax<float>& r);
    void EnsurePool();

    Settings _settings;
    std::mt19937 _random{12345};
    std::vector<Particle> _particles;
    int _count = 0;
    float _time = 0, _emitDebt = 0;
    bool _playing = false;
    const Material* _material = nullptr;
    std::shared_ptr<Texture> _texture;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

}  // namespace Engine
