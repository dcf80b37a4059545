/*
 * Runs the three services through one shared coroutine that logs, waits and reports, differing
 * only in the seconds and the result passed.
 */
#include "kit/samples/sample_services.h"

#include "engine/core/log.h"

#include <stdexcept>

namespace GameKit::Sample {

namespace {
// Bound to the service: it ends with it.
Engine::Task<bool> LogWaitAndReport(ServiceInitBase& service, double seconds, bool result) {
    Engine::Log::Info("Init : " + service.ServiceName());
    co_await Engine::Delay(seconds);
    co_return result;
}
// Being noreturn, it lets the float Progress methods end without a return value.
[[noreturn]] void NoProgress() { throw std::logic_error("Progress is not implemented"); }
}  // namespace

float Services1::Progress() const { NoProgress(); }
// resTest is copied when the job starts, so changing it during the 3 s wait does not alter the
// report.
Engine::Task<bool> Services1::InitAsync() { return LogWaitAndReport(*this, 3, resTest); }

float Services2::Progress() const { NoProgress(); }
Engine::Task<bool> Services2::InitAsync() { return LogWaitAndReport(*this, 5, true); }

float Services3::Progress() const { NoProgress(); }
Engine::Task<bool> Services3::InitAsync() { return LogWaitAndReport(*this, 5, true); }

}  // namespace GameKit::Sample
