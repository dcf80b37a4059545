/*
 * Reads the time from one replaceable source shared by the whole process, or from the system clock
 * when none is set. Freeze and both StartAt overloads only build a source and hand it to
 * SetSource, and Now converts what UtcNow returns.
 */
#include "engine/core/clock.h"

#include "engine/core/time_zone.h"

#include <chrono>
#include <memory>
#include <mutex>

namespace Engine {

namespace {
struct SourceSlot {
    std::mutex mutex;
    std::shared_ptr<const Clock::Source> source;
};
SourceSlot& Slot() {
    static SourceSlot slot;
    return slot;
}
}  // namespace

DateTime Clock::SystemUtcNow() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(since);
    return DateTime(DateTime::UnixEpochTicks + ticks.count(), DateTimeKind::Utc);
}

DateTime Clock::UtcNow() {
    std::shared_ptr<const Source> source;
    {
        auto& slot = Slot();
        const std::lock_guard lock(slot.mutex);
        // Only the pointer is copied under the lock. The source runs after it is released, so it
        // may call Clock itself, and a source replaced meanwhile lives until its call returns.
        source = slot.source;
    }
    return source ? (*source)().WithKind(DateTimeKind::Utc) : SystemUtcNow();
}

DateTime Clock::Now() { return TimeZone::Current()->ToLocal(UtcNow()); }

void Clock::SetSource(Source source) {
    auto& slot = Slot();
    const std::lock_guard lock(slot.mutex);
    slot.source = source ? std::make_shared<const Source>(std::move(source)) : nullptr;
}

void Clock::Freeze(DateTime utc) {
    SetSource([utc] { return utc; });
}

void Clock::StartAt(DateTime utc) {
    // The steady clock measures the advance, so adjusting the system time does not move this one.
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
