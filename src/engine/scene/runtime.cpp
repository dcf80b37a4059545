/*
 * Runs each drawn frame as a series of short equal steps, taking all scenes through one phase
 * before the next begins. The newest Runtime is the current one, and its destructor hands that
 * role back.
 */
#include "engine/scene/runtime.h"

#include "engine/scene/time.h"

#include <cmath>

namespace Engine {

namespace {
Runtime* g_current = nullptr;
}

Runtime::Runtime() : _previous(g_current) {
    g_current = this;
    _scheduler.MakeCurrent();
    _scenes.MakeCurrent();
    Time::Reset();
}

Runtime::~Runtime() {
    Shutdown();
    if (g_current == this) g_current = _previous;
}

Runtime* Runtime::Current() { return g_current; }

int Runtime::RunFrame(double seconds) {
    for (auto* s : _systems) seconds = s->AdjustFrameTime(seconds);
    if (!(seconds > 0)) seconds = 0;
    // Rounds up to the number of steps: 0.04 s is 2.4 maximum steps, so 3 run. The small
    // subtraction keeps rounding error from adding a step to an exact multiple, and a zero-length
    // frame still gets one.
    const int count = std::max(1, static_cast<int>(std::ceil(seconds / kMaxStep - 1e-9)));
    const double step = seconds / count;
    for (auto* s : _systems) s->BeginFrame();
    for (int i = 0; i < count; ++i) {
        Time::AdvanceStep(step);
        _scheduler.BeginStep(Time::DeltaTime(), step);
        for (auto* s : _systems) s->BeginStep(i, count);
        for (auto* s : _systems) s->StepTriggers();
        _scenes.ForEachScene([](Scene& scene) { scene.RunStarts(); });
        _scenes.ForEachScene([](Scene& scene) { scene.RunUpdates(); });
        _scheduler.RunContinuations();
        _scenes.ForEachScene([](Scene& scene) { scene.RunLateUpdates(); });
        _scheduler.RunEndOfStep();
        for (auto* s : _systems) s->EndStep();
        _scenes.ForEachScene([](Scene& scene) { scene.FlushDestroyed(); });
        _scenes.ProcessLoads();
    }
    Time::AdvanceDrawnFrame();
    for (auto* s : _systems) s->EndFrame();
    return count;
}

void Runtime::Shutdown() {
    if (_shutDown) return;
    _shutDown = true;
    // Scenes go first, so their last hooks run before waiting tasks are dropped.
    _scenes.DestroyAll();
    _scheduler.DropAll();
}

}  // namespace Engine
