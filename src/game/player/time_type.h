#pragma once

namespace Cadenzo {

/// Which score window: the day and the week in UTC and in local time, and all time. Saved as the number.
enum class TimeType : int { DailyUtc = 0, WeeklyUtc = 1, DailyLocalTime = 10, WeeklyLocalTime = 11, Lifetime = 20 };

}  // namespace Cadenzo
