#pragma once

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "kit/startup/service_init_base.h"

#include <string>
#include <vector>

namespace GameKit {

/// Runs the start-up services below it: one frame apart in hierarchy order, side by side, each after the services
/// it waits for. It checks every 0.2 s whether all are DONE, watches a time-out, and reports through overridable
/// steps; Retry re-runs whatever is not DONE.
class ServicesHolder : public Engine::Component {
public:
    enum class LogLevel { Info = 1, Error = 3 };

    // --- scene data, set before the object is first activated ---
    /// Start a pass as soon as the object is created; off by default.
    void SetInitOnAwake(bool initOnAwake) { _initOnAwake = initOnAwake; }
    /// After a time-out, hold back the all-done step until a new pass starts; off by default.
    void SetTimeOutToSilentCallback(bool silent) { _timeOutToSilentCallback = silent; }
    /// Whole seconds after the start of a pass at which the time-out check runs; 30 by default.
    void SetTimeOut(int seconds) { _timeOut = seconds; }

    virtual void Init();
    void Retry();
    /// The pass routine.
    Engine::Task<> InitAsync(ServiceState flagSkip);

    const std::vector<ServiceInitBase*>& Services() const { return _services; }
    bool IsTimeOutTriggered() const { return _isTimeOutTriggered; }
    int TimeOut() const { return _timeOut; }
    bool IsTimeOutToSilentCallback() const { return _timeOutToSilentCallback; }

protected:
    void Awake() override;
    virtual void OnAllServicesInited();
    virtual void OnServiceDone(const std::string& serviceName);
    virtual void OnServiceError(const std::string& serviceName);
    virtual void OnServiceTimeOut();

    Stopwatch _stopwatchServices;

private:
    bool IsAllServiceInited() const;
    void OnCompletedServiceJob(bool result, const std::string& serviceName);
    Engine::Task<> HandleTimeOut(Engine::CancellationToken token);
    Engine::Task<> HandleServiceInitStatus(Engine::CancellationToken token);
    void OnAllServicesInitedCallbackInternal();
    void Cancel();
    void LogServicesStatus(const std::string& title, LogLevel level) const;
    void StartPass(ServiceState flagSkip);

    bool _initOnAwake = false;
    std::vector<ServiceInitBase*> _services;
    bool _timeOutToSilentCallback = false;
    int _timeOut = 30;
    bool _isTimeOutTriggered = false;
    Engine::CancellationSource _cts;
    bool _ctsActive = false;
    Engine::CancellationSource _timeOutRoutine, _statusRoutine, _passRoutine;
};

}  // namespace GameKit
