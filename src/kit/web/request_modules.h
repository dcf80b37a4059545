#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/graphics/sprite.h"
#include "kit/web/request_module.h"
#include "kit/web/web_media.h"

#include <cstdint>
#include <string>
#include <vector>

namespace CoreKit::Webloader2 {

/// The body as UTF-8 text; an empty body, or one that is not UTF-8, gives nothing (the source counts as failed).
class RequestTextModule final : public IRequestModuleT<const std::string> {
public:
    Engine::Task<std::shared_ptr<const std::string>> GetData(const Engine::HttpResponse& webRequest) const override;
    Engine::HttpRequest GetWebRequest(const std::string& url) const override;
};

/// The raw bytes of the body.
class RequestBinaryModule final : public IRequestModuleT<const std::vector<std::uint8_t>> {
public:
    Engine::Task<std::shared_ptr<const std::vector<std::uint8_t>>> GetData(
        const Engine::HttpResponse& webRequest) const override;
    Engine::HttpRequest GetWebRequest(const std::string& url) const override;
};

/// The body decoded into a texture (PNG or JPEG, as the image decoder reads).
class RequestTextureModule final : public IRequestModuleT<Engine::Texture> {
public:
    Engine::Task<std::shared_ptr<Engine::Texture>> GetData(const Engine::HttpResponse& webRequest) const override;
    Engine::HttpRequest GetWebRequest(const std::string& url) const override;
};

/// A sprite over the whole decoded texture: pivot at the centre, 100 pixels per unit.
class RequestSpriteModule final : public IRequestModuleT<Engine::Sprite> {
public:
    Engine::Task<std::shared_ptr<Engine::Sprite>> GetData(const Engine::HttpResponse& webRequest) const override;
    Engine::HttpRequest GetWebRequest(const std::string& url) const override;
};

/// The body decoded whole (not streamed), off the main thread; a body that does not decode, or a clip of no length,
/// gives nothing and the parse error.
class RequestAudioClipModule final : public IRequestModuleT<Engine::AudioClip> {
public:
    explicit RequestAudioClipModule(AudioType audioType) : audioType(audioType) {}
    Engine::Task<std::shared_ptr<Engine::AudioClip>> GetData(const Engine::HttpResponse& webRequest) const override;
    Engine::HttpRequest GetWebRequest(const std::string& url) const override;
    AudioType Format() const { return audioType; }

private:
    AudioType audioType;
};

}  // namespace CoreKit::Webloader2
