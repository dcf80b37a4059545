/*
 * Carries coroutine tasks from suspension to completion, together with owners, cancellation and
 * the frame clock. A suspended task is known by its state and a wait number; the scheduler, other
 * tasks and cancellation tokens may each hold that pair, and the first to call Resume wins because
 * the number then changes. Completion runs the continuations, which resume awaiting tasks in turn.
 * An owner's death destroys its suspended frames and completes them as canceled. Within a step,
 * BeginStep must advance the clocks before RunContinuations and RunEndOfStep test them.
 */
#include "engine/core/task.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"

#include <algorithm>

namespace Engine {

// --- lifetimes --------------------------------------------------------------------------------------------------

void Lifetime::Kill() {
    // A dead object with tasks still listed goes through the loop again; only dead and empty means
    // there is nothing to do.
    if (!_life->alive && !_life->tasks) return;
    _life->alive = false;
    // Always take the head: destroying one frame may end or unlink others.
    while (Detail::TaskNode* node = _life->tasks) {
        Detail::TaskStateBase* state = node->self;
        if (state->running) {
            // A task of this object is running further up the stack. It is freed at its next wait.
            state->UnlinkOwner();
            continue;
        }
        state->DestroyFrame();
    }
}

namespace Detail {

namespace {
const Lifetime* g_pendingOwner = nullptr;
}

void SetPendingOwner(const Lifetime* owner) { g_pendingOwner = owner; }

// The pending owner is used up by the first task that binds, so tasks created after it do not
// inherit it.
void BindPending(TaskStateBase& state) {
    if (!g_pendingOwner) return;
    state.BindOwner(g_pendingOwner->Life());
    g_pendingOwner = nullptr;
}

// --- task states ------------------------------------------------------------------------------------------------

void TaskStateBase::BindOwner(const std::shared_ptr<LifeState>& life) {
    owner = life;
    node.nextInOwner = life->tasks;
    node.prevInOwner = nullptr;
    if (life->tasks) life->tasks->prevInOwner = &node;
    life->tasks = &node;
}

// Leaves owner set on purpose of later checks: Suspend still reads owner->alive after Kill has
// unlinked a running task. A second call changes nothing, since the links are null and the head is
// no longer this node.
void TaskStateBase::UnlinkOwner() {
    if (!owner) return;
    if (node.prevInOwner)
        node.prevInOwner->nextInOwner = node.nextInOwner;
    else if (owner->tasks == &node)
        owner->tasks = node.nextInOwner;
    if (node.nextInOwner) node.nextInOwner->prevInOwner = node.prevInOwner;
    node.prevInOwner = node.nextInOwner = nullptr;
}

// Returns false when the owner died while the task ran; the frame is then already destroyed and
// must not be touched.
bool TaskStateBase::Suspend() {
    running = false;
    if (owner && !owner->alive) {
        DestroyFrame();
        return false;
    }
    return true;
}

void TaskStateBase::Resume(std::uint32_t id, bool cancelled) {
    // If a delay and a token both hold wait number 5, the first Resume(5) moves waitId to 6 and
    // the second returns here.
    if (!frame || running || id != waitId) return;
    ++waitId;
    if (owner && !owner->alive) {
        DestroyFrame();
        return;
    }
    resumedByCancel = cancelled;
    running = true;
    // The coroutine may run to its end and drop the last outside reference, so the state holds
    // itself until resume returns.
    auto keep = shared_from_this();
    frame.resume();
}

void TaskStateBase::DestroyFrame() {
    if (!frame) return;
    auto keep = shared_from_this();
    auto h = frame;
    // Cleared before destroy, because destructors in the frame can lead back here; the new wait
    // number turns entries still queued elsewhere stale.
    frame = nullptr;
    ++waitId;
    running = false;
    h.destroy();  // the promise unlinks itself from its owner
    // Whoever awaits an unfinished task must still be woken, so it completes as canceled.
    if (!IsDone()) Complete(Status::Canceled, nullptr);
}

void TaskStateBase::Complete(Status finalStatus, std::exception_ptr failure) {
    if (IsDone()) return;
    status = finalStatus;
    error = std::move(failure);
    auto keep = shared_from_this();
    // The status is set and the list emptied before anything runs: a continuation added from now
    // on goes straight through AddContinuation's finished branch instead of growing the list being
    // walked.
    auto pending = std::move(continuations);
    continuations.clear();
    // With no continuation and no handle left, nobody can collect the error, so it is logged now.
    // While handles remain, ReleaseHandle decides when the last one goes.
    if (status == Status::Faulted && pending.empty() && handles == 0) ReportIfUnobserved();
    const bool cancelled = status == Status::Canceled;
    for (auto& c : pending) {
        if (c.callback)
            c.callback();
        else if (c.waiter)
            c.waiter->Resume(c.waitId, false);
        (void)cancelled;
    }
}

void TaskStateBase::AddContinuation(Continuation continuation) {
    if (IsDone()) {
        if (continuation.callback)
            continuation.callback();
        else if (continuation.waiter)
            continuation.waiter->Resume(continuation.waitId, false);
        return;
    }
    continuations.push_back(std::move(continuation));
}

void TaskStateBase::ReleaseHandle() {
    if (--handles == 0 && status == Status::Faulted && !observed) ReportIfUnobserved();
}

void TaskStateBase::ReportIfUnobserved() {
    if (observed || !error) return;
    // Set before logging, so the same failure is reported once at most.
    observed = true;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error("Unhandled exception in a task: {}", e.what());
    } catch (...) {
        Log::Error("Unhandled exception in a task");
    }
}

// --- cancellation ------------------------------------------------------------------------------------------------

void CancellationState::AddWaiter(std::shared_ptr<TaskStateBase> task, std::uint32_t waitId) {
    // From sixteen entries on, each add first drops waits that are already over, so a long-lived
    // token does not pile up one entry per past wait.
    if (waiters.size() >= 16) {
        std::erase_if(waiters, [](const Waiter& w) { return !w.task->frame || w.task->waitId != w.waitId; });
    }
    waiters.push_back({std::move(task), waitId});
}

// --- the scheduler's hooks ----------------------------------------------------------------------------------------

void Schedule(ScheduledWait wait) {
    Scheduler* scheduler = Scheduler::Current();
    if (!scheduler) throw std::logic_error("a task waits for the frame loop, but none is running");
    scheduler->Add(std::move(wait));
}

std::int64_t CurrentStep() { return Scheduler::Current() ? Scheduler::Current()->Step() : 0; }
double CurrentScaledTime() { return Scheduler::Current() ? Scheduler::Current()->ScaledTime() : 0; }
double CurrentRealTime() { return Scheduler::Current() ? Scheduler::Current()->RealTime() : 0; }

}  // namespace Detail

std::uint64_t CancellationToken::Register(std::function<void()> callback) const {
    if (!_state) return 0;
    // On a token already cancelled the callback runs before Register returns, and the id 0 is one
    // that Unregister ignores.
    if (_state->cancelled) {
        callback();
        return 0;
    }
    const auto id = _state->nextCallbackId++;
    _state->callbacks.emplace_back(id, std::move(callback));
    return id;
}

void CancellationToken::Unregister(std::uint64_t id) const {
    if (!_state || id == 0) return;
    std::erase_if(_state->callbacks, [id](const auto& c) { return c.first == id; });
}

void CancellationSource::Cancel() {
    if (_state->cancelled) return;
    // Set before anything is woken, so resumed tasks and callbacks see the cancellation. Waiters
    // are resumed first, then callbacks run in the order of registration.
    _state->cancelled = true;
    auto keep = _state;
    auto waiters = std::move(_state->waiters);
    _state->waiters.clear();
    for (auto& w : waiters) w.task->Resume(w.waitId, true);
    auto callbacks = std::move(_state->callbacks);
    _state->callbacks.clear();
    for (auto& [id, callback] : callbacks) callback();
}

CancellationSource CancellationSource::Linked(const CancellationToken& a, const CancellationToken& b) {
    CancellationSource linked;
    // The callbacks stay registered with a and b, so they hold the linked state weakly; otherwise
    // a long-lived parent would keep it alive. If a or b is already cancelled, Register cancels
    // the linked source at once.
    auto weak = std::weak_ptr<Detail::CancellationState>(linked._state);
    auto cancel = [weak] {
        if (auto state = weak.lock()) {
            CancellationSource source;
            source._state = state;
            source.Cancel();
        }
    };
    a.Register(cancel);
    b.Register(cancel);
    return linked;
}

// --- combinators -----------------------------------------------------------------------------------------------

Task<> Task<>::Completed() {
    TaskSource<> source;
    source.TrySetResult();
    return source.GetTask();
}

// Awaits the tasks in list order, and a failure does not cut the rest short. The exception kept is
// the first by position, not by time: if task 2 fails before task 0, task 0's is rethrown.
Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr first;
    for (auto& t : tasks) {
        try {
            co_await t;
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

namespace Detail {
struct AnyAwaiter : WaitBase {
    std::vector<Task<>>* tasks = nullptr;
    bool await_ready() const noexcept { return CancelledAlready(); }
    template <EnginePromise P>
    bool await_suspend(std::coroutine_handle<P> h) {
        if (!Begin(h.promise().State())) return true;
        // Every task gets the same wait number, so the first to complete resumes the waiter and
        // the later ones find the number stale.
        for (auto& t : *tasks) t.State()->AddContinuation({waiter, waitId, {}});
        return true;
    }
    void await_resume() const { End(); }
};
}  // namespace Detail

// Gives the index of a completed task, the lowest if several are complete, or -1 for an empty
// list. The vector is taken by value so that it lives in the coroutine frame, where the awaiter
// points to it.
Task<int> WhenAny(std::vector<Task<>> tasks, CancellationToken token) {
    for (std::size_t i = 0; i < tasks.size(); ++i)
        if (tasks[i].IsCompleted()) co_return static_cast<int>(i);
    if (tasks.empty()) co_return -1;
    Detail::AnyAwaiter a;
    a.token = std::move(token);
    a.tasks = &tasks;
    co_await a;
    for (std::size_t i = 0; i < tasks.size(); ++i)
        if (tasks[i].IsCompleted()) co_return static_cast<int>(i);
    co_return -1;
}

// --- scheduler -------------------------------------------------------------------------------------------------

namespace {
Scheduler* g_current = nullptr;
}

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
    // Done while this scheduler may still be current, since code run by dying frames can ask for
    // the current one.
    DropAll();
    if (g_current == this) g_current = _previous;
}

Scheduler* Scheduler::Current() { return g_current; }

void Scheduler::MakeCurrent() {
    if (g_current == this) return;
    _previous = g_current;
    g_current = this;
}

void Scheduler::Add(Detail::ScheduledWait wait) {
    if (wait.kind == Detail::ScheduledWait::Kind::EndOfStep)
        _endOfStep.push_back(std::move(wait));
    else
        _waits.push_back(std::move(wait));
}

void Scheduler::BeginStep(double scaled, double real) {
    ++_step;
    _scaledTime += scaled;
    _realTime += real;
}

bool Scheduler::IsDue(const Detail::ScheduledWait& w) const {
    using Kind = Detail::ScheduledWait::Kind;
    switch (w.kind) {
        case Kind::Frames:
            return _step >= w.frame;
        case Kind::ScaledTime:
            // The tolerance absorbs rounding in the summed clock: ten steps of 0.1 add up to
            // 0.9999999999999999, which must still satisfy a wait for 1.0.
            return _scaledTime >= w.time - 1e-9;
        case Kind::RealTime:
            return _realTime >= w.time - 1e-9;
        case Kind::Until:
            return (*w.predicate)();
        case Kind::EndOfStep:
            return true;
    }
    return true;
}

void Scheduler::RunContinuations() {
    // Waits added while these run belong to a later step.
    _spare.clear();
    std::swap(_waits, _spare);
    for (std::size_t i = 0; i < _spare.size(); ++i) {
        auto& w = _spare[i];
        // Tested before IsDue, so the predicate of a wait that is already over is not called.
        const bool stale = !w.waiter->frame || w.waiter->waitId != w.waitId;
        if (stale) continue;
        if (!IsDue(w)) {
            // Waits not yet due return to the live list, next to those that resumed tasks have
            // just added.
            _waits.push_back(std::move(w));
            continue;
        }
        auto waiter = std::move(w.waiter);
        waiter->Resume(w.waitId, false);
    }
    _spare.clear();
}

void Scheduler::RunEndOfStep() {
    _spareEnd.clear();
    std::swap(_endOfStep, _spareEnd);
    for (auto& w : _spareEnd) {
        // A wait may be meant for a later step: with _step at 5, an entry for frame 6 is put back.
        if (w.frame > _step) {
            _endOfStep.push_back(std::move(w));
            continue;
        }
        auto waiter = std::move(w.waiter);
        waiter->Resume(w.waitId, false);
    }
    _spareEnd.clear();
}

void Scheduler::DropAll() {
    // Moved out first, because destroying a frame completes its task and can wake others that add
    // new waits while these loops run.
    auto waits = std::move(_waits);
    auto ends = std::move(_endOfStep);
    _waits.clear();
    _endOfStep.clear();
    for (auto& w : waits) w.waiter->DestroyFrame();
    for (auto& w : ends) w.waiter->DestroyFrame();
}

}  // namespace Engine
