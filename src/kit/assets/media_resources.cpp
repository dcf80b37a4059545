/*
 * Reads sounds, pictures and sprites from the resource folder by path. Each load looks for a file
 * with one of the listed extensions, decodes it and returns nullopt on failure, so callers need no
 * exception handling for a bad sound. A file that is not found adds no log line here.
 */
#include "kit/assets/media_resources.h"

#include "engine/core/log.h"
#include "engine/platform/resources.h"

namespace GameKit {

std::optional<AudioClipAsset> ResourceKind<AudioClipAsset>::Load(std::string_view path) {
    const auto file = Engine::Resources::Find(path, {".wav", ".mp3", ".ogg", ".flac"});
    if (!file) return std::nullopt;
    try {
        // A null clip without an exception also ends as nullopt, but unlogged.
        if (auto clip = Engine::AudioClip::LoadFile(file->string())) return AudioClipAsset{std::move(clip)};
    } catch (const std::exception& error) {
        Engine::Log::Warning("Resource {} is not a sound: {}", path, error.what());
    }
    return std::nullopt;
}

std::optional<TextureAsset> ResourceKind<TextureAsset>::Load(std::string_view path) {
    const auto file = Engine::Resources::Find(path, {".png", ".jpg", ".jpeg"});
    if (!file) return std::nullopt;
    std::string problem;
    auto texture = Engine::Texture::Load(file->string(), problem);
    if (!texture) {
        Engine::Log::Warning("Resource {} is not a picture: {}", path, problem);
        return std::nullopt;
    }
    return TextureAsset{std::move(texture)};
}

std::optional<SpriteAsset> ResourceKind<SpriteAsset>::Load(std::string_view path) {
    // Lookup, decoding and the warning come from the texture loader, so a sprite accepts the same
    // picture formats.
    auto texture = ResourceKind<TextureAsset>::Load(path);
    if (!texture) return std::nullopt;
    return SpriteAsset{Engine::Sprite::Whole(std::move(texture->texture), 100)};
}

}  // namespace GameKit
