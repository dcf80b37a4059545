#pragma once

#include "engine/graphics/color.h"
#include "engine/scene/component.h"

namespace Engine {
class SpriteRenderer;
}

namespace Cadenzo {

/// Breathes a glow sprite: its alpha and size swing gently around their resting values.
class GlowPulse final : public Engine::Component {
public:
    /// Swings per second.
    float rate = 1.6f;
    /// Fraction of the resting alpha and size that the swing spans.
    float depth = 0.25f;

protected:
    void Start() override;
    void Update() override;

private:
    Engine::SpriteRenderer* _sprite = nullptr;
    Engine::Color _base;
    float _phase = 0;
};

}  // namespace Cadenzo
