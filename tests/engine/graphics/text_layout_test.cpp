#include "engine/graphics/text_layout.h"
#include "engine/graphics/font.h"
#include "engine/graphics/texture.h"
#include "gl_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace Engine {
namespace {

std::shared_ptr<Font> TestFont() {
    const std::string quicksand = "/usr/share/fonts/truetype/quicksand/Quicksand-Regular.ttf";
    const std::string inter = "/usr/share/fonts/opentype/inter/Inter-Regular.otf";
    if (!std::filesystem::exists(quicksand) || !std::filesystem::exists(inter)) return nullptr;
    std::string error;
    auto font = Font::Load({quicksand, inter}, error);
    EXPECT_TRUE(font) << error;
    return font;
}

TEST(GlyphPages, KeepNoCopyOnTheCpuOnceUploadedAndMakeWhatTheGlHolds) {
    std::string error;
    ASSERT_NE(Testing::GlScene::SharedWindow(error), nullptr) << error;
    auto font = TestFont();
    if (!font) GTEST_SKIP() << "the test fonts are not installed";
    const Texture* page = font->GetGlyph(U'A', 43).texture;
    ASSERT_NE(page, nullptr);
    page->Bind();
    EXPECT_EQ(page->CpuBytes(), 0u);
    // A glyph drawn later goes up alone, and the page can still make every pixel the GL holds.
    const Glyph& later = font->GetGlyph(U'g', 43);
    ASSERT_EQ(later.texture, page);
    EXPECT_EQ(page->CpuBytes(), 0u);
    const auto onGl = Testing::GlScene::OnGl(*page);
    const int x = static_cast<int>(later.uv.x * page->Width()), y = static_cast<int>(later.uv.y * page->Height());
    int inked = 0;
    for (int row = 0; row < static_cast<int>(later.size.y); ++row)
        for (int col = 0; col < static_cast<int>(later.size.x); ++col)
            inked += Testing::GlScene::Pixel(onGl, page->Width(), x + col, y + row).w > 128;
    EXPECT_GT(inked, 20) << "the later glyph is on the GL";
    const auto made = page->Pixels();
    EXPECT_TRUE(std::equal(made.begin(), made.end(), onGl.begin(), onGl.end()));
}

TEST(TextLayout, WrapsAtWordsAndAligns) {
    auto font = TestFont();
    if (!font) GTEST_SKIP() << "the test fonts are not installed";
    TextSettings s{.font = font, .size = 20, .pixelsPerUnit = 2, .box = {150, 0}};
    const auto text = LayoutText("the quick brown fox jumps over the lazy dog", s);
    EXPECT_GT(text.lines, 2);
    for (const auto& q : text.quads) EXPECT_LE(q.max.x, 150.5f);
    // Nothing was lost: every non-space character has a quad.
    EXPECT_EQ(text.quads.size(), 35u);
    // Wrapping keeps words whole: "quick" never starts at the end of a line.
    const auto one = LayoutText("aaaa bbbb", TextSettings{.font = font, .size = 20, .box = {60, 0}});
    EXPECT_EQ(one.lines, 2);
    EXPECT_EQ(one.quads[4].line, 1);

    s.alignH = TextAlignH::Right;
    s.box = {400, 100};
    s.alignV = TextAlignV::Bottom;
    const auto right = LayoutText("right", s);
    ASSERT_EQ(right.lines, 1);
    EXPECT_NEAR(right.quads.back().max.x, 400, 2.5f);
    EXPECT_LT(right.quads.back().min.y, 10);  // bottom aligned
    s.alignH = TextAlignH::Center;
    s.alignV = TextAlignV::Top;
    const auto centre = LayoutText("mid", s);
    EXPECT_NEAR(centre.quads.front().min.x + centre.quads.back().max.x, 400, 4);
    EXPECT_GT(centre.quads.front().max.y, 85);
    // Glyphs are rendered at the pixel size they are shown at.
    EXPECT_FLOAT_EQ(centre.fontSize, 20);
}

TEST(TextLayout, EllipsisAndBestFitKeepTextInTheBox) {
    auto font = TestFont();
    if (!font) GTEST_SKIP() << "the test fonts are not installed";
    const std::string longText = "a sentence that is much too long for the little box it has to live in";
    TextSettings s{.font = font, .size = 20, .box = {120, 30}, .overflow = TextOverflow::Ellipsis};
    const auto cut = LayoutText(longText, s);
    EXPECT_EQ(cut.lines, 1);
    EXPECT_TRUE(cut.truncated);
    EXPECT_LE(cut.quads.back().max.x, 120.5f);
    s.overflow = TextOverflow::Overflow;
    s.bestFit = true;
    s.box = {120, 120};
    s.minSize = 6;
    const auto fit = LayoutText(longText, s);
    EXPECT_LT(fit.fontSize, 20);
    EXPECT_FALSE(fit.truncated);
    for (const auto& q : fit.quads) EXPECT_GE(q.min.y, -1);
}

TEST(TextLayout, FallsBackForGlyphsThePrimaryFaceLacks) {
    auto font = TestFont();
    if (!font) GTEST_SKIP() << "the test fonts are not installed";
    ASSERT_EQ(font->FaceFor(U'é'), 0);
    const char32_t arrow = U'\u2192';
    const int face = font->FaceFor(arrow);
    if (face != 1) GTEST_SKIP() << "the primary face has the arrow";
    const auto text = LayoutText("é→", TextSettings{.font = font, .size = 24});
    ASSERT_EQ(text.quads.size(), 2u);
    EXPECT_EQ(text.quads[0].face, 0);
    EXPECT_EQ(text.quads[1].face, 1);
    EXPECT_GT(text.quads[1].max.x - text.quads[1].min.x, 5);
}

}  // namespace
}  // namespace Engine
