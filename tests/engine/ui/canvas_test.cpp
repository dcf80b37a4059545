#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_override.h"
#include "engine/ui/rect_mask.h"
#include "ui_fixture.h"

namespace Engine {
namespace {

glm::vec4 PixelRect(Canvas& canvas, GameObject& o) {
    glm::vec2 c[4];
    PixelCorners(canvas, o.GetTransform(), c);
    return {c[0], c[2] - c[0]};
}

TEST_F(UiFixture, StretchedAnchorsAndNestedGroupsLayOut) {
    Canvas::SetRenderSize({540, 960});  // half the reference: one canvas unit is half a pixel
    GameObject& panel = Ui("panel");
    Stretch(panel, {40, 100, 60, 200});  // left, bottom, right, top insets
    auto& column = panel.AddComponent<VerticalLayoutGroup>();
    column.SetPadding(10);
    column.spacing = 20;
    column.controlChildWidth = true;
    column.childForceExpandHeight = false;
    GameObject& a = Ui("a", &panel);
    RectOf(a).sizeDelta = {50, 100};
    GameObject& row = Ui("row", &panel);
    auto& h = row.AddComponent<HorizontalLayoutGroup>();
    h.spacing = 5;
    row.AddComponent<ContentSizeFitter>().fitHeight = true;
    for (int i = 0; i < 3; ++i) RectOf(Ui("cell" + std::to_string(i), &row)).sizeDelta = {30, 40 + 10.f * i};
    canvas->UpdateLayout();

    EXPECT_EQ(PixelRect(*canvas, panel), glm::vec4(20, 50, 490, 810));  // (1080-100)/2 wide, (1920-300)/2 high
    // The column fills the panel's width minus padding; children stack from the top with spacing.
    EXPECT_EQ(RectOf(a).rect.z, 980 - 20);
    EXPECT_EQ(PixelRect(*canvas, a), glm::vec4(25, 860 - 5 - 50, 480, 50));
    // The row is as tall as its tallest cell, and its cells run left to right from the row's corner.
    EXPECT_EQ(RectOf(row).rect.w, 60);
    EXPECT_EQ(PixelRect(*canvas, row.Child(2)), glm::vec4(25 + 35, 860 - 5 - 50 - 10 - 30, 15, 30));

    // A group that does not control its children's heights keeps the height a picture was given, not the
    // picture's own size; an unsized child is measured.
    GameObject& card = Ui("card", &panel);
    RectOf(card).sizeDelta = {50, 30};
    card.AddComponent<Image>().SetSprite({nullptr, {0, 1, 1, 0}, {400, 400}, {}});
    canvas->UpdateLayout();
    EXPECT_EQ(RectOf(card).rect.w, 30);
    EXPECT_EQ(RectOf(card).rect.z, 980 - 20);  // the width is controlled
    Canvas::SetRenderSize({1080, 1920});
}

TEST_F(UiFixture, ALayoutOverrideWinsOverThePictureSizeWhicheverComesFirst) {
    GameObject& column = Ui("column");
    RectOf(column).sizeDelta = {400, 1000};
    auto& group = column.AddComponent<VerticalLayoutGroup>();
    group.controlChildWidth = group.controlChildHeight = true;
    group.childForceExpandWidth = group.childForceExpandHeight = false;
    GameObject& card = Ui("card", &column);
    SpriteFrame picture;
    picture.size = {192, 192};
    card.AddComponent<Image>().SetSprite(picture);
    auto& override = card.AddComponent<LayoutOverride>();
    override.preferredHeight = 88;
    canvas->UpdateLayout();
    EXPECT_EQ(RectOf(card).rect.w, 88);
    EXPECT_EQ(RectOf(card).rect.z, 192);  // no width asked for: the picture's own
}

// A row that sets its children's widths without growing them places them by its alignment, as one that leaves
// the widths alone does; one that grows them fills the row whatever its alignment.
TEST_F(UiFixture, ARowThatSizesButDoesNotGrowItsChildrenHonoursItsAlignment) {
    const struct {
        Alignment align;
        bool expand;
        float firstX, width;
    } cases[] = {
        {Alignment::MiddleLeft, false, 0, 100},
        {Alignment::MiddleCenter, false, (600 - 210) / 2.f, 100},
        {Alignment::MiddleRight, false, 600 - 210, 100},
        {Alignment::MiddleCenter, true, 0, (600 - 10) / 2.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.align) * 2 + c.expand);
        GameObject& row = Ui("row");
        RectOf(row).sizeDelta = {600, 80};
        auto& group = row.AddComponent<HorizontalLayoutGroup>();
        group.spacing = 10;
        group.childAlignment = c.align;
        group.controlChildWidth = true;
        group.childForceExpandWidth = c.expand;
        for (int i = 0; i < 2; ++i)
            Ui("cell" + std::to_string(i), &row).AddComponent<LayoutOverride>().preferredWidth = 100;
        canvas->UpdateLayout();
        const float left = PixelRect(*canvas, row).x;
        EXPECT_EQ(PixelRect(*canvas, row.Child(0)).x - left, c.firstX);
        EXPECT_EQ(PixelRect(*canvas, row.Child(1)).x - left, c.firstX + c.width + 10);
        EXPECT_EQ(RectOf(row.Child(1)).rect.z, c.width);
        Destroy(&row);
        Step();
    }
}

TEST_F(UiFixture, DrawingMultipliesGroupAlphasAndClipsToMasks) {
    Canvas::SetRenderSize({540, 960});
    canvas->SetSortingLayer(2);
    canvas->SetSortingOrder(7);
    GameObject& view = Ui("view");
    Stretch(view);
    view.AddComponent<CanvasGroup>().alpha = 0.5f;
    GameObject& window = Ui("window", &view);
    RectOf(window).sizeDelta = {400, 200};
    window.AddComponent<RectMask>();
    window.AddComponent<CanvasGroup>().alpha = 0.5f;
    GameObject& big = Ui("big", &window);
    RectOf(big).sizeDelta = {2000, 2000};
    big.AddComponent<Image>().SetColor(Color(1, 0, 0, 1));
    GameObject& hidden = Ui("hidden", &view);
    hidden.AddComponent<Image>();
    hidden.AddComponent<CanvasGroup>().alpha = 0;
    Ui("free", &view).AddComponent<Image>();

    DrawList list;
    canvas->Draw(list);
    ASSERT_EQ(list.Commands().size(), 2u);  // the transparent one is skipped
    const DrawCommand& clipped = list.Commands()[0];
    EXPECT_EQ(clipped.key, (SortKey{2, 7}));
    ASSERT_TRUE(clipped.hasScissor);
    EXPECT_EQ(clipped.scissor, glm::ivec4(270 - 100, 480 - 50, 200, 100));  // the window, in render pixels
    EXPECT_EQ(list.Vertices()[0].color, glm::u8vec4(255, 0, 0, 64));        // a quarter: 0.5 x 0.5
    EXPECT_EQ(list.Vertices()[0].position, glm::vec3(270 - 500, 480 - 500, 0));
    EXPECT_FALSE(list.Commands()[1].hasScissor);
    Canvas::SetRenderSize({1080, 1920});
}

TEST_F(UiFixture, RaycastsTopMostFirstAndHidingGroupsTakeNoTaps) {
    auto button = [&](GameObject& parent, const std::string& name, int& clicks) -> GameObject& {
        GameObject& o = Ui(name, &parent);
        RectOf(o).sizeDelta = {400, 200};
        o.AddComponent<Image>();
        o.AddComponent<Button>().onClick.Add([&clicks] { ++clicks; });
        o.CreateChild("text").AddComponent<Label>().SetText(name + " label");
        return o;
    };
    int back = 0, front = 0, overlay = 0;
    button(canvas->GetGameObject(), "back", back);
    button(canvas->GetGameObject(), "front", front);  // later sibling: drawn and hit on top
    GameObject& top = scene->CreateObject("overlay");
    auto& topCanvas = top.AddComponent<Canvas>();
    topCanvas.SetSortingOrder(10);
    auto& group = top.AddComponent<CanvasGroup>();
    button(top, "overlay", overlay);

    const glm::vec2 center{540, 960};
    Tap(center);
    EXPECT_EQ(overlay, 1);
    auto reachable = EventSystem::ReachableButtons();
    ASSERT_EQ(reachable.size(), 1u);
    EXPECT_EQ(reachable[0].name, "overlay");
    EXPECT_EQ(reachable[0].text, "overlay label");
    EXPECT_EQ(reachable[0].center, center);

    group.blocksRaycasts = false;  // the overlay is hiding
    Tap(center);
    EXPECT_EQ(overlay, 1);
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 0);
    topCanvas.SetSortingOrder(-10);  // below the main canvas even when blocking
    group.blocksRaycasts = true;
    Tap(center);
    EXPECT_EQ(front, 2);
    ASSERT_EQ(EventSystem::ReachableButtons().size(), 1u);
    EXPECT_EQ(EventSystem::ReachableButtons()[0].name, "front");
}

TEST_F(UiFixture, ClickNeedsPressAndReleaseInsideWithoutADrag) {
    GameObject& o = Ui("ok");
    RectOf(o).sizeDelta = {300, 300};
    auto& img = o.AddComponent<Image>();
    img.SetColor(Color::Hex("#FF5C9E"));
    auto& b = o.AddComponent<Button>();
    int clicks = 0;
    b.onClick.Add([&clicks] { ++clicks; });
    const glm::vec2 c{540, 960};

    Touch(c, TouchPhase::Began);
    EXPECT_TRUE(b.IsPressed());
    EXPECT_NEAR(o.GetTransform().LocalScale().x, 0.95f, 1e-6);
    EXPECT_EQ(img.Tint(), b.pressedTint);
    EXPECT_EQ(img.GetColor(), Color::Hex("#FF5C9E"));  // the tint leaves the colour alone
    Touch(c + glm::vec2(3, 0), TouchPhase::Moved);     // within the drag threshold
    Touch(c, TouchPhase::Ended);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(o.GetTransform().LocalScale().x, 1.f);

    Touch(c, TouchPhase::Began);
    Touch(c + glm::vec2(400, 0), TouchPhase::Moved);
    Touch(c + glm::vec2(400, 0), TouchPhase::Ended);  // released outside
    EXPECT_EQ(clicks, 1);

    b.interactable = false;
    Tap(c);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(EventSystem::ReachableButtons().empty());
}

// Glyphs are asked for at the scale their own canvas draws them: a canvas matched to the height of a tall screen
// draws more pixels per unit than one matched to its width, and text rasterised at the width's scale would be
// stretched and blurred there.
TEST_F(UiFixture, ALabelAsksForGlyphsAtItsCanvasScale) {
    struct Recording final : IGlyphSource {
        std::vector<float> scales;
        GlyphMetrics Glyph(char32_t cp, float size, bool bold, float pixelsPerUnit) override {
            scales.push_back(pixelsPerUnit);
            return FixedGlyphSource().Glyph(cp, size, bold, pixelsPerUnit);
        }
        float LineHeight(float size, float) override { return size; }
        float Ascent(float size, float) override { return size; }
    };
    Canvas::SetRenderSize({1080, 2340});
    auto glyphs = std::make_shared<Recording>();
    GameObject& byWidth = Ui("byWidth");
    RectOf(byWidth).sizeDelta = {400, 100};
    auto& wide = byWidth.AddComponent<Label>();
    wide.SetText("ab");
    wide.SetGlyphSource(glyphs);
    GameObject& hud = scene->CreateObject("hud");
    hud.AddComponent<Canvas>().matchWidthOrHeight = 1;
    GameObject& byHeight = hud.CreateChild("score");
    RectOf(byHeight).sizeDelta = {400, 100};
    auto& tall = byHeight.AddComponent<Label>();
    tall.SetText("ab");
    tall.SetGlyphSource(glyphs);

    DrawList list;
    canvas->Draw(list);
    ASSERT_FALSE(glyphs->scales.empty());
    EXPECT_FLOAT_EQ(glyphs->scales.back(), 1.0f);
    glyphs->scales.clear();
    hud.GetComponent<Canvas>()->Draw(list);
    ASSERT_FALSE(glyphs->scales.empty());
    EXPECT_FLOAT_EQ(glyphs->scales.back(), 2340.f / 1920.f);
    Canvas::SetRenderSize({1080, 1920});
}

}  // namespace
}  // namespace Engine
