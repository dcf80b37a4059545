/*
 * Follows input from raw events to what game code reads. PointerCollector gathers events and Build
 * turns them into one sample; PlatformEvents brings such samples into a Runtime, where a probe
 * component records what its updates see. KeyboardFingers adds touches made from keys to a sample,
 * and AppEvents is checked for its pause and quit notices. Collector and fingers keep state
 * between calls, so the order of calls within a test matters.
 */
#include "engine/platform/input.h"
#include "engine/platform/app_events.h"
#include "engine/platform/keyboard_fingers.h"
#include "engine/platform/platform_events.h"
#include "engine/platform/pointer_collector.h"
#include "engine/scene/runtime.h"

#include <gtest/gtest.h>

#include <vector>

namespace Engine {
namespace {

// The pointer refers into the given span and lasts no longer than its storage; null means the
// finger is absent.
const Touch* Find(std::span<const Touch> touches, int id) {
    for (const Touch& t : touches)
        if (t.fingerId == id) return &t;
    return nullptr;
}

// Records what each step of the frame loop saw.
class StepProbe final : public Component {
public:
    struct Seen {
        int touches;
        TouchPhase phase;
        glm::vec2 delta;
        glm::vec2 scroll;
        std::string typed;
        bool enterDown, enterHeld;
    };
    std::vector<Seen> seen;

protected:
    void Update() override {
        const Touch* t = Find(Input::Touches(), 0);
        // Without finger 0 the record holds Canceled and a delta of -1, values that the checks
        // below never expect.
        seen.push_back({Input::TouchCount(), t ? t->phase : TouchPhase::Canceled, t ? t->deltaPosition : glm::vec2(-1),
                        Input::ScrollDelta(), Input::TypedText(), Input::GetKeyDown(Key::Enter),
                        Input::GetKey(Key::Enter)});
    }
};

TEST(Input, TheFramesSampleIsAppliedInItsFirstStepOnly) {
    Runtime runtime;
    PlatformEvents events(false);
    runtime.AddSystem(events);
    // The persistent scene spares the test from loading one.
    GameObject& o = runtime.Scenes().Persistent().CreateObject("probe");
    auto& probe = o.AddComponent<StepProbe>();
    PointerCollector& c = events.Collector();
    c.SetWindowSize({100, 200});
    c.FingerDown(0, {10, 20});
    // Uses up the Began phase, so the move below shows as Moved in the next frame.
    runtime.RunFrame(1.0 / 60);
    c.FingerMove(0, {15, 20});
    c.Wheel({0, 2});
    c.Text("é");
    c.KeyEvent(Key::Enter, true);
    probe.seen.clear();
    // 3/60 s is run as three steps of one frame, so the events queued above belong to a single
    // sample.
    ASSERT_EQ(runtime.RunFrame(3.0 / 60), 3);
    ASSERT_EQ(probe.seen.size(), 3u);
    EXPECT_EQ(probe.seen[0].phase, TouchPhase::Moved);
    EXPECT_EQ(probe.seen[0].delta, glm::vec2(5, 0));
    EXPECT_EQ(probe.seen[0].scroll, glm::vec2(0, 2));
    EXPECT_EQ(probe.seen[0].typed, "é");
    EXPECT_TRUE(probe.seen[0].enterDown);
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(probe.seen[i].phase, TouchPhase::Stationary);
        EXPECT_EQ(probe.seen[i].delta, glm::vec2(0));
        EXPECT_EQ(probe.seen[i].scroll, glm::vec2(0));
        EXPECT_EQ(probe.seen[i].typed, "");
        EXPECT_FALSE(probe.seen[i].enterDown);
        EXPECT_TRUE(probe.seen[i].enterHeld);  // held keys stay held
    }
    // A lifted finger is gone after the step that saw it end.
    c.FingerUp(0, {15, 20});
    probe.seen.clear();
    runtime.RunFrame(2.0 / 60);
    EXPECT_EQ(probe.seen[0].phase, TouchPhase::Ended);
    EXPECT_EQ(probe.seen[1].touches, 0);
}

TEST(Input, MouseIsFingerZeroWithYFlippedAndOneSamplePerFrame) {
    PointerCollector c;
    c.SetWindowSize({540, 960});
    c.FingerDown(0, {100, 60});
    c.FingerMove(0, {110, 50});
    // Down and move before the same Build merge into one Began at the latest place: y = 960 - 50 =
    // 910.
    auto f = c.Build();
    ASSERT_EQ(f.touches.size(), 1u);
    EXPECT_EQ(f.touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(f.touches[0].position, glm::vec2(110, 910));  // bottom-left origin

    f = c.Build();
    EXPECT_EQ(f.touches[0].phase, TouchPhase::Stationary);
    c.FingerMove(0, {120, 40});
    c.FingerMove(0, {130, 30});
    f = c.Build();
    EXPECT_EQ(f.touches[0].phase, TouchPhase::Moved);
    // From (110, 50) to (130, 30) is 20 to the right and, with y flipped, 20 up.
    EXPECT_EQ(f.touches[0].deltaPosition, glm::vec2(20, 20));  // both moves in one sample

    // A tap inside one frame: Began now, Ended in the next frame, then nothing.
    c.FingerUp(0, {130, 30});
    // Each Build consumes what was gathered and moves the phases on, so these checks cannot be
    // reordered or repeated.
    EXPECT_EQ(c.Build().touches[0].phase, TouchPhase::Ended);
    c.FingerDown(0, {5, 5});
    c.FingerUp(0, {5, 5});
    EXPECT_EQ(c.Build().touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(c.Build().touches[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(c.Build().touches.empty());

    // The graphics layer's mapping replaces the default.
    c.SetPixelMapping([](glm::vec2 p) { return p * 2.0f; });
    c.FingerDown(c.FreeFingerId(), {3, 4});
    EXPECT_EQ(c.Build().touches[0].position, glm::vec2(6, 8));
}

// One hand's keys with the finger they drive. homeX is where that finger lands, the middle of its
// half: 100 or 300 in a field 400 wide.
struct KeyboardCase {
    const char* name;
    Key side, flick;
    int finger;
    float homeX;
};

TEST(Input, KeyboardFingersSlideInTheirHalfAndFlickUp) {
    const glm::vec4 field{0, 0, 400, 1000};
    for (const KeyboardCase& k : {KeyboardCase{"left", Key::D, Key::W, KeyboardFingers::kLeftFinger, 100},
                                  KeyboardCase{"right", Key::Right, Key::Up, KeyboardFingers::kRightFinger, 300}}) {
        SCOPED_TRACE(k.name);
        KeyboardFingers fingers;
        fingers.SetPlayField(field);
        fingers.SetSpeed(100);
        // flickDown is the press itself and flickHeld the key's state. Every call passes 0.5 s, so
        // at speed 100 a held side key slides the finger by 50.
        auto frame = [&](bool side, bool flickDown, bool flickHeld) {
            Input::Frame f;
            f.keys[static_cast<int>(k.side)] = side;
            f.keys[static_cast<int>(k.flick)] = flickHeld;
            f.keysDown[static_cast<int>(k.flick)] = flickDown;
            fingers.Apply(f, 0.5f);
            return f;
        };
        EXPECT_TRUE(frame(false, false, false).touches.empty());
        auto f = frame(true, false, false);
        ASSERT_EQ(f.touches.size(), 1u);
        EXPECT_EQ(f.touches[0].fingerId, k.finger);
        EXPECT_EQ(f.touches[0].phase, TouchPhase::Began);
        EXPECT_EQ(f.touches[0].position, glm::vec2(k.homeX, 200));
        f = frame(true, false, false);
        EXPECT_EQ(f.touches[0].phase, TouchPhase::Moved);
        EXPECT_EQ(f.touches[0].deltaPosition, glm::vec2(50, 0));
        // The finger is already 50 from home; ten more slides would add 500, but it stops at 100
        // from home, which is 200 or 400. Once there it reports Stationary although the key is
        // still held.
        for (int i = 0; i < 10; ++i) f = frame(true, false, false);
        EXPECT_EQ(f.touches[0].position.x, k.homeX + 100);  // held at the edge of its half
        EXPECT_EQ(f.touches[0].phase, TouchPhase::Stationary);
        // The side key is released in the same frame, yet the finger stays down for the flick and
        // ends one frame later.
        f = frame(false, true, true);
        EXPECT_EQ(f.touches[0].deltaPosition, glm::vec2(0, 80));  // the flick
        f = frame(false, false, false);
        EXPECT_EQ(f.touches[0].phase, TouchPhase::Ended);
        EXPECT_TRUE(frame(false, false, false).touches.empty());
        // A flick with the finger up puts it down first and flicks in the next frame.
        EXPECT_EQ(frame(false, true, true).touches[0].phase, TouchPhase::Began);
        // The key is now held but not newly pressed, so the flick has to be remembered from the
        // frame before.
        EXPECT_EQ(frame(false, false, true).touches[0].deltaPosition, glm::vec2(0, 80));
    }
}

// Typing into a field uses the same keys: "d" must not put a finger down (it would tap whatever lies behind the
// field), and a finger already down is lifted.
TEST(Input, KeyboardFingersStayUpWhileTextIsTyped) {
    KeyboardFingers fingers;
    fingers.SetPlayField({0, 0, 400, 1000});
    // Builds a fresh sample with one key both held and just pressed; what lasts between calls is
    // the state inside fingers.
    auto frame = [&](Key key) {
        Input::Frame f;
        f.keys[static_cast<int>(key)] = true;
        f.keysDown[static_cast<int>(key)] = true;
        fingers.Apply(f, 0.1f);
        return f;
    };
    ASSERT_EQ(frame(Key::Right).touches.size(), 1u);
    // Text input mode belongs to Input and not to this object, so it must be stopped again or it
    // would reach later tests.
    Input::StartTextInput();
    auto f = frame(Key::D);
    // The single touch is the right finger being lifted; the D key that caused the frame adds none
    // for the left.
    ASSERT_EQ(f.touches.size(), 1u);
    EXPECT_EQ(f.touches[0].fingerId, KeyboardFingers::kRightFinger);
    EXPECT_EQ(f.touches[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(frame(Key::W).touches.empty());
    EXPECT_TRUE(frame(Key::Left).touches.empty());
    Input::StopTextInput();
    EXPECT_EQ(frame(Key::D).touches.at(0).phase, TouchPhase::Began);
}

TEST(AppEvents, QuitSendsThePauseNoticeFirstAndOnlyOnce) {
    // Pause and quit state is static, so a notice already sent earlier could suppress the ones
    // expected here.
    AppEvents::Reset();
    std::vector<std::string> heard;
    auto a = AppEvents::OnPause.Add([&](bool paused) { heard.push_back(paused ? "pause" : "resume"); });
    auto b = AppEvents::OnQuitRequested.Add([&] { heard.push_back("quit"); });
    AppEvents::SetPaused(true);
    // Setting the same state again sends nothing.
    AppEvents::SetPaused(true);
    AppEvents::SetPaused(false);
    // The app is running again at this point, so quitting sends a new pause notice before its own.
    // The second request is silent.
    AppEvents::RequestQuit();
    AppEvents::RequestQuit();
    EXPECT_EQ(heard, (std::vector<std::string>{"pause", "resume", "pause", "quit"}));
    // The handlers hold a reference to the local list and must be removed before it goes out of
    // scope.
    AppEvents::OnPause.Remove(a);
    AppEvents::OnQuitRequested.Remove(b);
    AppEvents::Reset();
}

}  // namespace
}  // namespace Engine
