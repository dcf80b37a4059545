/*
 * Shows the loading screen over a screen that is one full-size button, then uses raycasts and
 * simulated time to check what the player would meet. One test asks which screen owns the graphic
 * under a point before and after the loading screen is shown. The other follows the bar through
 * two showings, from zero to where it comes to rest. The fixture pushes the button screen first,
 * because a touch can only be seen to change hands if something below was taking it.
 */
#include "screens/widgets/ui_loading.h"

#include "engine/core/random.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "game/style/widgets.h"
#include "screens/screen_fixture.h"

namespace Cadenzo {
namespace {

/// A screen that is one big button.
Toolkit::UIView::UIView* BuildUnder(Engine::GameObject& root) {
    return &GameKit::Layout::Screen<Toolkit::UIView::UIView>("Under")
                .Child(Style::PillButton("Play", "PLAY", Style::Accent::Cyan, 1080, 1920))
                .BuildViewInto<Toolkit::UIView::UIView>(root);
}

bool Inside(const Engine::Graphic* graphic, const Toolkit::UIView::UIView& view) {
    // The hit graphic may lie deep inside a view, so the walk climbs the parents until it meets
    // the view's own object. A raycast that hits nothing gives null, which skips the loop and
    // returns false.
    for (const Engine::GameObject* o = graphic ? &graphic->GetGameObject() : nullptr; o; o = o->Parent())
        if (o == &view.GetGameObject()) return true;
    return false;
}

struct LoadingFixture : Testing::ScreenFixture {
    void SetUp() override {
        // A fixed seed repeats the same random draws on each run, so the two bar targets compared
        // below do not differ or match by chance.
        Engine::Random::SetSeed(7);
        Start({{"UILoading", &BuildLoading}, {"Under", &BuildUnder}});
        router->PushView("Under");
        Frames(1);
    }
    Loading& Screen() { return ViewOf<Loading>("UILoading"); }
};

TEST_F(LoadingFixture, ItTakesTouchesFromTheMomentItIsPushed) {
    const glm::vec2 middle(540, 960);
    // An assertion that stops the test: if the button were not hit here, the next raycast would
    // not show that touches moved to the loading screen.
    ASSERT_TRUE(Inside(Engine::EventSystem::Raycast(middle), ViewOf<Toolkit::UIView::UIView>("Under")));
    router->ShowLoading();  // no frame has run since
    EXPECT_TRUE(Inside(Engine::EventSystem::Raycast(middle), Screen()));
    for (const glm::vec2 corner : {glm::vec2(2, 2), glm::vec2(1078, 1918)})
        EXPECT_TRUE(Inside(Engine::EventSystem::Raycast(corner), Screen()));
}

TEST_F(LoadingFixture, TheBarStopsShortOfItsTargetAndEveryShowStartsAgainFromZero) {
    std::vector<float> ends;
    for (int show = 0; show < 2; ++show) {
        router->ShowLoading();
        EXPECT_EQ(Screen().FillAmount(), 0);
        Seconds(1);
        const float early = Screen().FillAmount();
        EXPECT_GT(early, 0);
        Seconds(20);
        const float end = Screen().FillAmount();
        EXPECT_GT(end, early);
        // The cubic of a value that ends at the target t stops at (1 - (1 - t)^3) t, below 0.9 for any t.
        EXPECT_GE(end, (1 - 0.25f * 0.25f * 0.25f) * 0.75f - 1e-4f);
        // Targets from 0.75 to 0.9 fit both bounds: 0.75 rests at 0.984375 * 0.75, about 0.738,
        // and 0.9 rests at 0.999 * 0.9 = 0.8991.
        EXPECT_LT(end, 0.9f);
        Seconds(20);
        // Exact equality after 20 more seconds: the bar has come to rest and no longer creeps.
        EXPECT_EQ(Screen().FillAmount(), end);
        ends.push_back(end);
        router->HideLoading();
        Frames(2);
        EXPECT_FALSE(Showing("UILoading"));
    }
    EXPECT_NE(ends[0], ends[1]);  // a new target each time
}

}  // namespace
}  // namespace Cadenzo
