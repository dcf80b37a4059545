#pragma once

#include "engine/core/task.h"

#include <cstdint>
#include <vector>

namespace Engine {

/// Resumes waiting tasks. The frame loop owns one and makes it current; each step of a frame advances the clocks
/// and then runs the continuations, and the end of the step runs the end-of-frame waits.
class Scheduler final {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    static Scheduler* Current();
    void MakeCurrent();

    /// Starts a step: `scaled` and `real` are the step's game and real durations in seconds.
    void BeginStep(double scaled, double real);
    /// Resumes the frame, delay and until waits that are due.
    void RunContinuations();
    /// Resumes the end-of-frame waits of this step.
    void RunEndOfStep();

    std::int64_t Step() const { return _step; }
    double ScaledTime() const { return _scaledTime; }
    double RealTime() const { return _realTime; }
    std::size_t PendingCount() const { return _waits.size() + _endOfStep.size(); }

    /// Abandons every wait (frames are freed where they wait). Used when the game shuts down.
    void DropAll();

private:
    friend void Detail::Schedule(Detail::ScheduledWait);
    void Add(Detail::ScheduledWait wait);
    bool IsDue(const Detail::ScheduledWait& wait) const;

    std::int64_t _step = 0;
    double _scaledTime = 0;
    double _realTime = 0;
    std::vector<Detail::ScheduledWait> _waits, _spare;
    std::vector<Detail::ScheduledWait> _endOfStep, _spareEnd;
    Scheduler* _previous = nullptr;
};

}  // namespace Engine
