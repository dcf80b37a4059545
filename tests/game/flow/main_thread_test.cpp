/*
 * Checks two independent pieces of the flow code: the queue that carries actions from other
 * threads to the main thread, and the arithmetic that turns a hardware score into a render size.
 * The queue test fills the queue from a worker, joins it, and only then runs frames, so each check
 * sees a known state. The tier tests are plain tables of input and expected output.
 */
#include "game/flow/main_thread.h"

#include "engine/scene/runtime.h"
#include "game/flow/resolution_tiers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

namespace Cadenzo {
namespace {

using ::testing::ElementsAre;

TEST(MainThreadTest, ActionsQueuedFromAnotherThreadRunOnTheMainThreadAtTheNextFrameInOrder) {
    Engine::Runtime runtime;
    runtime.Scenes().Register("Main", [](Engine::Scene&) {});
    runtime.Scenes().LoadSceneAsync("Main");
    runtime.RunFrame(1.0 / 60);
    MainThread::Initialize(runtime.Scenes());
    // A second Initialize must return the existing instance, the one found in the persistent
    // scene, rather than add another.
    EXPECT_EQ(&MainThread::Initialize(runtime.Scenes()), runtime.Scenes().Persistent().FindObjectOfType<MainThread>());
    runtime.RunFrame(1.0 / 60);

    const auto mainId = std::this_thread::get_id();
    std::vector<std::string> ran;
    bool onMain = true;
    std::thread worker([&] {
        MainThread::Do({});  // ignored
        MainThread::Do([&] {
            ran.push_back("first");
            onMain = onMain && std::this_thread::get_id() == mainId;
            // Queued while the queue is being drained, this lands behind "second" but still runs
            // in the same frame.
            MainThread::Do([&] { ran.push_back("queued by an action"); });
        });
        MainThread::Do([&] {
            ran.push_back("second");
            onMain = onMain && std::this_thread::get_id() == mainId;
        });
    });
    // No frame runs before the join, so nothing can have been drained yet. Two actions are
    // pending: the empty one was dropped, and the nested one is not queued until "first" runs.
    worker.join();
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(MainThread::Pending(), 2u);

    runtime.RunFrame(1.0 / 60);
    EXPECT_THAT(ran, ElementsAre("first", "second", "queued by an action"));
    EXPECT_TRUE(onMain);

    // A failing action ends the drain; the rest waits for the next frame.
    MainThread::Do([] { throw std::runtime_error("boom"); });
    MainThread::Do([&] { ran.push_back("after the failure"); });
    runtime.RunFrame(1.0 / 60);
    // The exception did not escape RunFrame, and the action behind the failing one has not run
    // yet.
    EXPECT_EQ(ran.size(), 3u);
    runtime.RunFrame(1.0 / 60);
    EXPECT_EQ(ran.back(), "after the failure");
    runtime.Shutdown();
}

TEST(ResolutionTiersTest, ScoresPickTheirTierAndSizesShrinkWithinTheirLimits) {
    struct Case {
        // Each limit belongs to the tier below it: 1.3 gives 0.9 while 1.31 gives 1.0, and 0.8
        // gives 0.6 while 0.81 gives 0.8.
        float score, scale;
    } tiers[] = {{1.31f, 1.0f}, {1.3f, 0.9f}, {1.0f, 0.8f}, {0.81f, 0.8f}, {0.8f, 0.6f}, {0.6f, 0.5f}, {0, 0.5f}};
    for (auto [score, scale] : tiers) EXPECT_EQ(ResolutionTiers::ScaleForScore(score), scale) << score;

    struct Size {
        glm::ivec2 screen;
        float scale;
        // Empty when the size should stay as it is, as for 640 x 1136, where raising the halved
        // width to 640 gives the original size back.
        std::optional<glm::ivec2> result;
    } sizes[] = {
        {{1080, 2400}, 0.6f, glm::ivec2(648, 1440)},
        {{1080, 2340}, 0.5f, glm::ivec2(640, 1387)},  // width raised to 640; far from the 1170 reference height
        {{1081, 2340}, 0.6f, glm::ivec2(649, 1404)},  // 1405 snaps to the reference height
        {{720, 1600}, 0.8f, glm::ivec2(640, 1422)},
        {{640, 1136}, 0.5f, std::nullopt},  // never raised
        {{1080, 1920}, 1.0f, std::nullopt},
    };
    for (auto& s : sizes) EXPECT_EQ(ResolutionTiers::ScaledSize(s.screen, s.scale), s.result) << s.screen.x;
}

}  // namespace
}  // namespace Cadenzo
