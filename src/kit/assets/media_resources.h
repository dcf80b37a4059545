#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "kit/assets/resource_asset.h"

#include <memory>

namespace GameKit {

/// A sound of the resource folder (".wav", ".mp3", ".ogg" or ".flac"), decoded whole.
struct AudioClipAsset {
    std::shared_ptr<Engine::AudioClip> clip;
};
/// A picture of the resource folder (".png" or ".jpg").
struct TextureAsset {
    std::shared_ptr<Engine::Texture> texture;
};
/// A sprite over the whole of a picture, pivot at the centre, 100 pixels per unit.
struct SpriteAsset {
    Engine::Sprite sprite;
};

template <>
struct ResourceKind<AudioClipAsset> {
    static constexpr std::string_view Name = "AudioClip";
    static std::optional<AudioClipAsset> Load(std::string_view path);
};
template <>
struct ResourceKind<TextureAsset> {
    static constexpr std::string_view Name = "Texture";
    static std::optional<TextureAsset> Load(std::string_view path);
};
template <>
struct ResourceKind<SpriteAsset> {
    static constexpr std::string_view Name = "Sprite";
    static std::optional<SpriteAsset> Load(std::string_view path);
};

using ResourceAudioClip = ResourceAssetT<AudioClipAsset>;
using ResourceTexture = ResourceAssetT<TextureAsset>;
using ResourceSprite = ResourceAssetT<SpriteAsset>;

}  // namespace GameKit
