#pragma once

#include <string>

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Cadenzo {

/// Shows a player's avatar on `picture`: the catalogue's picture for `avatarId`, the default avatar for an id it does
/// not know. Only pictures the game ships are ever loaded, whatever id another player's profile carries. Without a
/// catalogue or a picture the disc shows the first letter of `name` (`initial`) instead.
void ShowPlayerAvatar(Engine::Image* picture, Engine::Label* initial, const std::string& avatarId,
                      const std::string& name);

}  // namespace Cadenzo
