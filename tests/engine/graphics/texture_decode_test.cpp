#include "engine/core/log.h"
#include "engine/graphics/texture.h"
#include "gl_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace Engine {
namespace {

// A 2x1 picture (red, then half-clear blue), written as PNG by the engine itself.
const std::uint8_t kSample[] = {255, 0, 0, 255, 0, 0, 255, 128};

// Writes the sample under `name` in the test folder; its path, or empty with `error` set.
std::string WriteSample(const std::string& name, std::string& error) {
    const std::string path = ::testing::TempDir() + name;
    return SavePng(path, 2, 1, kSample, error) ? path : std::string();
}

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(TextureDecode, DecodesAPictureFromMemoryAndRefusesOtherBytes) {
    std::string error;
    ASSERT_NE(Testing::GlScene::SharedWindow(error), nullptr) << error;
    // The sample read back from memory.
    const std::string path = WriteSample("decode.png", error);
    ASSERT_FALSE(path.empty()) << error;
    auto texture = Texture::Decode(ReadBytes(path), error);
    ASSERT_NE(texture, nullptr) << error;
    EXPECT_EQ(texture->Width(), 2);
    EXPECT_EQ(texture->Height(), 1);
    const std::uint8_t garbage[] = {1, 2, 3, 4, 5};
    EXPECT_EQ(Texture::Decode(garbage, error), nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Texture::Decode({}, error), nullptr);
}

TEST(TextureLoad, APictureFromAFileComesBackAfterItsUploadLetItsPixelsGo) {
    std::string error;
    ASSERT_NE(Testing::GlScene::SharedWindow(error), nullptr) << error;
    const std::string path = WriteSample("released.png", error);
    ASSERT_FALSE(path.empty()) << error;
    auto texture = Texture::Load(path, error);
    ASSERT_NE(texture, nullptr) << error;
    EXPECT_NE(texture->Bind(), 0u);
    const auto back = texture->Pixels();
    EXPECT_EQ(std::vector<std::uint8_t>(back.begin(), back.end()),
              std::vector<std::uint8_t>(std::begin(kSample), std::end(kSample)));
    // A change after the upload starts from the pixels read back.
    const std::uint8_t green[] = {0, 255, 0, 255};
    texture->SetPixels(1, 0, 1, 1, green);
    EXPECT_EQ(texture->Pixels()[0], 255);
    EXPECT_EQ(texture->Pixels()[5], 255);
}

TEST(TextureDecode, APictureFromMemoryLetsItsPixelsGoOnceUploadedAndKeepsLaterChanges) {
    std::string error;
    ASSERT_NE(Testing::GlScene::SharedWindow(error), nullptr) << error;
    const std::string path = WriteSample("decode-release.png", error);
    ASSERT_FALSE(path.empty()) << error;
    auto texture = Texture::Decode(ReadBytes(path), error);
    ASSERT_NE(texture, nullptr) << error;
    EXPECT_EQ(texture->CpuBytes(), 8u);
    EXPECT_NE(texture->Bind(), 0u);
    EXPECT_EQ(texture->CpuBytes(), 0u);
    const auto back = texture->Pixels();
    EXPECT_EQ(std::vector<std::uint8_t>(back.begin(), back.end()),
              std::vector<std::uint8_t>(std::begin(kSample), std::end(kSample)));
    // Changed pixels cannot be decoded again, so they stay on the CPU through the next upload.
    const std::uint8_t green[] = {0, 255, 0, 255};
    texture->SetPixels(1, 0, 1, 1, green);
    EXPECT_NE(texture->Bind(), 0u);
    EXPECT_EQ(texture->CpuBytes(), 8u);
    EXPECT_EQ(texture->Pixels()[5], 255);
}

TEST(TextureMaker, MadePixelsGoOnceUploadedAndTheMakerBringsThemBack) {
    std::string error;
    ASSERT_NE(Testing::GlScene::SharedWindow(error), nullptr) << error;
    const std::vector<std::uint8_t> pixels(std::begin(kSample), std::end(kSample));
    int made = 0;
    auto texture = Texture::FromMaker(2, 1, pixels, [&] {
        ++made;
        return std::vector<std::uint8_t>(pixels);  // a copy each time: the test compares against the original
    });
    EXPECT_EQ(texture->CpuBytes(), 8u);
    EXPECT_NE(texture->Bind(), 0u);
    EXPECT_EQ(texture->CpuBytes(), 0u);
    EXPECT_EQ(made, 0) << "the first pixels came with the texture";
    const auto back = texture->Pixels();
    EXPECT_EQ(std::vector<std::uint8_t>(back.begin(), back.end()), pixels);
    EXPECT_EQ(made, 1);

    // A maker that cannot give the pixels again leaves a clear picture of the right size, and says so.
    std::vector<std::string> logged;
    auto previous = Log::SetSink([&](LogLevel, std::string_view line) { logged.emplace_back(line); });
    auto broken = Texture::FromMaker(2, 1, pixels, [] { return std::vector<std::uint8_t>{}; });
    EXPECT_NE(broken->Bind(), 0u);
    EXPECT_EQ(broken->Pixels().size(), 8u);
    EXPECT_EQ(broken->Pixels()[3], 0);
    Log::SetSink(std::move(previous));
    EXPECT_EQ(logged.size(), 1u);
}

TEST(TextureMaker, ChangesAfterTheUploadGoUpAsRectanglesAndStayOffTheCpu) {
    std::string error;
    ASSERT_NE(Testing::GlScene::SharedWindow(error), nullptr) << error;
    // A 4x2 picture whose maker gives what its owner holds, changes included, as UpdateMade asks.
    std::vector<std::uint8_t> held(std::size_t{4} * 2 * 4, 0);
    const auto update = [&](Texture& texture, int x, int y, int w, int h, std::uint8_t value) {
        const std::vector<std::uint8_t> block(static_cast<std::size_t>(w) * h * 4, value);
        for (int row = y; row < std::min(2, y + h); ++row)
            for (int col = x; col < std::min(4, x + w); ++col)
                std::fill_n(&held[(static_cast<std::size_t>(row) * 4 + col) * 4], 4, value);
        texture.UpdateMade(x, y, w, h, block);
    };
    auto texture = Texture::FromMaker(4, 2, held, [&] { return held; }, false);
    update(*texture, 0, 0, 1, 1, 50);  // before the upload: joins the pixels held here
    EXPECT_EQ(texture->CpuBytes(), held.size());
    EXPECT_EQ(Testing::GlScene::OnGl(*texture), held);
    EXPECT_EQ(texture->CpuBytes(), 0u);

    const auto revision = texture->Revision();
    update(*texture, 1, 0, 2, 2, 200);
    update(*texture, 3, 1, 2, 2, 90);  // partly outside: cut to the picture
    EXPECT_EQ(texture->CpuBytes(), 0u) << "a change after the upload keeps no copy of the whole";
    EXPECT_EQ(texture->Revision(), revision + 2);
    EXPECT_EQ(texture->VisibleBounds({0, 0, 4, 2}).z, 4);
    EXPECT_EQ(Testing::GlScene::OnGl(*texture), held);
    const auto back = texture->Pixels();
    EXPECT_EQ(std::vector<std::uint8_t>(back.begin(), back.end()), held);
}

TEST(TextureRest, DecodedPicturesNotBoundSinceAMarkRestUntilTheirNextBind) {
    std::string error;
    ASSERT_NE(Testing::GlScene::SharedWindow(error), nullptr) << error;
    const std::string path = WriteSample("rest.png", error);
    ASSERT_FALSE(path.empty()) << error;
    const std::vector<std::uint8_t> sample(std::begin(kSample), std::end(kSample));
    auto idle = Texture::Decode(ReadBytes(path), error);
    auto drawn = Texture::Decode(ReadBytes(path), error);
    auto changed = Texture::Decode(ReadBytes(path), error);
    auto loaded = Texture::Load(path, error);
    ASSERT_TRUE(idle && drawn && changed && loaded) << error;
    const std::uint8_t green[] = {0, 255, 0, 255};
    changed->SetPixels(0, 0, 1, 1, green);  // no longer its encoded bytes: cannot rest
    for (const auto& t : {idle, drawn, changed, loaded}) t->Bind();

    const std::uint64_t since = Texture::BindCount();
    drawn->Bind();
    EXPECT_EQ(Texture::RestUnboundSince(since), sample.size());
    EXPECT_TRUE(idle->Resting());
    EXPECT_FALSE(drawn->Resting());
    EXPECT_FALSE(changed->Resting());
    EXPECT_FALSE(loaded->Resting()) << "only pictures held as their encoded bytes rest";
    Texture::UploadPending();
    EXPECT_TRUE(idle->Resting()) << "uploading what is pending leaves a resting picture be";
    EXPECT_EQ(Testing::GlScene::OnGl(*idle), sample) << "the next bind decodes it again";
    EXPECT_FALSE(idle->Resting());
    EXPECT_EQ(idle->CpuBytes(), 0u);
    EXPECT_EQ(Texture::RestUnboundSince(Texture::BindCount()), 2 * sample.size()) << "now idle rests with drawn";
}

TEST(TextureDecodeLater, APictureDecodesAtItsFirstBindAndRefusesWhatIsNotWhole) {
    std::string error;
    ASSERT_NE(Testing::GlScene::SharedWindow(error), nullptr) << error;
    const std::string path = WriteSample("decode-later.png", error);
    ASSERT_FALSE(path.empty()) << error;
    const std::vector<std::uint8_t> sample(std::begin(kSample), std::end(kSample));
    const auto bytes = ReadBytes(path);
    auto texture = Texture::DecodeLater(bytes, error);
    ASSERT_NE(texture, nullptr) << error;
    EXPECT_EQ(texture->Size(), glm::vec2(2, 1));
    EXPECT_EQ(texture->CpuBytes(), 0u) << "nothing decoded before the picture is drawn";
    EXPECT_EQ(Testing::GlScene::OnGl(*texture), sample);
    EXPECT_EQ(texture->CpuBytes(), 0u);

    // Half a file, or bytes of no picture, are refused at once, as Decode refuses them.
    const std::vector<std::uint8_t> half(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2));
    error.clear();
    EXPECT_EQ(Texture::DecodeLater(half, error), nullptr);
    EXPECT_FALSE(error.empty());
    const std::uint8_t garbage[] = {1, 2, 3, 4, 5};
    EXPECT_EQ(Texture::DecodeLater(garbage, error), nullptr);
}

TEST(TextureDecodeLater, APictureNotYetDrawnRestsWithoutDecodingUntilItsFirstBind) {
    std::string error;
    ASSERT_NE(Testing::GlScene::SharedWindow(error), nullptr) << error;
    const std::string path = WriteSample("decode-later-rest.png", error);
    ASSERT_FALSE(path.empty()) << error;
    const std::vector<std::uint8_t> sample(std::begin(kSample), std::end(kSample));
    auto waiting = Texture::DecodeLater(ReadBytes(path), error);
    auto idle = Texture::DecodeLater(ReadBytes(path), error);
    ASSERT_TRUE(waiting && idle) << error;
    idle->Bind();
    // Neither was drawn since the mark; only the uploaded one had pixels on the GL to let go.
    EXPECT_EQ(Texture::RestUnboundSince(Texture::BindCount()), sample.size());
    EXPECT_TRUE(waiting->Resting());
    EXPECT_TRUE(idle->Resting());
    Texture::UploadPending();
    EXPECT_TRUE(waiting->Resting()) << "uploading what is pending does not decode a resting picture";
    EXPECT_EQ(waiting->CpuBytes(), 0u);
    EXPECT_EQ(Testing::GlScene::OnGl(*waiting), sample);
    EXPECT_FALSE(waiting->Resting());
}

}  // namespace
}  // namespace Engine
