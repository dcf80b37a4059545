#pragma once

#include "engine/core/block_pool.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

namespace Detail {
class TaskStateBase;

struct CancellationState {
    struct Waiter {
        std::shared_ptr<TaskStateBase> task;
        std::uint32_t waitId;
    };
    bool cancelled = false;
    std::vector<Waiter, PoolAllocator<Waiter>> waiters;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
    std::uint64_t nextCallbackId = 1;

    void AddWaiter(std::shared_ptr<TaskStateBase> task, std::uint32_t waitId);
};
}  // namespace Detail

/// Raised inside a task whose wait was abandoned through a cancellation token, or whose awaited task was cancelled.
/// A detached task that ends with it is not logged.
class OperationCanceled final : public std::exception {
public:
    const char* what() const noexcept override { return "the operation was cancelled"; }
};

/// The reading side of a cancellation source. A default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    bool IsCancellationRequested() const { return _state && _state->cancelled; }
    bool CanBeCancelled() const { return _state != nullptr; }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw OperationCanceled();
    }

    /// Runs `callback` when the source is cancelled (at once when it already is). Returns an id for Unregister.
    std::uint64_t Register(std::function<void()> callback) const;
    void Unregister(std::uint64_t id) const;

    const std::shared_ptr<Detail::CancellationState>& State() const { return _state; }

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<Detail::CancellationState> state) : _state(std::move(state)) {}
    std::shared_ptr<Detail::CancellationState> _state;
};

/// Cancelling ends every wait registered with its token at once: the waiting task resumes and sees
/// OperationCanceled. A running task is never freed by it.
class CancellationSource {
public:
    CancellationSource() : _state(MakePooled<Detail::CancellationState>()) {}
    CancellationToken Token() const { return CancellationToken(_state); }
    bool IsCancellationRequested() const { return _state->cancelled; }
    void Cancel();

    /// A source that is cancelled when any of the given tokens is.
    static CancellationSource Linked(const CancellationToken& a, const CancellationToken& b);

private:
    std::shared_ptr<Detail::CancellationState> _state;
};

}  // namespace Engine
