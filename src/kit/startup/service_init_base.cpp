/*
 * Takes one service from NOTYET through RUNNING to DONE or ERROR. InitInternal replaces any
 * earlier start routine with a fresh IEInit, which polls the dependencies, starts the subclass's
 * InitAsync, checks each frame whether it has completed and then invokes the callback. Cancelling
 * the start token ends the waiting; the job itself receives no token.
 */
#include "kit/startup/service_init_base.h"

#include "engine/core/log.h"

namespace GameKit {

std::string_view ToString(ServiceState state) {
    switch (state) {
        case ServiceState::NOTYET:
            return "NOTYET";
        case ServiceState::RUNNING:
            return "RUNNING";
        case ServiceState::DONE:
            return "DONE";
        case ServiceState::ERROR:
            return "ERROR";
    }
    return "NOTYET";
}

void ServiceInitBase::SetWaitForServices(const std::vector<ServiceInitBase*>& services) {
    _waitForServices.clear();
    for (auto* s : services) _waitForServices.emplace_back(s);
}

Engine::Task<> ServiceInitBase::WaitForDependencies(Engine::CancellationToken token) {
    if (_waitForServices.empty()) co_return;
    for (;;) {
        bool all = true;
        // A dependency in ERROR, or one whose handle has gone empty, counts as not ready, so the
        // wait goes on.
        for (auto& s : _waitForServices)
            if (!s || s->ServiceState() != GameKit::ServiceState::DONE) all = false;
        if (all) co_return;
        co_await Engine::Delay(0.1, token);
    }
}

Engine::Task<> ServiceInitBase::IEInit(Callback callback) {
    const Engine::CancellationToken token = _startRoutine.Token();
    _serviceState = GameKit::ServiceState::RUNNING;
    _stopWatchTotal.Restart();
    _dependencyWait.Cancel();
    _dependencyWait = Engine::CancellationSource();
    co_await WaitForDependencies(Engine::CancellationSource::Linked(token, _dependencyWait.Token()).Token());
    _stopWatchSelf.Restart();
    Engine::Task<bool> job = InitAsync();
    while (!job.IsCompleted()) co_await Engine::NextFrame(token);
    _stopWatchSelf.Stop();
    _stopWatchTotal.Stop();
    bool result = false;
    try {
        result = job.Result();
    } catch (const std::exception& e) {
        // The service stays RUNNING and reports nothing; only the runner's time-out notices it.
        Engine::Log::Error("Unhandled exception in the start routine of {}: {}", _serviceName, e.what());
        co_return;
    }
    // The state is set first, so the callback already sees DONE or ERROR through ServiceState().
    _serviceState = result ? GameKit::ServiceState::DONE : GameKit::ServiceState::ERROR;
    if (callback) callback(result, _serviceName);
}

void ServiceInitBase::InitInternal(Callback callback) {
    // IEInit takes its token from `_startRoutine`, so the cancelled source has to be replaced
    // before the new routine starts.
    _startRoutine.Cancel();
    _startRoutine = Engine::CancellationSource();
    IEInit(std::move(callback)).Forget();
}

}  // namespace GameKit
