#pragma once

#include "engine/graphics/material.h"

#include <memory>

namespace Cadenzo {

/// A sprite material that mixes the sprite's picture with the texture "_SecondTex" by "_BlendVal" (0 the
/// picture, 1 the second texture): the cross-fade of a theme element.
std::unique_ptr<Engine::Material> MakeThemeBlendMaterial();

}  // namespace Cadenzo
