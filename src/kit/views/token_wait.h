#pragma once

#include "engine/core/cancellation.h"
#include "engine/core/task.h"

namespace Toolkit::UIView {

/// Waits for `task`, or gives up with OperationCanceled as soon as `token` is cancelled (at once when it already
/// is); the task itself goes on. Rethrows the task's own failure or cancellation.
template <class T>
Engine::Task<T> AwaitUntilCancelled(Engine::Task<T> task, Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    if (token.CanBeCancelled() && !task.IsCompleted()) {
        struct Awaiter : Engine::Detail::StateAwaiter<Engine::Detail::TaskState<T>> {
            void await_resume() const { this->End(); }
        };
        Awaiter wait;
        wait.token = token;
        wait.awaited = task.State();
        co_await wait;
    }
    token.ThrowIfCancellationRequested();
    co_return co_await task;
}

}  // namespace Toolkit::UIView
