/*
 * Drives a UICountDown frame by frame at 60 frames a second and checks when its callbacks fire,
 * then checks the same count inside the ad break screen. Play starts a count and zeroes the clock,
 * Run advances both, and the callbacks stamp what they receive with that clock.
 */
#include "screens/session/ui_count_down.h"

#include "screens/screen_fixture.h"
#include "screens/session/ui_ad_break.h"

#include <cmath>
#include <vector>

namespace Cadenzo {
namespace {

struct CountDownFixture : Testing::ScreenFixture {
    UICountDown* widget = nullptr;
    std::vector<std::pair<double, int>> changes;  ///< seconds since the start, number
    // Stays negative until the finish callback runs, so a test can tell that it never did.
    double finishedAt = -1;
    double elapsed = 0;

    void SetUp() override {
        Start({{"UIAdBreak", &BuildUIAdBreak}});
        auto& object = runtime.Scenes().ActiveScene()->CreateObject("Widget");
        widget = &object.AddComponent<UICountDown>();
    }
    void Play(int count) {
        elapsed = 0;
        widget->SetCountDownAndPlay(
            count, [this](int n) { changes.emplace_back(elapsed, n); }, [this] { finishedAt = elapsed; });
    }
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) {
            // The clock moves after the frame, so a callback is stamped with the time at which its
            // frame began.
            Frames(1);
            elapsed += 1.0 / 60;
        }
    }
};

TEST_F(CountDownFixture, TwoSecondsCountOneAndZeroThenFinishAFrameLater) {
    Play(2);
    Run(3.5);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].second, 1);
    // About 0.8 s of waiting comes before the first full second: 0.8 + 1 = 1.8, then 2.8 for zero.
    EXPECT_NEAR(changes[0].first, 1.8, 0.05);
    EXPECT_EQ(changes[1].second, 0);
    EXPECT_NEAR(changes[1].first, 2.8, 0.05);
    EXPECT_NEAR(finishedAt, 2.8 + 1.0 / 60, 0.05);
}

TEST_F(CountDownFixture, ANewStartReplacesTheRunAndAPauseKeepsTheTimeLeft) {
    Play(5);
    // Stops short of the first change at about 1.8 s, so changes must still be empty at the end.
    Run(1.3);
    bool oldFinished = false;
    widget->SetCountDownAndPlay(2, {}, [&] { oldFinished = true; });
    Run(0.5);
    widget->PauseCountDown();
    const float left = widget->TimeLeft();
    Run(2);
    EXPECT_FLOAT_EQ(widget->TimeLeft(), left);
    widget->ResumeCountDown();
    Run(0.7);  // the wait comes again before the count goes on
    EXPECT_FLOAT_EQ(widget->TimeLeft(), left);
    Run(2.5);
    EXPECT_TRUE(oldFinished);
    EXPECT_TRUE(changes.empty());  // the first run's callbacks were replaced
    EXPECT_LT(finishedAt, 0);
}

TEST_F(CountDownFixture, TheAdBreakRunsItsActionOnceWhenTheCountEndsThenHides) {
    int ran = 0;
    router->PushView("UIAdBreak", {std::function<void()>([&] { ++ran; })});
    Frames(2);
    EXPECT_EQ(Text("UIAdBreak", "Card/CountDown/Number"), "2");
    Seconds(2.6);
    EXPECT_EQ(ran, 0);
    Seconds(0.4);
    EXPECT_EQ(ran, 1);
    Seconds(1);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(Showing("UIAdBreak"));
}

}  // namespace
}  // namespace Cadenzo
