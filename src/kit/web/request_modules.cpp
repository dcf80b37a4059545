#include "kit/web/request_modules.h"

#include "engine/core/log.h"

namespace CoreKit::Webloader2 {

namespace {
Engine::HttpRequest PlainGet(const std::string& url) {
    Engine::HttpRequest request;
    request.url = url;
    return request;
}
}  // namespace

std::shared_ptr<const std::string> RequestTextModule::GetData(const Engine::HttpResponse& webRequest) const {
    return std::make_shared<const std::string>(webRequest.Text());
}
Engine::HttpRequest RequestTextModule::GetWebRequest(const std::string& url) const { return PlainGet(url); }

std::shared_ptr<const std::vector<std::uint8_t>> RequestBinaryModule::GetData(
    const Engine::HttpResponse& webRequest) const {
    return std::make_shared<const std::vector<std::uint8_t>>(webRequest.body);
}
Engine::HttpRequest RequestBinaryModule::GetWebRequest(const std::string& url) const { return PlainGet(url); }

std::shared_ptr<Texture> RequestTextureModule::GetData(const Engine::HttpResponse& webRequest) const {
    return MediaDecoders::DecodeImage(webRequest.body);
}
Engine::HttpRequest RequestTextureModule::GetWebRequest(const std::string& url) const { return PlainGet(url); }

std::shared_ptr<Sprite> RequestSpriteModule::GetData(const Engine::HttpResponse& webRequest) const {
    auto texture = MediaDecoders::DecodeImage(webRequest.body);
    if (!texture) return nullptr;
    texture->ignoreMipmapLimit = true;
    auto sprite = std::make_shared<Sprite>();
    sprite->width = float(texture->Width());
    sprite->height = float(texture->Height());
    sprite->texture = std::move(texture);
    return sprite;
}
Engine::HttpRequest RequestSpriteModule::GetWebRequest(const std::string& url) const { return PlainGet(url); }

std::shared_ptr<AudioClip> RequestAudioClipModule::GetData(const Engine::HttpResponse& webRequest) const {
    auto clip = MediaDecoders::DecodeAudio(webRequest.body, audioType);
    if (!clip || clip->Length() <= 0) {
        Engine::Log::Error("[WebRequest] The audio decoder cannot parse the clip");
        return nullptr;
    }
    return clip;
}
Engine::HttpRequest RequestAudioClipModule::GetWebRequest(const std::string& url) const { return PlainGet(url); }

}  // namespace CoreKit::Webloader2
