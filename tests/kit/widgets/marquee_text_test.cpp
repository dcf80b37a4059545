/*
 * Runs a marquee label and a mock-up picture inside a small runtime and checks what they show.
 * Build assembles the marquee on an inactive object and wakes it once complete; a test can then
 * change the text and step time with Frame. The fixed glyph source gives known text widths, so the
 * expected positions are worked out by hand from character counts.
 */
#include "kit/widgets/marquee_text.h"

#include "engine/core/log.h"
#include "engine/graphics/texture.h"
#include "engine/scene/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/glyph_source.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "kit/widgets/ui_fake_screen.h"

#include "engine/platform/test_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace GameKit {
namespace {

struct MarqueeFixture : ::testing::Test {
    Engine::Runtime runtime;
    Engine::GameObject* canvas = nullptr;
    MarqueeText* marquee = nullptr;
    Engine::Label* label = nullptr;
    std::vector<std::string> errors;
    Engine::Log::Sink previous;

    void SetUp() override {
        // The sink captures the fixture, so TearDown must put the previous one back before the
        // fixture dies.
        previous = Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view m) {
            if (level == Engine::LogLevel::Error) errors.emplace_back(m);
        });
        Engine::IGlyphSource::SetDefault(std::make_shared<Engine::FixedGlyphSource>());
        Engine::Canvas::SetRenderSize({1080, 1920});
        runtime.Scenes().Register("Main", [](Engine::Scene&) {});
        runtime.Scenes().LoadSceneAsync("Main");
        Frame();
        Frame();
        canvas = &runtime.Scenes().ActiveScene()->CreateObject("canvas");
        canvas->AddComponent<Engine::Canvas>();
    }
    void TearDown() override { Engine::Log::SetSink(std::move(previous)); }

    /// A 200-unit box at font size 40: twenty units a character.
    void Build(const std::string& text, bool withCopies = true, Engine::GameObject* parent = nullptr) {
        auto& o = (parent ? *parent : *canvas).CreateChild("name");
        // Inactive until the handles and copies are set, because waking without the copies logs an
        // error and leaves the plain label.
        o.SetActive(false);
        Engine::RectOf(o).sizeDelta = {200, 50};
        label = &o.AddComponent<Engine::Label>();
        label->fontSize = 40;
        label->SetText(text);
        o.AddComponent<Engine::RectMask>();
        marquee = &o.AddComponent<MarqueeText>();
        marquee->originalTMP = Engine::Handle<Engine::Label>(label);
        if (withCopies) {
            marquee->t1 = Engine::Handle<Engine::Label>(marquee->CreateMarqueeText("t1", {200, 50}));
            marquee->t2 = Engine::Handle<Engine::Label>(marquee->CreateMarqueeText("t2", {200, 50}));
            marquee->t1->fontSize = marquee->t2->fontSize = 40;
        }
        o.SetActive(true);
        Frame();
    }
    void Frame(double seconds = 0.02) { runtime.RunFrame(seconds); }
    float X(const Engine::Handle<Engine::Label>& copy) {
        return Engine::RectOf(copy->GetGameObject()).anchoredPosition.x;
    }
    // Copy shown, mask on and plain label off must all hold, so a false result alone does not
    // prove that the label is visible. It dereferences t1 and needs a Build with copies.
    bool Scrolling() {
        return marquee->t1->GetGameObject().ActiveSelf() &&
               marquee->GetGameObject().GetComponent<Engine::RectMask>()->Enabled() && !label->Enabled();
    }
};

TEST_F(MarqueeFixture, ATextAsWideAsItsBoxStaysStill) {
    // Ten characters at twenty units fill the 200-unit box exactly; equality counts as fitting.
    Build("0123456789");
    EXPECT_FLOAT_EQ(marquee->textWidth, 200);
    EXPECT_FLOAT_EQ(marquee->containerWidth, 200);
    EXPECT_FALSE(marquee->shouldScroll);
    EXPECT_FALSE(Scrolling());
    EXPECT_TRUE(label->Enabled());
    EXPECT_FALSE(marquee->t2->GetGameObject().ActiveSelf());
}

TEST_F(MarqueeFixture, ALongTextWaitsThenRunsAsAnEndlessRibbon) {
    Build("0123456789A");
    EXPECT_TRUE(Scrolling());
    EXPECT_EQ(marquee->t1->Text(), "0123456789A");
    // Eleven characters take 220 units and the gap is 100, so the second copy trails the first by
    // 320.
    const float period = 220 + 100;
    EXPECT_FLOAT_EQ(X(marquee->t1), 0);
    EXPECT_FLOAT_EQ(X(marquee->t2), period);
    for (int i = 0; i < 70; ++i) Frame();  // 1.4 s of the 1.5 s delay
    EXPECT_FLOAT_EQ(X(marquee->t1), 0);
    for (int i = 0; i < 10; ++i) Frame();
    float before = X(marquee->t1);
    EXPECT_LT(before, 0);
    Frame();
    EXPECT_NEAR(X(marquee->t1), before - 1, 1e-3);  // speed 50 over a 0.02 s frame
    // At one unit a frame, 700 frames carry both copies past the left edge, so the loop covers the
    // wrap of each. Their distance must survive it, and neither may go further left than the text
    // width of 220.
    for (int i = 0; i < 700; ++i) {
        Frame();
        const float a = X(marquee->t1), b = X(marquee->t2);
        ASSERT_NEAR(std::abs(a - b), period, 1e-2) << "frame " << i;
        ASSERT_GT(std::min(a, b), -220 - 1e-3f);
    }

    // A new text starts again from the beginning, after the delay.
    marquee->SetText("0123456789ABCD");
    EXPECT_FLOAT_EQ(X(marquee->t1), 0);
    EXPECT_FLOAT_EQ(X(marquee->t2), 280 + 100);
    for (int i = 0; i < 70; ++i) Frame();
    EXPECT_FLOAT_EQ(X(marquee->t1), 0);
    marquee->SetText("short");
    EXPECT_FALSE(Scrolling());
    EXPECT_EQ(label->Text(), "short");
}

TEST_F(MarqueeFixture, ANewTextLaysOutTheLabelAloneUnlessAGroupPlacesIt) {
    Build("short");
    auto& other = canvas->CreateChild("other");
    Engine::RectOf(other).sizeDelta = {300, 40};
    const float unlaid = Engine::RectOf(other).rect.z;
    Engine::RectOf(label->GetGameObject()).sizeDelta = {400, 50};
    // No frame runs between the resize and the check, so a container width of 400 shows that
    // SetText laid out the label itself.
    marquee->SetText("0123456789ABCDE");  // 300 units
    EXPECT_FLOAT_EQ(marquee->containerWidth, 400);
    EXPECT_FALSE(marquee->shouldScroll);
    EXPECT_EQ(Engine::RectOf(other).rect.z, unlaid) << "the rest of the canvas waits for its own pass";
    Frame();
    EXPECT_EQ(Engine::RectOf(other).rect.z, 300);

    // In a grid the cell, not the label's own size, makes the box.
    auto& grid = canvas->CreateChild("grid");
    Engine::RectOf(grid).sizeDelta = {600, 100};
    grid.AddComponent<Engine::GridLayoutGroup>().cellSize = {300, 50};
    Frame();
    // Build asks for a 200-unit box, but the 300-unit cell decides. Fifteen characters fill it
    // exactly; the sixteenth makes 320 and starts the scroll.
    Build("0123456789ABCDE", true, &grid);
    EXPECT_FLOAT_EQ(marquee->containerWidth, 300);
    marquee->SetText("0123456789ABCDEF");
    EXPECT_FLOAT_EQ(marquee->containerWidth, 300);
    EXPECT_TRUE(marquee->shouldScroll);
}

TEST_F(MarqueeFixture, WithoutItsCopiesItShowsThePlainLabel) {
    // Sixteen characters need 320 units and would scroll in a 200-unit box, but there are no
    // copies to move. One error is expected across the waking and the frame after it.
    Build("0123456789ABCDEF", false);
    EXPECT_EQ(errors, std::vector<std::string>{"MarqueeText: t1 or t2 is null"});
    EXPECT_TRUE(label->Enabled());
    EXPECT_FALSE(marquee->GetGameObject().GetComponent<Engine::RectMask>()->Enabled());
}

TEST_F(MarqueeFixture, TheLayoutPictureRemovesItselfWhileTheGameRuns) {
    auto& o = canvas->CreateChild("mock-up");
    o.SetActive(false);
    auto& image = o.AddComponent<Engine::Image>();
    auto& fake = o.AddComponent<UI_FakeScreen>();
    const std::uint8_t pixel[4] = {255, 0, 0, 255};
    fake.SetPicture(Engine::Texture::FromPixels(1, 1, pixel));
    EXPECT_TRUE(image.Sprite().has_value());
    o.SetActive(true);
    // No frame has run since activation, so the picture must go during the waking itself.
    EXPECT_FALSE(image.Sprite().has_value());
    EXPECT_FALSE(image.Enabled());

    Engine::Testing::TestFolder folder;
    const auto junk = folder / "fake_screen_junk.png";
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the loader opens it.
    std::ofstream(junk) << "not a picture";
    EXPECT_EQ(UI_FakeScreen::LoadTextureFromFile(junk.string()), nullptr);
    std::filesystem::remove(junk);
}

}  // namespace
}  // namespace GameKit
