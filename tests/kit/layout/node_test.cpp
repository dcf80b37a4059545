/*
 * Builds small interface trees from Node descriptions and checks the objects that come out. One
 * test follows bound members and button handlers into a Panel component, the other the rectangles
 * computed from anchors, insets and offsets. Both build under a root object in a scene the fixture
 * has loaded, with a fixed render size of 1080 by 1920.
 */
#include "kit/layout/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

#include <gtest/gtest.h>

namespace GameKit::Layout {
namespace {

class Panel final : public Engine::Component {
public:
    Engine::Label* title = nullptr;
    Engine::GameObject* badge = nullptr;
    Engine::Handle<Engine::Image> icon;
    int clicks = 0;
    bool titleSeenAtAwake = false;
    void OnPlay() { ++clicks; }

protected:
    // Records whether the binding was already done when Awake ran, since view code relies on its
    // members there.
    void Awake() override { titleSeenAtAwake = title != nullptr; }
};

struct LayoutNode : ::testing::Test {
    Engine::Runtime runtime;
    Engine::GameObject* root = nullptr;
    void SetUp() override {
        runtime.Scenes().Register("S", [](Engine::Scene&) {});
        runtime.Scenes().LoadSceneAsync("S");
        // Two frames let the asynchronous load finish, so that ActiveScene can be used.
        runtime.RunFrame(1.0 / 60);
        runtime.RunFrame(1.0 / 60);
        root = &runtime.Scenes().ActiveScene()->CreateObject("UI");
        Engine::Canvas::SetRenderSize({1080, 1920});
    }
};

TEST_F(LayoutNode, BindsMembersAndConnectsButtonsBeforeAnyHookRuns) {
    // Bind accepts a raw component pointer, a GameObject pointer or a Handle. A hidden node is
    // bound as well, though its object is inactive.
    Panel& panel = Screen<Panel>("Panel")
                       .Children({
                           Node("Title")
                               .At(Anchor::TopStretch)
                               .Height(200)
                               .With<Engine::Label>([](Engine::Label& l) { l.SetText("Hello"); })
                               .Bind(&Panel::title),
                           Node("Badge").Hidden().Bind(&Panel::badge),
                           Node("Icon").With<Engine::Image>().Bind(&Panel::icon),
                           Node("Play").Size(300, 120).With<Engine::Image>().OnClick(&Panel::OnPlay),
                       })
                       .BuildView<Panel>(*root);
    ASSERT_NE(panel.title, nullptr);
    EXPECT_EQ(panel.title->Text(), "Hello");
    EXPECT_TRUE(panel.titleSeenAtAwake);
    ASSERT_NE(panel.badge, nullptr);
    EXPECT_FALSE(panel.badge->ActiveSelf());
    EXPECT_TRUE(panel.icon);
    // No Button is listed for this node; OnClick adds it.
    auto* play = panel.GetGameObject().Find("Play")->GetComponent<Engine::Button>();
    ASSERT_NE(play, nullptr);
    play->onClick.Invoke();
    EXPECT_EQ(panel.clicks, 1);
}

TEST_F(LayoutNode, PlacesRectanglesByAnchorInsetAndOffset) {
    auto& built = Node("Root")
                      .Fill()
                      .With<Engine::Canvas>()
                      .Children({
                          Node("Top").At(Anchor::TopStretch).Height(200),
                          Node("Inset").Fill(10, 20, 30, 40),
                          Node("Corner").At(Anchor::BottomRight).Size(100, 50).Offset(-20, 30),
                      })
                      .Build(*root);
    // Runs a frame before the computed rectangles are read.
    runtime.RunFrame(1.0 / 60);
    auto rectOf = [&](const char* name) { return built.Find(name)->GetTransform().Rect()->rect; };
    // rect = x, y of the lower left corner in the object's own space, width, height
    EXPECT_FLOAT_EQ(rectOf("Top").z, 1080);
    EXPECT_FLOAT_EQ(rectOf("Top").w, 200);
    // The first and third insets come off the width (10 + 30), the second and fourth off the
    // height (20 + 40), leaving 1040 by 1860.
    EXPECT_FLOAT_EQ(rectOf("Inset").z, 1080 - 40);
    EXPECT_FLOAT_EQ(rectOf("Inset").w, 1920 - 60);
    // The anchor also sets the pivot to the lower right corner, so the offset of (-20, 30) moves
    // the node inwards from that corner.
    const auto& corner = *built.Find("Corner")->GetTransform().Rect();
    EXPECT_EQ(corner.pivot, glm::vec2(1, 0));
    EXPECT_EQ(corner.anchoredPosition, glm::vec2(-20, 30));
}

}  // namespace
}  // namespace GameKit::Layout
