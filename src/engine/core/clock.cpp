#include "engine/core/clock.h"

#include "engine/core/time_zone.h"

#include <chrono>

namespace Engine {

namespace {
Clock::Source& SourceSlot() {
    static Clock::Source source;
    return source;
}
}  // namespace

DateTime Clock::SystemUtcNow() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(since);
    return DateTime(DateTime::UnixEpochTicks + ticks.count(), DateTimeKind::Utc);
}

DateTime Clock::UtcNow() {
    const auto& source = SourceSlot();
    return source ? source().WithKind(DateTimeKind::Utc) : SystemUtcNow();
}

DateTime Clock::Now() { return TimeZone::Current().ToLocal(UtcNow()); }

void Clock::SetSource(Source source) { SourceSlot() = std::move(source); }

void Clock::Freeze(DateTime utc) {
    SetSource([utc] { return utc; });
}

void Clock::StartAt(DateTime utc) {
    const auto start = std::chrono::steady_clock::now();
    StartAt(utc, [start] {
        const auto elapsed = std::chrono::steady_clock::now() - start;
        return TimeSpan(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count() / 100);
    });
}

void Clock::StartAt(DateTime utc, std::function<TimeSpan()> elapsed) {
    SetSource([utc, elapsed = std::move(elapsed)] { return utc + elapsed(); });
}

}  // namespace Engine
