#pragma once

#include "kit/web/request_module.h"
#include "kit/web/web_media.h"

#include <cstdint>
#include <string>
#include <vector>

namespace CoreKit::Webloader2 {

/// The body as UTF-8 text.
class RequestTextModule final : public IRequestModuleT<const std::string> {
public:
    std::shared_ptr<const std::string> GetData(const Engine::HttpResponse& webRequest) const override;
    Engine::HttpRequest GetWebRequest(const std::string& url) const override;
};

/// The raw bytes of the body.
class RequestBinaryModule final : public IRequestModuleT<const std::vector<std::uint8_t>> {
public:
    std::shared_ptr<const std::vector<std::uint8_t>> GetData(const Engine::HttpResponse& webRequest) const override;
    Engine::HttpRequest GetWebRequest(const std::string& url) const override;
};

/// The body decoded into a texture (PNG or JPEG, as the image decoder reads).
class RequestTextureModule final : public IRequestModuleT<Texture> {
public:
    std::shared_ptr<Texture> GetData(const Engine::HttpResponse& webRequest) const override;
    Engine::HttpRequest GetWebRequest(const std::string& url) const override;
};

/// A sprite over the whole decoded texture: pivot at the centre, 100 pixels per unit, full resolution.
class RequestSpriteModule final : public IRequestModuleT<Sprite> {
public:
    std::shared_ptr<Sprite> GetData(const Engine::HttpResponse& webRequest) const override;
    Engine::HttpRequest GetWebRequest(const std::string& url) const override;
};

/// The body decoded whole (not streamed) as a clip of the module's format; a clip of no length is refused.
class RequestAudioClipModule final : public IRequestModuleT<AudioClip> {
public:
    explicit RequestAudioClipModule(AudioType audioType) : audioType(audioType) {}
    std::shared_ptr<AudioClip> GetData(const Engine::HttpResponse& webRequest) const override;
    Engine::HttpRequest GetWebRequest(const std::string& url) const override;

private:
    AudioType audioType;
};

}  // namespace CoreKit::Webloader2
