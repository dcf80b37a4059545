/*
 * Builds plain requests and turns their responses into text, bytes, a texture, a sprite or a
 * sound. GetWebRequest fills in only the URL; GetData later reads the body of the response that
 * came back. The text, picture and sound modules report an unusable body with a null result, while
 * raw bytes are passed on even when empty. Only the sound module suspends while it decodes.
 */
#include "kit/web/request_modules.h"

#include "engine/core/log.h"
#include "engine/core/string_util.h"

#include <cstring>

namespace CoreKit::Webloader2 {

namespace {
Engine::HttpRequest PlainGet(const std::string& url) {
    Engine::HttpRequest request;
    request.url = url;
    return request;
}
}  // namespace

Engine::Task<std::shared_ptr<const std::string>> RequestTextModule::GetData(
    const Engine::HttpResponse& webRequest) const {
    // An empty body, or bytes that are not UTF-8 (a server's garbage), is no table or chart: the source fails, so
    // that the copy on disk is read instead and is not replaced.
    std::string text = webRequest.Text();
    if (text.empty() || !Engine::IsValidUtf8(text)) {
        Engine::Log::Error(text.empty() ? "[WebRequest] The text is empty" : "[WebRequest] The text is not UTF-8");
        co_return nullptr;
    }
    co_return std::make_shared<const std::string>(std::move(text));
}
Engine::HttpRequest RequestTextModule::GetWebRequest(const std::string& url) const { return PlainGet(url); }

Engine::Task<std::shared_ptr<const std::vector<std::uint8_t>>> RequestBinaryModule::GetData(
    const Engine::HttpResponse& webRequest) const {
    // The response is lent as const, so its body is copied and the result can outlive it.
    co_return std::make_shared<const std::vector<std::uint8_t>>(webRequest.body);
}
Engine::HttpRequest RequestBinaryModule::GetWebRequest(const std::string& url) const { return PlainGet(url); }

Engine::Task<std::shared_ptr<Engine::Texture>> RequestTextureModule::GetData(
    const Engine::HttpResponse& webRequest) const {
    co_return MediaDecoders::DecodeImage(webRequest.body);
}
Engine::HttpRequest RequestTextureModule::GetWebRequest(const std::string& url) const { return PlainGet(url); }

Engine::Task<std::shared_ptr<Engine::Sprite>> RequestSpriteModule::GetData(
    const Engine::HttpResponse& webRequest) const {
    // Always drawn at full resolution: the engine has no global texture-quality limit to escape from.
    auto texture = MediaDecoders::DecodeImage(webRequest.body);
    // Without this check a failed decode would be wrapped in a sprite without a texture and pass
    // for a success.
    if (!texture) co_return nullptr;
    co_return std::make_shared<Engine::Sprite>(Engine::Sprite::Whole(std::move(texture), 100));
}
Engine::HttpRequest RequestSpriteModule::GetWebRequest(const std::string& url) const { return PlainGet(url); }

Engine::Task<std::shared_ptr<Engine::AudioClip>> RequestAudioClipModule::GetData(
    const Engine::HttpResponse& webRequest) const {
    std::vector<std::byte> bytes(webRequest.body.size());
    // An empty vector's data() may be null, and memcpy must not get a null pointer even for zero
    // bytes.
    if (!bytes.empty()) std::memcpy(bytes.data(), webRequest.body.data(), bytes.size());
    std::shared_ptr<Engine::AudioClip> clip;
    // This text stays when decoding throws nothing but yields no clip or one without length; an
    // AudioError overwrites it.
    std::string reason = "the clip is empty";
    // A decoding error must end as a null result like any other bad body, so AudioError does not
    // leave the task.
    try {
        clip = co_await Engine::AudioClip::LoadBytesAsync(std::move(bytes), 0, "download");
    } catch (const Engine::AudioError& error) {
        reason = error.what();
    }
    if (!clip || clip->Length() <= 0) {
        Engine::Log::Error("[WebRequest] The audio decoder cannot parse the clip: " + reason);
        co_return nullptr;
    }
    co_return clip;
}
Engine::HttpRequest RequestAudioClipModule::GetWebRequest(const std::string& url) const { return PlainGet(url); }

}  // namespace CoreKit::Webloader2
