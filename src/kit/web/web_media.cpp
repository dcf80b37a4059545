#include "kit/web/web_media.h"

namespace CoreKit::Webloader2 {

namespace {
MediaDecoders::ImageDecoder& Images() {
    static MediaDecoders::ImageDecoder decoder;
    return decoder;
}
MediaDecoders::AudioDecoder& Sounds() {
    static MediaDecoders::AudioDecoder decoder;
    return decoder;
}
}  // namespace

void MediaDecoders::SetImageDecoder(ImageDecoder decoder) { Images() = std::move(decoder); }
void MediaDecoders::SetAudioDecoder(AudioDecoder decoder) { Sounds() = std::move(decoder); }

std::shared_ptr<Texture> MediaDecoders::DecodeImage(std::span<const std::uint8_t> bytes) {
    return Images() ? Images()(bytes) : nullptr;
}

std::shared_ptr<AudioClip> MediaDecoders::DecodeAudio(std::span<const std::uint8_t> bytes, AudioType type) {
    return Sounds() ? Sounds()(bytes, type) : nullptr;
}

}  // namespace CoreKit::Webloader2
