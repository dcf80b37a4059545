/*
 * Passes a released slot straight to the first waiter, so the free count stays unchanged and a
 * later caller cannot overtake the queue.
 */
#include "kit/web/async_gate.h"

namespace CoreKit::Webloader2 {

Engine::Task<> AsyncGate::WaitAsync() {
    if (_free > 0) {
        --_free;
        return Engine::Task<>::Completed();
    }
    _waiters.emplace_back();
    return _waiters.back().GetTask();
}

void AsyncGate::Release() {
    if (_waiters.empty()) {
        ++_free;
        return;
    }
    Engine::TaskSource<> next = std::move(_waiters.front());
    _waiters.pop_front();
    next.TrySetResult();
}

}  // namespace CoreKit::Webloader2
