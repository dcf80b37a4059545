#pragma once

#include "engine/core/scheduler.h"
#include "engine/scene/scene.h"

#include <vector>

namespace Engine {

/// A subsystem that takes part in the frame loop (input, triggers, audio, drawing).
class RuntimeSystem {
public:
    virtual ~RuntimeSystem() = default;
    /// May replace the measured length of the frame (the audio device steers it towards its sample count).
    virtual double AdjustFrameTime(double seconds) { return seconds; }
    /// Once per drawn frame, before the first step.
    virtual void BeginFrame() {}
    /// At the start of every step; `index` counts from 0 within the frame.
    virtual void BeginStep(int index, int count) {}
    /// The trigger phase of a step, before the updates.
    virtual void StepTriggers() {}
    /// After the late updates of a step.
    virtual void EndStep() {}
    /// Once per drawn frame, after the last step (drawing).
    virtual void EndFrame() {}
};

/// The frame loop. A drawn frame is cut into equal steps of at most 1/60 s; each step runs the triggers, the
/// starts and updates, the task continuations, the late updates and the end-of-step waits, then frees what was
/// destroyed and activates scenes whose loads are due. A slow frame therefore changes no outcome.
class Runtime final {
public:
    static constexpr double kMaxStep = 1.0 / 60.0;

    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime* Current();

    Scheduler& GetScheduler() { return _scheduler; }
    SceneManager& Scenes() { return _scenes; }

    void AddSystem(RuntimeSystem& system) { _systems.push_back(&system); }
    void RemoveSystem(RuntimeSystem& system) { std::erase(_systems, &system); }

    /// Runs one drawn frame that lasted `seconds` of real time. Returns the number of steps run.
    int RunFrame(double seconds);
    /// Tears every scene down and drops every waiting task.
    void Shutdown();

private:
    Scheduler _scheduler;
    SceneManager _scenes;
    std::vector<RuntimeSystem*> _systems;
    Runtime* _previous = nullptr;
    bool _shutDown = false;
};

}  // namespace Engine
