#pragma once

#include "engine/ui/sprite_frame.h"

#include <memory>

#include <string>

namespace Engine {
class Image;
class Texture;
}  // namespace Engine

namespace Cadenzo::Style {

/// A picture of the interface kit (`resources/UI/<name>.png`, described in `UI/sprites.json`).
struct UiSprite {
    Engine::SpriteFrame frame;  ///< in pixels of the texture
    float unitsPerPixel = 1;    ///< canvas units per texture pixel (the kit is drawn at twice its size)
    bool sliced = false;        ///< has nine-slice borders
    bool found = false;
    std::shared_ptr<Engine::Texture> texture;  ///< keeps the frame's texture alive; the kit's atlas for small pictures
    glm::vec4 rect{0};                         ///< the picture's pixels in `texture`: x, y from the top left, w, h
};

/// Composes the kit's shared atlas now instead of at the first kit picture asked for. It may run on another thread
/// while the main thread makes no textures; a `Sprite` asked for meanwhile waits for it.
void PrepareKitAtlas();
/// Loads a kit picture once; a missing one is logged once and draws as plain white.
const UiSprite& Sprite(const std::string& name);
/// Shows `sprite` on an image (sliced when it has borders).
void Apply(Engine::Image& image, const UiSprite& sprite);
/// A picture by resource path (covers, avatars, banners), loaded once and kept.
const UiSprite& Picture(const std::string& resourcePath);

}  // namespace Cadenzo::Style
