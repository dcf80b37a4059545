/*
 * Lends a picture to the image on the same object and takes it away again. SetPicture keeps the
 * texture in _texture, because the sprite frame holds only a raw pointer to it.
 */
#include "kit/widgets/ui_fake_screen.h"

#include "engine/core/log.h"
#include "engine/graphics/texture.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"

namespace GameKit {

std::shared_ptr<Engine::Texture> UI_FakeScreen::LoadTextureFromFile(const std::string& path) {
    std::string error;
    std::shared_ptr<Engine::Texture> texture = Engine::Texture::Load(path, error);
    if (!texture) Engine::Log::Warning("UI_FakeScreen: cannot read " + path + ": " + error);
    return texture;
}

void UI_FakeScreen::SetPicture(std::shared_ptr<Engine::Texture> texture) {
    _texture = std::move(texture);
    auto* image = GetGameObject().GetComponent<Engine::Image>();
    if (!image || !_texture) return;
    Engine::SpriteFrame frame;
    frame.texture = _texture.get();
    frame.size = _texture->Size();
    image->SetSprite(frame);
    image->SetEnabled(true);
}

void UI_FakeScreen::RemovePicture() {
    auto* image = GetGameObject().GetComponent<Engine::Image>();
    if (!image) return;
    // The image must drop its sprite before the texture is released below, or it would keep a
    // pointer to a freed texture.
    image->ClearSprite();
    image->SetEnabled(false);
    _texture.reset();
}

}  // namespace GameKit
