#pragma once

#include "engine/ui/sprite_frame.h"

#include <memory>

#include <string>
#include <utility>
#include <vector>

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
/// Pictures read ahead of the screen that shows them first, their uploads made ready. Reading may run on another
/// thread while the main thread makes no textures; `Keep`, on the main thread, makes them the ones that `Sprite`
/// and `Picture` find, and holds them for the rest of the run, as those do.
class PicturesAhead final {
public:
    /// Resource paths as `Picture` takes them (a kit picture is "UI/" + its name); a missing one is left out.
    static PicturesAhead Read(const std::vector<std::string>& resourcePaths);
    void Keep() &&;
    /// What was read: the file and its picture.
    const std::vector<std::pair<std::string, std::shared_ptr<Engine::Texture>>>& Pictures() const { return _pictures; }

private:
    std::vector<std::pair<std::string, std::shared_ptr<Engine::Texture>>> _pictures;
};

/// Loads a kit picture once; a missing one is logged once and draws as plain white.
const UiSprite& Sprite(const std::string& name);
/// Shows `sprite` on an image (sliced when it has borders).
void Apply(Engine::Image& image, const UiSprite& sprite);
/// A picture by resource path (covers, avatars, banners), loaded once and kept.
const UiSprite& Picture(const std::string& resourcePath);

}  // namespace Cadenzo::Style
