/*
 * Drives a sprite's alpha and scale from one sine wave; each frame starts from the colour stored
 * in Start, so the swing does not build up.
 */
#include "game/board/glow_pulse.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"

#include <cmath>

namespace Cadenzo {

void GlowPulse::Start() {
    _sprite = GetGameObject().GetComponent<Engine::SpriteRenderer>();
    if (_sprite) _base = _sprite->GetColor();
}

void GlowPulse::Update() {
    if (!_sprite) return;
    _phase += Engine::Time::DeltaTime() * rate * 6.2831853f;
    // With a depth of 0.25, k runs between 0.75 and 1.25.
    const float k = 1.f + depth * std::sin(_phase);
    _sprite->SetColor(_base.WithAlpha(_base.a * k));
    GetTransform().SetLocalScale({k, k, 1});
}

}  // namespace Cadenzo
