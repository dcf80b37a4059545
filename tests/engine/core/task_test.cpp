/*
 * Drives coroutine tasks by hand: a test makes a scheduler current, starts tasks, passes frames
 * with Step and reads a trace, a counter or the task's state. A task runs up to its first wait
 * inside the call that starts it, so some effects show before any Step. Cancelling and setting a
 * result also act within the call itself. The loop is declared first in each test because its
 * constructor makes the scheduler current, and the waits need one.
 */
#include "engine/core/task.h"
#include "engine/core/log.h"
#include "scheduler_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine {
namespace {

// Ends its lifetime on demand while the object stays in memory, so a test can watch what becomes
// of the member coroutines bound to it.
class Owner : public Lifetime {
public:
    void Destroy() { Kill(); }

    Task<> CountFrames(int frames, int& counter) {
        for (int i = 0; i < frames; ++i) {
            co_await NextFrame();
            ++counter;
        }
    }
    Task<> DestroySelfThenWait(int& after) {
        Destroy();
        ++after;  // the running frame is not freed under us
        // The owner is already dead, so this wait never returns and the task ends as canceled.
        co_await NextFrame();
        ++after;  // never reached
    }
    Task<> CancelOwnToken(CancellationSource& source, std::string& trace) {
        trace += "a";
        source.Cancel();
        trace += "b";
        try {
            // The cancellation arrives as an exception inside the coroutine, which catches it and
            // returns normally; that is why the task counts as succeeded, not canceled.
            co_await Delay(1, source.Token());
        } catch (const OperationCanceled&) {
            trace += "c";
        }
    }
};

using Loop = Testing::SchedulerLoop;

Task<int> Value(int v) { co_return v; }
Task<int> AfterFrames(int frames, int v) {
    co_await Frames(frames);
    co_return v;
}
// Takes the task by value, so the coroutine frame keeps a handle to it during the wait. The mark
// is written only once the value is there, so the trace shows the order in which awaiters resume.
// The trace itself is held by reference and must outlive the task.
Task<> Trace(std::string& trace, Task<int> source, char mark) {
    int v = co_await source;
    trace += mark;
    trace += std::to_string(v);
}

TEST(Task, StartsEagerlyAndRunsToItsFirstWait) {
    Loop loop;
    std::string trace;
    // The string is a parameter, not a capture: parameters are kept in the coroutine frame,
    // captures in the lambda object, which a suspended frame may outlive.
    auto body = [](std::string& t) -> Task<> {
        t += "1";
        co_await NextFrame();
        t += "2";
    };
    auto task = body(trace);
    EXPECT_EQ(trace, "1");
    EXPECT_FALSE(task.IsCompleted());
    loop.Step();
    EXPECT_EQ(trace, "12");
    EXPECT_TRUE(task.IsSucceeded());
}

TEST(Task, AwaitingAFinishedTaskGoesOnAtOnceAndManyMayAwait) {
    Loop loop;
    std::string trace;
    Trace(trace, Value(7), 'a').Forget();
    EXPECT_EQ(trace, "a7");
    auto shared = AfterFrames(2, 5);
    Trace(trace, shared, 'b').Forget();
    Trace(trace, shared, 'c').Forget();
    loop.Step();
    EXPECT_EQ(trace, "a7");
    loop.Step();
    // Both awaiters of the one task resume in the step that finishes it, in the order they began
    // to wait.
    EXPECT_EQ(trace, "a7b5c5");
}

TEST(Task, NeverResumesIntoADestroyedOwner) {
    Loop loop;
    int counter = 0;
    auto owner = std::make_unique<Owner>();
    auto task = owner->CountFrames(10, counter);
    loop.Step();
    loop.Step();
    owner->Destroy();
    for (int i = 0; i < 5; ++i) loop.Step();
    // Two steps ran before Destroy; the five after it add nothing.
    EXPECT_EQ(counter, 2);
    EXPECT_TRUE(task.IsCanceled());
    owner.reset();
}

TEST(Task, AnAwaiterOfAnAbandonedTaskSeesCancellation) {
    Loop loop;
    int counter = 0;
    Owner owner;
    bool cancelled = false;
    auto waiter = [](Task<> inner, bool& c) -> Task<> {
        try {
            co_await inner;
        } catch (const OperationCanceled&) {
            c = true;
        }
    };
    waiter(owner.CountFrames(10, counter), cancelled).Forget();
    owner.Destroy();
    // No Step is needed: Destroy itself cancels the inner task and resumes its awaiter.
    EXPECT_TRUE(cancelled);
}

TEST(Task, MayDestroyItsOwnerFromInside) {
    Loop loop;
    int after = 0;
    Owner owner;
    auto task = owner.DestroySelfThenWait(after);
    EXPECT_EQ(after, 1);
    loop.Step();
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(task.IsCanceled());
}

TEST(Task, MayCancelItsOwnTokenFromInside) {
    Loop loop;
    Owner owner;
    CancellationSource source;
    std::string trace;
    auto task = owner.CancelOwnToken(source, trace);
    EXPECT_EQ(trace, "abc");  // a wait on a cancelled token ends at once
    EXPECT_TRUE(task.IsSucceeded());
}

TEST(Task, CancellingAbandonsTheWaitAtOnce) {
    Loop loop;
    CancellationSource source;
    std::string trace;
    auto body = [](CancellationToken token, std::string& t) -> Task<> {
        co_await Delay(10, token);
        t += "late";
    };
    auto task = body(source.Token(), trace);
    loop.Step();
    source.Cancel();
    EXPECT_TRUE(task.IsCanceled());
    for (int i = 0; i < 3; ++i) loop.Step();
    EXPECT_EQ(trace, "");
}

TEST(Task, OnlyNonCancellationFailuresOfDetachedTasksAreLogged) {
    Loop loop;
    std::vector<std::string> errors;
    auto previous = Log::SetSink([&](LogLevel level, std::string_view m) {
        if (level == LogLevel::Error) errors.emplace_back(m);
    });
    auto fails = []() -> Task<> {
        co_await NextFrame();
        throw std::runtime_error("boom");
    };
    auto cancels = []() -> Task<> {
        co_await NextFrame();
        throw OperationCanceled();
    };
    // Three tasks fail in the same step, but only the detached runtime_error may be logged. The
    // detached cancellation stays silent, and the third task still has a handle that can report
    // its failure.
    fails().Forget();
    cancels().Forget();
    auto awaited = fails();
    loop.Step();
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_THROW(awaited.Result(), std::runtime_error);
    // Dropping the last handle after the failure was read through Result must not log it.
    awaited = Task<>();
    EXPECT_EQ(errors.size(), 1u);
    // Restored before the ASSERT below, which leaves the test at once on failure and would
    // otherwise keep a sink that refers to a dead vector.
    Log::SetSink(std::move(previous));
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
}

TEST(Task, WaitsFollowTheirClocks) {
    Loop loop;
    std::vector<std::string> trace;
    auto delay = [](std::vector<std::string>& t) -> Task<> {
        co_await Delay(0.1);
        t.push_back("delay");
    };
    auto end = [](std::vector<std::string>& t) -> Task<> {
        co_await EndOfFrame();
        t.push_back("end");
    };
    bool flag = false;
    auto until = [](std::vector<std::string>& t, bool& f) -> Task<> {
        co_await Until([&f] { return f; });
        t.push_back("until");
    };
    delay(trace).Forget();
    until(trace, flag).Forget();
    // The step is taken apart so that the third task can start after the continuations ran but
    // before the step ends; its wait is then met within this same step.
    loop.scheduler.BeginStep(0.05, 0.05);
    loop.scheduler.RunContinuations();
    end(trace).Forget();
    loop.scheduler.RunEndOfStep();
    EXPECT_EQ(trace, (std::vector<std::string>{"end"}));
    flag = true;
    // Two steps of 0.05 make up the delay of 0.1. It was started before the Until task, so it
    // resumes first.
    loop.Step(0.05);
    EXPECT_EQ(trace, (std::vector<std::string>{"end", "delay", "until"}));
}

TEST(Task, WhenAnyGivesTheFirstAndWhenAllWaitsForEvery) {
    Loop loop;
    auto wait = [](int frames) -> Task<> { co_await Frames(frames); };
    auto any = WhenAny({wait(3), wait(1), wait(2)});
    auto all = WhenAll(std::vector<Task<>>{wait(3), wait(1)});
    loop.Step();
    ASSERT_TRUE(any.IsCompleted());
    // The result is the position of the winner, counted from 0: wait(1) is second in the list.
    EXPECT_EQ(any.Result(), 1);
    loop.Step();
    EXPECT_FALSE(all.IsCompleted());
    loop.Step();
    EXPECT_TRUE(all.IsSucceeded());
}

TEST(Task, AsyncKeepsTheCallableAndEndsWithItsOwner) {
    Loop loop;
    Owner owner;
    std::vector<int> seen;
    auto big = std::make_shared<std::vector<int>>(std::vector<int>{1, 2, 3});
    // The lambda is a temporary that dies with this statement while its coroutine still reads the
    // captures, so Async has to keep it alive. The reset below leaves that capture as the only
    // owner of the vector.
    Async(&owner, [big, &seen]() -> Task<> {
        for (int v : *big) {
            seen.push_back(v);
            co_await NextFrame();
        }
    }).Forget();
    big.reset();
    loop.Step();
    owner.Destroy();
    loop.Step();
    loop.Step();
    // The 1 is seen at the start and the 2 after the first step; Destroy comes before the 3.
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST(TaskSource, CompletesAwaitersLater) {
    Loop loop;
    TaskSource<int> source;
    std::string trace;
    Trace(trace, source.GetTask(), 'x').Forget();
    EXPECT_EQ(trace, "");
    EXPECT_TRUE(source.TrySetResult(4));
    // The first result stands: a second attempt returns false and changes nothing.
    EXPECT_FALSE(source.TrySetResult(5));
    EXPECT_EQ(trace, "x4");
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

TEST(Task, WithTokenGivesUpTheWaitButNotTheTask) {
    Loop loop;
    auto slow = AfterFrames(3, 9);
    CancellationSource source;
    std::string trace;
    auto waiter = [](Task<int> t, CancellationToken token, std::string& out) -> Task<> {
        try {
            out += std::to_string(co_await WithToken(t, token));
        } catch (const OperationCanceled&) {
            out += "cancelled";
        }
    };
    // The waiter gets its own handle, so the test can still follow the slow task after the wait is
    // given up.
    waiter(slow, source.Token(), trace).Forget();
    loop.Step();
    source.Cancel();
    EXPECT_EQ(trace, "cancelled");
    for (int i = 0; i < 3; ++i) loop.Step();
    EXPECT_TRUE(slow.IsSucceeded());
    std::string second;
    // The source is gone by the end of this statement; its token must then count as not cancelled
    // rather than end the wait.
    waiter(AfterFrames(1, 4), CancellationSource().Token(), second).Forget();
    loop.Step();
    EXPECT_EQ(second, "4");
}

}  // namespace
}  // namespace Engine
