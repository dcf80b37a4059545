#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Engine {
namespace {

struct Listener : Lifetime {
    std::string* trace;
    char mark;
    Event<int>* event = nullptr;
    Listener(std::string& t, char m) : trace(&t), mark(m) {}
    void On(int v) { *trace += std::string(1, mark) + std::to_string(v); }
    void RemoveSelf(int v) {
        On(v);
        event->Remove(this, &Listener::RemoveSelf);
    }
    void Die() { Kill(); }
};

TEST(Event, CallsInOrderOverASnapshot) {
    Event<int> event;
    std::string trace;
    Listener a(trace, 'a'), b(trace, 'b'), c(trace, 'c');
    event.Add(&a, &Listener::On);
    event.Add([&](int v) {
        trace += "+";
        event.Add(&c, &Listener::On);     // first heard by the next raise
        event.Remove(&b, &Listener::On);  // still hears this raise
    });
    event.Add(&b, &Listener::On);
    event.Invoke(1);
    EXPECT_EQ(trace, "a1+b1");
    trace.clear();
    event.Invoke(2);
    EXPECT_EQ(trace, "a2+c2");
}

TEST(Event, RemovesByIdentityAndOnce) {
    Event<int> event;
    std::string trace;
    Listener a(trace, 'a');
    a.event = &event;
    event.AddOnce(&a, &Listener::On);
    event.AddOnce(&a, &Listener::On);
    event.Add(&a, &Listener::RemoveSelf);
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(trace, "a1a1a2");
    event.Remove(&a, &Listener::On);
    EXPECT_TRUE(event.IsEmpty());
}

TEST(Event, DropsHandlersWhoseOwnerDied) {
    Event<int> event;
    std::string trace;
    Listener a(trace, 'a'), b(trace, 'b');
    event.Add(&a, &Listener::On);
    event.Add([&](int) { trace += "x"; }, &b);
    a.Die();
    b.Die();
    event.Invoke(3);
    EXPECT_EQ(trace, "");
    EXPECT_EQ(event.Count(), 0u);
}

// A handler may destroy an object whose handler is later in the same raise (a view closed by a button that shares
// its event): the destroyed one is skipped, not called through a dangling pointer.
TEST(Event, AListenerDestroyedDuringARaiseIsNotCalled) {
    Event<int> event;
    std::string trace;
    auto later = std::make_unique<Listener>(trace, 'b');
    event.Add([&](int) {
        trace += "x";
        later.reset();
    });
    event.Add(later.get(), &Listener::On);
    event.Invoke(1);
    EXPECT_EQ(trace, "x");
    EXPECT_EQ(event.Count(), 1u);
}

TEST(Event, ReentrantRaise) {
    Event<int> event;
    std::string trace;
    event.Add([&](int v) {
        trace += std::to_string(v);
        if (v < 3) event.Invoke(v + 1);
    });
    event.Invoke(1);
    EXPECT_EQ(trace, "123");
}

// Methods are called through the key that identifies them: the object must come back as the class that
// subscribed, also when the method's class sits at an offset inside it, and virtual methods still dispatch.
TEST(Event, CallsMethodsOfBasesAtAnOffsetAndVirtualOnes) {
    struct Padding {
        long long pad[3] = {};
    };
    struct Counter {
        int heard = 0;
        void Hear(int v) { heard += v; }
        virtual void Shout(int v) { heard -= v; }
        virtual ~Counter() = default;
    };
    struct Loud final : Padding, Counter {
        void Shout(int v) override { heard += 100 * v; }
    };
    Event<int> event;
    Loud loud;
    event.Add(&loud, &Counter::Hear);
    event.Add(&loud, &Counter::Shout);
    event.Invoke(2);
    EXPECT_EQ(loud.heard, 202);
    event.Remove(&loud, &Counter::Hear);
    event.Invoke(1);
    EXPECT_EQ(loud.heard, 302);
}

}  // namespace
}  // namespace Engine
