/*
 * Runs two pool samples with the same class names from different namespaces through one shared
 * scenario, and checks a small set helper. The scenario feeds simulated touches frame by frame,
 * and judges the samples by the lines they log and by their pool's count.
 */
#include "kit/pools/hash_set_util.h"
#include "kit/samples/pools/item_spawn_samples.h"

#include "engine/platform/input.h"
#include "engine/scene/runtime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

struct ItemSpawnSampleTest : ::testing::Test {
    Engine::Runtime runtime;
    std::vector<std::string> lines;
    Engine::Log::Sink previous;

    void SetUp() override {
        previous = Engine::Log::SetSink([this](Engine::LogLevel, std::string_view m) { lines.emplace_back(m); });
        runtime.Scenes().Register("S", [](Engine::Scene&) {});
        runtime.Scenes().LoadSceneAsync("S");
        Frame(false);
        Frame(false);
    }
    // Shutdown comes before the sink is restored, so lines logged during it still reach this
    // fixture. The sink captures the fixture and must be gone before the fixture is.
    void TearDown() override {
        Engine::Input::SetFrame({});
        runtime.Shutdown();
        Engine::Log::SetSink(std::move(previous));
    }
    // Input has to be set before RunFrame, because the frame reads it. Every call replaces the
    // whole input, so a touch lasts for one frame unless it is passed again.
    void Frame(bool pressed, double seconds = 1.0 / 60) {
        Engine::Input::Frame frame;
        if (pressed) frame.touches.push_back(Engine::Touch{});
        Engine::Input::SetFrame(std::move(frame));
        Engine::Input::EnterStep(0);
        runtime.RunFrame(seconds);
    }
    int Count(const std::string& line) const { return int(std::count(lines.begin(), lines.end(), line)); }

    template <class Sample, class Elm>
    Sample& MakeSpawner() {
        auto& sample = runtime.Scenes().ActiveScene()->CreateObject("Spawner").AddComponent<Sample>();
        // The prefab is a function that makes a new element under the parent it is given.
        sample.cubePrefab = [](Engine::GameObject& parent) -> Elm& {
            return parent.CreateChild("Cube").AddComponent<Elm>();
        };
        return sample;
    }
    template <class Sample, class Elm>
    void SpawnsWhilePressedAndItemsComeBackAfterFiveSeconds() {
        Sample& sample = MakeSpawner<Sample, Elm>();
        Frame(false);  // Start: the pool is made and warmed
        // ASSERT leaves only this helper, not the test that called it.
        ASSERT_NE(sample.GetPool(), nullptr);
        EXPECT_EQ(sample.GetPool()->Pool().Count(), 10);
        // Each pressed frame spawns one item, and warming up the pool logs no such line, so the
        // total is exactly 2.
        Frame(true);
        Frame(true);
        EXPECT_EQ(Count("Item Provided"), 2);
        const int returnedBefore = Count("Item OnItemReturned");
        // 305 frames of 1/60 s are about 5.08 s, enough for the second item too, which was spawned
        // one frame after the first.
        for (int i = 0; i < 5 * 60 + 5; ++i) Frame(false);
        EXPECT_EQ(Count("Item OnItemReturned") - returnedBefore, 2);
        sample.ReturnAll();
        sample.Dispose();
    }
};

TEST_F(ItemSpawnSampleTest, TheGamesPoolSample) {
    using namespace Orvak::Kit::GamePool::Sample;
    SpawnsWhilePressedAndItemsComeBackAfterFiveSeconds<ItemSpawnSample, ItemSpawnElm>();
    EXPECT_EQ(Count("Dispose Pool"), 0);
}

TEST_F(ItemSpawnSampleTest, TheOlderPoolSampleDisposesItsPool) {
    using namespace GameKit::GPool::Sample;
    // The local using directive decides which pair of classes is meant. Unlike the other sample,
    // this one logs the disposal of its pool, once.
    SpawnsWhilePressedAndItemsComeBackAfterFiveSeconds<ItemSpawnSample, ItemSpawnElm>();
    EXPECT_EQ(Count("Dispose Pool"), 1);
}

TEST(HashSetUtil, GetFirstGivesWhatIterationYieldsFirstOrNone) {
    // A std::set iterates in sorted order, so the first element is 1 although 3 was listed first.
    const std::set<int> some{3, 1, 2}, none;
    ASSERT_NE(Orvak::Kit::GamePool::HashSetUtil::GetFirst(some), nullptr);
    EXPECT_EQ(*Orvak::Kit::GamePool::HashSetUtil::GetFirst(some), 1);
    EXPECT_EQ(Orvak::Kit::GamePool::HashSetUtil::GetFirst(none), nullptr);
}

}  // namespace
