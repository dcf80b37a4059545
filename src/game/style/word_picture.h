#pragma once

#include "engine/graphics/color.h"
#include "game/style/fonts.h"

#include <memory>
#include <string_view>

namespace Engine {
class Texture;
}

namespace Cadenzo::Style {

/// A square picture of `side` pixels with a short word written across its middle in the game's face: for effects
/// that draw square pictures, such as particles. The word is shrunk to fit the width. Null when no face is open.
std::shared_ptr<Engine::Texture> WordPicture(std::string_view word, Weight weight, int side, Engine::Color color);

}  // namespace Cadenzo::Style
