/*
 * Holds the one process-wide image decoder and passes picture bytes to it.
 */
#include "kit/web/web_media.h"

namespace CoreKit::Webloader2 {

namespace {
// A function-local static is built on first use, so start-up code elsewhere can set the decoder
// early.
MediaDecoders::ImageDecoder& Images() {
    static MediaDecoders::ImageDecoder decoder;
    return decoder;
}
}  // namespace

void MediaDecoders::SetImageDecoder(ImageDecoder decoder) { Images() = std::move(decoder); }

std::shared_ptr<Engine::Texture> MediaDecoders::DecodeImage(std::span<const std::uint8_t> bytes) {
    return Images() ? Images()(bytes) : nullptr;
}

}  // namespace CoreKit::Webloader2
