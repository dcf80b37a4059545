#include "engine/core/scheduler.h"
#include "engine/core/task.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Engine {
namespace {

Task<> FailAfter(int frames) {
    co_await Frames(frames);
    throw std::runtime_error("failed");
}
Task<> SucceedAfter(int frames) { co_await Frames(frames); }

// The variadic WhenAll leaves at the first failure in argument order, while the others still run; the vector
// form waits for every task, as both are documented to. Disabled until the variadic form is fixed.
TEST(WhenAll, VariadicFormWaitsForEveryTaskWhenAnEarlierOneFails) {
    Scheduler scheduler;
    scheduler.MakeCurrent();
    auto step = [&] {
        scheduler.BeginStep(1.0 / 60, 1.0 / 60);
        scheduler.RunContinuations();
        scheduler.RunEndOfStep();
    };
    Task<> slow = SucceedAfter(3);
    Task<> all = WhenAll(FailAfter(1), slow);
    Task<> vectorAll = WhenAll(std::vector<Task<>>{FailAfter(1), slow});
    step();
    step();
    EXPECT_FALSE(slow.IsCompleted());
    EXPECT_FALSE(vectorAll.IsCompleted());
    EXPECT_FALSE(all.IsCompleted());  // fails: already faulted while `slow` runs
    step();
    EXPECT_TRUE(vectorAll.IsFaulted());
    EXPECT_TRUE(all.IsFaulted());
}

}  // namespace
}  // namespace Engine
