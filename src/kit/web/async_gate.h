#pragma once

#include "engine/core/task.h"

#include <deque>

namespace CoreKit::Webloader2 {

/// A counting semaphore awaited by tasks: at most `slots` holders at a time, the others wait in arrival order.
/// Main thread only.
class AsyncGate final {
public:
    explicit AsyncGate(int slots) : _free(slots) {}

    /// Finishes once a slot is held; at once when one is free.
    Engine::Task<> WaitAsync();
    /// Gives the slot to the longest waiter, or frees it.
    void Release();

    int FreeSlots() const { return _free; }
    int Waiting() const { return int(_waiters.size()); }

private:
    int _free;
    std::deque<Engine::TaskSource<>> _waiters;
};

}  // namespace CoreKit::Webloader2
