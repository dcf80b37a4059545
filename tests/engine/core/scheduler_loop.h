#pragma once

#include "engine/core/scheduler.h"

namespace Engine::Testing {

/// A scheduler made current, stepped as the frame loop steps it: the step begins, waiting work runs, then what
/// waits for the step's end.
struct SchedulerLoop {
    Scheduler scheduler;
    SchedulerLoop() { scheduler.MakeCurrent(); }
    void Step(double dt = 1.0 / 60) {
        scheduler.BeginStep(dt, dt);
        scheduler.RunContinuations();
        scheduler.RunEndOfStep();
    }
};

}  // namespace Engine::Testing
