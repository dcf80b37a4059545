/*
 * Starts the collected services one frame apart and watches them with two side routines, one
 * polling for completion and one for the time-out. A pass begins in StartPass, which replaces the
 * pass routine; InitAsync then cancels the old watchers, creates new sources and launches both
 * watchers before the first service. Results come back through a callback, and the base steps for
 * an error and for full completion both end the watchers through Cancel. `_services` is filled in
 * Awake, so a pass started earlier finds an empty list and takes the all-done path.
 */
#include "kit/startup/services_holder.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "kit/assets/dont_destroy_on_load_mono.h"

#include <fmt/format.h>

namespace GameKit {

namespace {
// Goes depth first, with an object's own components ahead of its children's, which fixes the start
// order. An inactive child is skipped together with everything below it.
void Collect(Engine::GameObject& object, std::vector<ServiceInitBase*>& out) {
    for (auto& c : object.Components())
        if (auto* s = dynamic_cast<ServiceInitBase*>(c.get())) out.push_back(s);
    for (auto& child : object.Children())
        if (child->ActiveSelf()) Collect(*child, out);
}
}  // namespace

void ServicesHolder::Awake() {
    GameKit::KeepAcrossScenes(GetGameObject());
    _services.clear();
    Collect(GetGameObject(), _services);
    // A service left without a name goes by its object's.
    for (auto* s : _services)
        if (s->ServiceName().empty()) s->SetServiceName(s->GetGameObject().Name());
    if (_initOnAwake) StartPass(ServiceState::RUNNING | ServiceState::DONE);
}

void ServicesHolder::StartPass(ServiceState flagSkip) {
    _passRoutine.Cancel();
    _passRoutine = Engine::CancellationSource();
    InitAsync(flagSkip).Forget();
}

void ServicesHolder::Init() { StartPass(ServiceState::RUNNING | ServiceState::DONE); }

// Init skips RUNNING and DONE (2 | 4 = 6), whereas this skips only DONE (4), so a service still
// RUNNING is started afresh along with those in ERROR or NOTYET.
void ServicesHolder::Retry() { StartPass(ServiceState::DONE); }

Engine::Task<> ServicesHolder::InitAsync(ServiceState flagSkip) {
    const Engine::CancellationToken pass = _passRoutine.Token();
    flagSkip = flagSkip | ServiceState::DONE;
    _isTimeOutTriggered = false;
    // Stops the previous pass's watchers while the members still hold their sources; the
    // assignments below replace those.
    Cancel();
    _cts = Engine::CancellationSource();
    _ctsActive = true;
    _timeOutRoutine = Engine::CancellationSource();
    _statusRoutine = Engine::CancellationSource();
    HandleServiceInitStatus(Engine::CancellationSource::Linked(_cts.Token(), _statusRoutine.Token()).Token()).Forget();
    HandleTimeOut(_timeOutRoutine.Token()).Forget();
    _stopwatchServices.Restart();
    if (_services.empty()) {
        OnAllServicesInitedCallbackInternal();
        co_return;
    }
    for (std::size_t i = 0; i < _services.size(); ++i) {
        ServiceInitBase* service = _services[i];
        if (HasFlag(flagSkip, service->ServiceState())) continue;
        // The handle lets a late result be dropped once the holder is gone.
        service->InitInternal([self = Engine::Handle<ServicesHolder>(this)](bool result, const std::string& name) {
            if (self) self->OnCompletedServiceJob(result, name);
        });
        // Waits on the pass token, not on `_cts`: an error stops the watchers, but the remaining
        // services are still started. A skipped service costs no frame.
        co_await Engine::NextFrame(pass);
    }
}

bool ServicesHolder::IsAllServiceInited() const {
    for (auto* s : _services)
        if (s->ServiceState() != ServiceState::DONE) return false;
    return true;
}

void ServicesHolder::OnCompletedServiceJob(bool result, const std::string& serviceName) {
    if (result)
        OnServiceDone(serviceName);
    else
        OnServiceError(serviceName);
}

Engine::Task<> ServicesHolder::HandleTimeOut(Engine::CancellationToken token) {
    co_await Engine::Delay(_timeOut, token);
    // A time-out is only flagged and logged here; the services and the status polling go on, so
    // completion can still be noticed later.
    if (!IsAllServiceInited()) OnServiceTimeOut();
}

Engine::Task<> ServicesHolder::HandleServiceInitStatus(Engine::CancellationToken token) {
    co_await Engine::EndOfFrame(token);
    // The loop ends only through its token, which the base OnAllServicesInited cancels. An
    // override that leaves the base out is called again about every 0.2 s.
    for (;;) {
        if (token.IsCancellationRequested()) co_return;
        co_await Engine::Delay(0.2, token);
        if (IsAllServiceInited()) OnAllServicesInitedCallbackInternal();
    }
}

void ServicesHolder::OnAllServicesInitedCallbackInternal() {
    if (_isTimeOutTriggered && _timeOutToSilentCallback) {
        Engine::Log::Warning(
            "ServicesHolder | All services inited but time out triggered, time out to silent callback");
        return;
    }
    OnAllServicesInited();
}

void ServicesHolder::OnAllServicesInited() {
    _stopwatchServices.Stop();
    LogServicesStatus("ServicesHolder | ALLDONE", LogLevel::Info);
    Cancel();
}

void ServicesHolder::OnServiceDone(const std::string& serviceName) {
    // Stays -1 when no service has the name; among duplicate names the first in order supplies the
    // time.
    float seconds = -1;
    for (auto* s : _services)
        if (s->ServiceName() == serviceName) {
            seconds = s->SelfTimeSpent();
            break;
        }
    Engine::Log::Info("ServicesHolder | DONE | {} => {}", serviceName, seconds);
}

void ServicesHolder::OnServiceError(const std::string& serviceName) {
    LogServicesStatus("ServicesHolder | ERROR | " + serviceName, LogLevel::Error);
    Cancel();
}

void ServicesHolder::OnServiceTimeOut() {
    _isTimeOutTriggered = true;
    LogServicesStatus("ServicesHolder | TIMEOUT", LogLevel::Error);
}

void ServicesHolder::Cancel() {
    _timeOutRoutine.Cancel();
    _statusRoutine.Cancel();
    if (_ctsActive) {
        _cts.Cancel();
        _ctsActive = false;
    }
}

void ServicesHolder::LogServicesStatus(const std::string& title, LogLevel level) const {
    std::string lines;
    for (std::size_t i = 0; i < _services.size(); ++i) {
        if (i) lines += '\n';
        lines += fmt::format("{} : {} => {}", _services[i]->ServiceName(), ToString(_services[i]->ServiceState()),
                             _services[i]->SelfTimeSpent());
    }
    const std::string message =
        fmt::format("{}\nTime Spent: {} sec\n{}\n", title,
                    static_cast<double>(_stopwatchServices.ElapsedMilliseconds()) / 1000.0, lines);
    if (level == LogLevel::Info)
        Engine::Log::Info(message);
    else
        Engine::Log::Error(message);
}

}  // namespace GameKit
