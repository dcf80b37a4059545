#include "engine/core/task.h"
#include "scheduler_loop.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Engine {
namespace {

Task<> FailAfter(int frames) {
    co_await Frames(frames);
    throw std::runtime_error("failed");
}
Task<> SucceedAfter(int frames) { co_await Frames(frames); }

// Both forms wait for every task before they report a failure: an early failure does not end them while another
// task still runs.
TEST(WhenAll, VariadicFormWaitsForEveryTaskWhenAnEarlierOneFails) {
    Testing::SchedulerLoop loop;
    auto step = [&] { loop.Step(); };
    Task<> slow = SucceedAfter(3);
    Task<> all = WhenAll(FailAfter(1), slow);
    Task<> vectorAll = WhenAll(std::vector<Task<>>{FailAfter(1), slow});
    step();
    step();
    EXPECT_FALSE(slow.IsCompleted());
    EXPECT_FALSE(vectorAll.IsCompleted());
    EXPECT_FALSE(all.IsCompleted());
    step();
    EXPECT_TRUE(vectorAll.IsFaulted());
    EXPECT_TRUE(all.IsFaulted());
}

}  // namespace
}  // namespace Engine
