#pragma once

// Tasks are C++20 coroutines run by the frame loop.
//
// - A task starts eagerly and runs to its first real wait; awaiting a finished task goes on at once, and any number
//   of callers may await one task.
// - A coroutine whose first argument is a Lifetime (the `this` of a member coroutine of a component, a view, ...)
//   is bound to it: once that object is destroyed, the coroutine never resumes; its frame is freed where it waits.
//   Deactivating the object does not stop it.
// - A cancellation token abandons a wait: the task resumes at once and the wait throws OperationCanceled.
// - An exception other than OperationCanceled that ends a task nobody awaits is logged.
//
// Coroutine lambdas must not capture: their captures die with the lambda object. Pass state as parameters, or
// use Engine::Async(owner, callable), which keeps the callable inside the task.

#include "engine/core/block_pool.h"
#include "engine/core/cancellation.h"
#include "engine/core/life.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

namespace Detail {

/// A task's bookkeeping, shared by its coroutine frame, its Task handles and whoever waits for it.
struct TaskNode {
    TaskNode* prevInOwner = nullptr;
    TaskNode* nextInOwner = nullptr;
    class TaskStateBase* self = nullptr;
};

class TaskStateBase : public std::enable_shared_from_this<TaskStateBase> {
public:
    enum class Status { Running, Succeeded, Faulted, Canceled };

    TaskStateBase() { node.self = this; }
    virtual ~TaskStateBase() = default;

    Status status = Status::Running;
    std::exception_ptr error;
    bool IsDone() const { return status != Status::Running; }

    // --- the coroutine side (empty for a TaskSource) ---
    std::coroutine_handle<> frame;
    std::shared_ptr<LifeState> owner;
    TaskNode node;
    std::uint32_t waitId = 0;  ///< advanced at every resumption: stale wake-ups are ignored
    bool running = false;
    bool resumedByCancel = false;

    void BindOwner(const std::shared_ptr<LifeState>& life);
    void UnlinkOwner();

    /// Called by every wait as the coroutine suspends. False when the owner died meanwhile: the frame has then
    /// been destroyed and the wait must not register.
    bool Suspend();
    /// Wakes the coroutine if it still waits for `id`.
    void Resume(std::uint32_t id, bool cancelled);
    /// Frees a suspended frame and ends the task as cancelled.
    void DestroyFrame();

    // --- completion ---
    struct Continuation {
        std::shared_ptr<TaskStateBase> waiter;  ///< a task awaiting this one, or
        std::uint32_t waitId = 0;
        std::function<void()> callback;  ///< a plain callback
    };
    std::vector<Continuation, PoolAllocator<Continuation>> continuations;
    int handles = 0;
    bool observed = false;

    void Complete(Status finalStatus, std::exception_ptr failure);
    void AddContinuation(Continuation continuation);
    void Observe() { observed = true; }
    void ReleaseHandle();
    void ReportIfUnobserved();
};

template <class T>
class TaskState final : public TaskStateBase {
public:
    std::optional<T> value;
};
template <>
class TaskState<void> final : public TaskStateBase {};

/// Marks a finished state as seen and rethrows its failure or cancellation.
inline void RethrowState(TaskStateBase& state) {
    state.Observe();
    if (state.status == TaskStateBase::Status::Canceled) throw OperationCanceled();
    if (state.status == TaskStateBase::Status::Faulted) std::rethrow_exception(state.error);
}

template <class P>
concept EnginePromise = requires(P& p) {
    { p.State() } -> std::convertible_to<TaskStateBase&>;
};

template <class A>
const Lifetime* AsLifetime(const A& arg) {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_pointer_v<D> && std::is_base_of_v<Lifetime, std::remove_cv_t<std::remove_pointer_t<D>>>)
        return arg;
    else if constexpr (std::is_base_of_v<Lifetime, D>)
        return &arg;
    else
        return nullptr;
}

/// Base of every wait: takes care of the owner check and of the token.
struct WaitBase {
    CancellationToken token;
    std::shared_ptr<TaskStateBase> waiter;
    std::uint32_t waitId = 0;
    bool ready = false;

    bool Begin(TaskStateBase& state) {
        if (!state.Suspend()) return false;
        waiter = state.shared_from_this();
        waitId = state.waitId;
        if (token.CanBeCancelled()) token.State()->AddWaiter(waiter, waitId);
        return true;
    }
    bool CancelledAlready() const { return token.IsCancellationRequested(); }
    void End() const {
        if (waiter ? waiter->resumedByCancel : token.IsCancellationRequested()) throw OperationCanceled();
    }
};

}  // namespace Detail

namespace Detail {

/// Waits for another task's state to finish.
template <class S>
struct StateAwaiter : WaitBase {
    std::shared_ptr<S> awaited;
    bool await_ready() const noexcept { return !awaited || awaited->IsDone() || CancelledAlready(); }
    template <EnginePromise P>
    bool await_suspend(std::coroutine_handle<P> h) {
        if (!Begin(h.promise().State())) return true;
        awaited->AddContinuation({waiter, waitId, {}});
        return true;
    }
    /// Only waits; the caller reads the outcome.
    void await_resume() const noexcept {}
};

template <class T>
struct TaskAwaiter : StateAwaiter<TaskState<T>> {
    decltype(auto) await_resume() const {
        this->End();
        if (!this->awaited) throw OperationCanceled();
        RethrowState(*this->awaited);
        // A state that did not rethrow succeeded, and a task that succeeded holds its value.
        if constexpr (!std::is_void_v<T>)
            return (this->awaited->value.value());  // NOLINT(bugprone-unchecked-optional-access)
    }
};

}  // namespace Detail

template <class T = void>
class Task;

namespace Detail {

/// Engine::Async hands its owner to the one coroutine that the callable creates.
void BindPending(TaskStateBase& state);
void SetPendingOwner(const Lifetime* owner);

template <class T>
class PromiseBase {
public:
    template <class... A>
    explicit PromiseBase(const A&... args) : _state(MakePooled<TaskState<T>>()) {
        _state->running = true;
        (BindFirst(args), ...);
        if (!_state->owner) BindPending(*_state);
    }
    PromiseBase() : _state(MakePooled<TaskState<T>>()) {
        _state->running = true;
        BindPending(*_state);
    }
    // Frames come from the block pool: a coroutine started every few frames reuses the last one's memory.
    static void* operator new(std::size_t size) { return BlockPool::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { BlockPool::Free(frame, size); }
    ~PromiseBase() {
        // Reached when the frame is freed, either after the final suspension or where it waited.
        _state->UnlinkOwner();
        _state->frame = nullptr;
    }

    TaskState<T>& State() { return *_state; }
    Task<T> get_return_object();
    std::suspend_never initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
        struct Final {
            bool await_ready() noexcept { return false; }
            void await_suspend(std::coroutine_handle<> h) noexcept {
                // This awaiter lives in the frame: copy what is needed before freeing it.
                auto state = _state;
                auto status = _status;
                auto error = _error;
                state->frame = nullptr;
                state->running = false;
                h.destroy();
                state->Complete(status, std::move(error));
            }
            void await_resume() noexcept {}
            std::shared_ptr<TaskState<T>> _state;
            TaskStateBase::Status _status;
            std::exception_ptr _error;
        };
        return Final{_state,
                     _error ? _canceled ? TaskStateBase::Status::Canceled : TaskStateBase::Status::Faulted
                            : TaskStateBase::Status::Succeeded,
                     _canceled ? nullptr : _error};
    }
    void unhandled_exception() noexcept {
        _error = std::current_exception();
        try {
            std::rethrow_exception(_error);
        } catch (const OperationCanceled&) {
            _canceled = true;
        } catch (...) {
            _canceled = false;  // any other error is a fault, kept in _error for whoever awaits the task
        }
    }

protected:
    std::shared_ptr<TaskState<T>> _state;
    std::exception_ptr _error;
    bool _canceled = false;

private:
    template <class A>
    void BindFirst(const A& arg) {
        if (_state->owner) return;
        if (const Lifetime* life = AsLifetime(arg)) _state->BindOwner(life->Life());
    }
    friend struct PromiseBinding;
};

}  // namespace Detail

namespace Detail {

/// What every task handle shares: a counted hold on the task's state and the questions about how it ended.
template <class T>
class TaskHandle {
public:
    bool IsValid() const { return _state != nullptr; }
    bool IsCompleted() const { return _state && _state->IsDone(); }
    bool IsSucceeded() const { return _state && _state->status == TaskStateBase::Status::Succeeded; }
    bool IsFaulted() const { return _state && _state->status == TaskStateBase::Status::Faulted; }
    bool IsCanceled() const { return _state && _state->status == TaskStateBase::Status::Canceled; }

    /// Documents that nobody will await this task; its failures are then logged.
    void Forget() {
        TaskHandle dropped = std::move(*this);
        (void)dropped;
    }

    auto operator co_await() const noexcept {
        TaskAwaiter<T> a;
        a.awaited = _state;
        return a;
    }

    const std::shared_ptr<TaskState<T>>& State() const { return _state; }

protected:
    TaskHandle() = default;
    explicit TaskHandle(std::shared_ptr<TaskState<T>> state) : _state(std::move(state)) { Acquire(); }
    TaskHandle(const TaskHandle& other) : _state(other._state) { Acquire(); }
    TaskHandle(TaskHandle&& other) noexcept : _state(std::move(other._state)) {}
    TaskHandle& operator=(const TaskHandle& other) {
        if (this != &other) {
            TaskHandle copy(other);
            std::swap(_state, copy._state);
        }
        return *this;
    }
    TaskHandle& operator=(TaskHandle&& other) noexcept {
        TaskHandle moved(std::move(other));
        std::swap(_state, moved._state);
        return *this;
    }
    ~TaskHandle() {
        if (_state) _state->ReleaseHandle();
    }

    /// Throws when the task has not finished, and rethrows its failure when it has one.
    void Rethrow() const {
        if (!_state || !_state->IsDone()) throw std::logic_error("Task.Result read before the task finished");
        RethrowState(*_state);
    }

    std::shared_ptr<TaskState<T>> _state;

private:
    void Acquire() {
        if (_state) ++_state->handles;
    }
};

}  // namespace Detail

/// The result of a coroutine: a shared, awaitable view of its completion.
template <class T>
class Task final : public Detail::TaskHandle<T> {
public:
    struct promise_type : Detail::PromiseBase<T> {
        using Detail::PromiseBase<T>::PromiseBase;
        template <class V>
        void return_value(V&& v) {
            this->_state->value.emplace(std::forward<V>(v));
        }
    };

    Task() = default;
    explicit Task(std::shared_ptr<Detail::TaskState<T>> state) : Detail::TaskHandle<T>(std::move(state)) {}

    /// The value of a finished task; rethrows its failure.
    T& Result() const {
        this->Rethrow();
        return this->_state->value.value();  // NOLINT(bugprone-unchecked-optional-access): as in TaskAwaiter
    }
};

template <>
class Task<void> final : public Detail::TaskHandle<void> {
public:
    struct promise_type : Detail::PromiseBase<void> {
        using Detail::PromiseBase<void>::PromiseBase;
        void return_void() {}
    };

    Task() = default;
    explicit Task(std::shared_ptr<Detail::TaskState<void>> state) : Detail::TaskHandle<void>(std::move(state)) {}

    /// Rethrows the failure of a finished task.
    void Result() const { Rethrow(); }

    /// A task that has already succeeded.
    static Task Completed();
};

template <class T>
Task<T> Detail::PromiseBase<T>::get_return_object() {
    _state->frame = std::coroutine_handle<typename Task<T>::promise_type>::from_promise(
        static_cast<typename Task<T>::promise_type&>(*this));
    return Task<T>(_state);
}

/// A task completed by hand: the bridge from callbacks to awaiting code.
template <class T = void>
class TaskSource {
public:
    TaskSource() : _state(MakePooled<Detail::TaskState<T>>()) {}
    Task<T> GetTask() const { return Task<T>(_state); }
    bool IsDone() const { return _state->IsDone(); }

    template <class V = T>
        requires(!std::is_void_v<T>)
    bool TrySetResult(V&& value) {
        if (_state->IsDone()) return false;
        _state->value.emplace(std::forward<V>(value));
        _state->Complete(Detail::TaskStateBase::Status::Succeeded, nullptr);
        return true;
    }
    bool TrySetResult()
        requires std::is_void_v<T>
    {
        if (_state->IsDone()) return false;
        _state->Complete(Detail::TaskStateBase::Status::Succeeded, nullptr);
        return true;
    }
    bool TrySetCanceled() {
        if (_state->IsDone()) return false;
        _state->Complete(Detail::TaskStateBase::Status::Canceled, nullptr);
        return true;
    }
    bool TrySetException(std::exception_ptr error) {
        if (_state->IsDone()) return false;
        _state->Complete(Detail::TaskStateBase::Status::Faulted, std::move(error));
        return true;
    }

private:
    std::shared_ptr<Detail::TaskState<T>> _state;
};

// ---------------------------------------------------------------------------------------------------------------
// Waits. Each takes an optional token that abandons it.

namespace Detail {

/// What the frame loop's scheduler keeps for one wait.
struct ScheduledWait {
    enum class Kind { Frames, ScaledTime, RealTime, EndOfStep, Until };
    Kind kind;
    std::shared_ptr<TaskStateBase> waiter;
    std::uint32_t waitId;
    std::int64_t frame = 0;                            ///< step number to resume at (Frames)
    double time = 0;                                   ///< clock value to resume at (ScaledTime, RealTime)
    const std::function<bool()>* predicate = nullptr;  ///< lives in the waiting frame (Until)
};

void Schedule(ScheduledWait wait);
std::int64_t CurrentStep();
double CurrentScaledTime();
double CurrentRealTime();

struct ScheduledAwaiter : WaitBase {
    ScheduledWait wait{};
    bool await_ready() const noexcept { return ready || CancelledAlready(); }
    template <EnginePromise P>
    bool await_suspend(std::coroutine_handle<P> h) {
        if (!Begin(h.promise().State())) return true;
        wait.waiter = waiter;
        wait.waitId = waitId;
        Schedule(wait);
        return true;
    }
    void await_resume() const { End(); }
};

}  // namespace Detail

/// Resumes in the next step of the frame loop.
inline Detail::ScheduledAwaiter NextFrame(CancellationToken token = {}) {
    Detail::ScheduledAwaiter a;
    a.token = std::move(token);
    a.wait.kind = Detail::ScheduledWait::Kind::Frames;
    a.wait.frame = Detail::CurrentStep() + 1;
    return a;
}

/// Resumes `count` steps later (0 goes on at once).
inline Detail::ScheduledAwaiter Frames(int count, CancellationToken token = {}) {
    Detail::ScheduledAwaiter a = NextFrame(std::move(token));
    a.wait.frame = Detail::CurrentStep() + count;
    a.ready = count <= 0;
    return a;
}

/// Resumes at the end of the current step, after the late update.
inline Detail::ScheduledAwaiter EndOfFrame(CancellationToken token = {}) {
    Detail::ScheduledAwaiter a;
    a.token = std::move(token);
    a.wait.kind = Detail::ScheduledWait::Kind::EndOfStep;
    a.wait.frame = Detail::CurrentStep();
    return a;
}

/// Resumes once `seconds` of game time (scaled by the time scale) have passed.
inline Detail::ScheduledAwaiter Delay(double seconds, CancellationToken token = {}) {
    Detail::ScheduledAwaiter a;
    a.token = std::move(token);
    a.wait.kind = Detail::ScheduledWait::Kind::ScaledTime;
    a.wait.time = Detail::CurrentScaledTime() + seconds;
    return a;
}

/// Resumes once `seconds` of real time have passed, whatever the time scale.
inline Detail::ScheduledAwaiter DelayRealtime(double seconds, CancellationToken token = {}) {
    Detail::ScheduledAwaiter a;
    a.token = std::move(token);
    a.wait.kind = Detail::ScheduledWait::Kind::RealTime;
    a.wait.time = Detail::CurrentRealTime() + seconds;
    return a;
}

/// Resumes in the first step in which `predicate` holds; goes on at once when it already does.
class Until {
public:
    explicit Until(std::function<bool()> predicate, CancellationToken token = {})
        : _predicate(std::move(predicate)), _token(std::move(token)) {}
    bool await_ready() const { return _token.IsCancellationRequested() || _predicate(); }
    template <Detail::EnginePromise P>
    bool await_suspend(std::coroutine_handle<P> h) {
        _wait.token = _token;
        if (!_wait.Begin(h.promise().State())) return true;
        Detail::ScheduledWait w{};
        w.kind = Detail::ScheduledWait::Kind::Until;
        w.waiter = _wait.waiter;
        w.waitId = _wait.waitId;
        w.predicate = &_predicate;
        Detail::Schedule(std::move(w));
        return true;
    }
    void await_resume() const {
        if (!_wait.waiter) _token.ThrowIfCancellationRequested();
        _wait.End();
    }

private:
    std::function<bool()> _predicate;
    CancellationToken _token;
    Detail::WaitBase _wait;
};

/// Waits for `task`, or gives up with OperationCanceled when `token` is cancelled; the task itself goes on.
template <class T>
Task<T> WithToken(Task<T> task, CancellationToken token) {
    if (!token.CanBeCancelled()) co_return co_await task;
    Detail::StateAwaiter<Detail::TaskState<T>> a;
    a.token = token;
    a.awaited = task.State();
    if (!token.IsCancellationRequested()) co_await a;
    a.End();
    token.ThrowIfCancellationRequested();
    co_return co_await task;
}

/// Waits until every task has finished; rethrows the first failure in argument order.
Task<> WhenAll(std::vector<Task<>> tasks);
namespace Detail {
template <class T>
Task<> AsVoid(Task<T> task) {
    co_await task;
}
}  // namespace Detail
template <class... T>
Task<> WhenAll(Task<T>... tasks) {
    co_await WhenAll(std::vector<Task<>>{Detail::AsVoid(std::move(tasks))...});
}

/// Waits until the first of the tasks finishes and gives its index; the others go on.
Task<int> WhenAny(std::vector<Task<>> tasks, CancellationToken token = {});

/// Runs a callable (typically a lambda with captures) as a task that keeps the callable alive for as long as it
/// runs, bound to `owner` when one is given.
template <class F>
auto Async(const Lifetime* owner, F callable) -> decltype(callable()) {
    // `owner` binds this coroutine (first argument) and, through the pending owner, the callable's own one; the
    // callable lives in this frame, which outlives the inner one.
    Detail::SetPendingOwner(owner);
    auto inner = callable();
    Detail::SetPendingOwner(nullptr);
    co_return co_await inner;
}

}  // namespace Engine
