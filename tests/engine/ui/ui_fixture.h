/*
 * Runs a small scene frame by frame and feeds it synthetic touches, so UI tests can act like a
 * finger. Every gesture helper ends in Step, which sets the input and then runs one frame of 1/60
 * second. Input and the canvas render size are set through static calls, outside the fixture
 * object.
 */
#pragma once

#include "engine/platform/input.h"
#include "engine/scene/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"

#include <gtest/gtest.h>

namespace Engine {

/// A running scene with an event system and one canvas at the reference size (1 canvas unit = 1 pixel).
struct UiFixture : ::testing::Test {
    Runtime runtime;
    Scene* scene = nullptr;
    Canvas* canvas = nullptr;

    void SetUp() override {
        Canvas::SetRenderSize({1080, 1920});
        runtime.Scenes().Register("Main", [](Scene&) {});
        runtime.Scenes().LoadSceneAsync("Main");
        // The load is asynchronous, so frames must run before the active scene is asked for.
        Step();
        Step();
        scene = runtime.Scenes().ActiveScene();
        ASSERT_NE(scene, nullptr);
        scene->CreateObject("events").AddComponent<EventSystem>();
        canvas = &scene->CreateObject("canvas").AddComponent<Canvas>();
    }
    // Leaves no touch or key behind for the next test.
    void TearDown() override { Input::SetFrame({}); }

    GameObject& Ui(const std::string& name, GameObject* parent = nullptr) {
        GameObject& o = (parent ? *parent : canvas->GetGameObject()).CreateChild(name);
        o.GetTransform().EnsureRect();
        return o;
    }
    // The input must be set before the frame runs; without an argument the frame has no touches.
    void Step(Input::Frame frame = {}) {
        Input::SetFrame(std::move(frame));
        Input::EnterStep(0);
        runtime.RunFrame(1.0 / 60);
    }
    void Touch(glm::vec2 at, TouchPhase phase, int finger = 0) {
        Input::Frame f;
        f.touches.push_back({finger, at, {0, 0}, phase, 1});
        f.pointer = at;
        Step(std::move(f));
    }
    void Tap(glm::vec2 at) {
        Touch(at, TouchPhase::Began);
        Touch(at, TouchPhase::Ended);
    }
    /// A press at `from` and moves in `steps` frames to `to`, still held.
    void Hold(glm::vec2 from, glm::vec2 to, int steps = 6) {
        Touch(from, TouchPhase::Began);
        // The float cast avoids integer division: from 700 to 1000 in 5 steps, the first move
        // lands on 760.
        for (int i = 1; i <= steps; ++i) Touch(from + (to - from) * (float(i) / steps), TouchPhase::Moved);
    }
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 6) {
        Hold(from, to, steps);
        // Released where the last move ended, so the release itself adds no distance.
        Touch(to, TouchPhase::Ended);
    }
};

}  // namespace Engine
