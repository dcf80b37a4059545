#include "game/analytics/analytic_btn_ad_show.h"
#include "engine/scene/time.h"
#include "engine/ui/ui_fixture.h"

#include <cmath>

namespace Cadenzo {
namespace {

// The screen is 1080 x 1920 pixels and the canvas maps one unit to one pixel; a button is 200 x 100 around its
// anchored position, measured from the screen's centre.
struct AdButtonFixture : Engine::UiFixture {
    Engine::GameObject* object = nullptr;
    AnalyticBtnAdShow* tracker = nullptr;

    void SetUp() override {
        UiFixture::SetUp();
        object = &Ui("button");
        Engine::RectOf(*object).sizeDelta = {200, 100};
        tracker = &object->AddComponent<AnalyticBtnAdShow>();
        Step();
        Step();
    }
    void TearDown() override {
        Engine::Time::SetTimeScale(1);
        UiFixture::TearDown();
    }
    /// Places the button so that `shown` of its width lies inside the right edge of the screen.
    void ShowShare(float shown) {
        Engine::RectOf(*object).anchoredPosition = {540 + 100 - 200 * shown, 0};
        canvas->UpdateLayout();
    }
    void Seconds(double s) {
        for (int i = 0; i < int(std::lround(s * 60)); ++i) Step();
    }
};

TEST_F(AdButtonFixture, TheRatioIsTheShareOfTheBoundingBoxOnScreen) {
    struct Case {
        glm::vec2 position, size;
        float ratio;
    };
    const Case cases[] = {
        {{0, 0}, {200, 100}, 1},        // in the middle
        {{540, 0}, {200, 100}, 0.5f},   // half over the right edge
        {{0, -960}, {200, 100}, 0.5f},  // half under the bottom
        {{640, 0}, {200, 100}, 0},      // just touching the right edge from outside
        {{2000, 0}, {200, 100}, 0},     // far off
        {{0, 0}, {0, 100}, 0},          // no area
        {{0, 0}, {2000, 100}, 0.54f},   // wider than the screen
    };
    for (const Case& c : cases) {
        Engine::RectOf(*object).anchoredPosition = c.position;
        Engine::RectOf(*object).sizeDelta = c.size;
        canvas->UpdateLayout();
        EXPECT_NEAR(tracker->GetVisibleRatio(), c.ratio, 1e-4f) << c.position.x << "," << c.position.y;
    }
}

TEST_F(AdButtonFixture, OnlyAnUnbrokenRunOfTwoRealSecondsCountsAndOnlyOncePerEnable) {
    ShowShare(0.8f);
    Seconds(1.9);
    EXPECT_FALSE(tracker->IsTracked());
    ShowShare(0.7f);
    Step();
    EXPECT_EQ(tracker->VisibleSeconds(), 0);
    ShowShare(0.8f);
    Seconds(1.9);
    EXPECT_FALSE(tracker->IsTracked());
    // A paused game still counts: the run is on real time.
    Engine::Time::SetTimeScale(0);
    Seconds(0.2);
    EXPECT_TRUE(tracker->IsTracked());

    // Switching measuring off and on restarts the count but does not allow a second show.
    tracker->EnableTrack(false);
    tracker->EnableTrack(true);
    Seconds(2.5);
    EXPECT_TRUE(tracker->IsTracked());
    EXPECT_EQ(tracker->VisibleSeconds(), 0);

    // Disabling and enabling measures again.
    object->SetActive(false);
    EXPECT_FALSE(tracker->IsTracked());
    object->SetActive(true);
    Seconds(1.5);
    EXPECT_FALSE(tracker->IsTracked());
    EXPECT_GT(tracker->VisibleSeconds(), 1.4f);
    Seconds(0.6);
    EXPECT_TRUE(tracker->IsTracked());
}

TEST_F(AdButtonFixture, MeasuringSwitchedOffNeverReachesTheShow) {
    tracker->EnableTrack(false);
    Seconds(3);
    EXPECT_FALSE(tracker->IsTracked());
    EXPECT_EQ(tracker->VisibleSeconds(), 0);
}

}  // namespace
}  // namespace Cadenzo
