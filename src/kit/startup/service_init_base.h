#pragma once

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "kit/startup/service_state.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace GameKit {

/// A stopwatch on the real clock.
class Stopwatch final {
public:
    void Restart() {
        _start = std::chrono::steady_clock::now();
        _running = true;
        _elapsed = {};
    }
    void Stop() {
        if (!_running) return;
        _elapsed = std::chrono::steady_clock::now() - _start;
        _running = false;
    }
    long long ElapsedMilliseconds() const {
        auto d = _running ? std::chrono::steady_clock::now() - _start : _elapsed;
        return std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
    }

private:
    std::chrono::steady_clock::time_point _start;
    std::chrono::steady_clock::duration _elapsed{};
    bool _running = false;
};

/// One piece of start-up work: a component that performs one asynchronous job and reports success. A runner
/// (ServicesHolder) starts it once the services it waits for are DONE.
class ServiceInitBase : public Engine::Component {
public:
    using Callback = std::function<void(bool result, const std::string& serviceName)>;

    GameKit::ServiceState ServiceState() const { return _serviceState; }
    const std::string& ServiceName() const { return _serviceName; }
    /// The service's own progress; nothing in the kit reads it.
    virtual float Progress() const = 0;

    /// Seconds of the job alone, and of the dependency wait plus the job (whole milliseconds / 1000).
    float SelfTimeSpent() const { return static_cast<float>(_stopWatchSelf.ElapsedMilliseconds()) / 1000.f; }
    float TotalTimeSpent() const { return static_cast<float>(_stopWatchTotal.ElapsedMilliseconds()) / 1000.f; }

    void SetServiceName(std::string name) { _serviceName = std::move(name); }
    void SetWaitForServices(const std::vector<ServiceInitBase*>& services);

    /// The frame-stepped start routine: waits for the dependencies, runs the job and reports.
    Engine::Task<> IEInit(Callback callback);
    /// Stops this service's running start routine, if any, and starts it afresh.
    void InitInternal(Callback callback);

protected:
    /// The job; true for success. Called with no arguments and no cancellation.
    virtual Engine::Task<bool> InitAsync() = 0;

private:
    Engine::Task<> WaitForDependencies(Engine::CancellationToken token);

    std::string _serviceName;
    std::vector<Engine::Handle<ServiceInitBase>> _waitForServices;
    Engine::CancellationSource _startRoutine;
    Engine::CancellationSource _dependencyWait;
    Stopwatch _stopWatchSelf, _stopWatchTotal;
    GameKit::ServiceState _serviceState = GameKit::ServiceState::NOTYET;
};

}  // namespace GameKit
