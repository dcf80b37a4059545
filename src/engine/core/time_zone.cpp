/*
 * Converts between UTC and local time, with the offset coming from a constant, the operating
 * system or a TZif file. A database name becomes a path, the file's bytes are decoded and checked
 * in one pass, and the zone object is built only after that, so its lookups can index without
 * checks. Instants within the transition table are found by binary search; those from its last
 * entry on go to the footer rule when there is one. The way back from local time is shared and
 * rests on UtcOffset alone. A mutex guards the process-wide current zone.
 */
#include "engine/core/time_zone.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <sstream>
#include <vector>

namespace Engine {

namespace {

constexpr std::int64_t TicksPerSecond = TimeSpan::TicksPerSecond;

// Rounds down where plain division rounds toward zero, so instants before 1970 land in the right
// second or day: -1 / 86400 is 0, but FloorDiv(-1, 86400) is -1.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }
std::int64_t UnixSeconds(DateTime t) { return FloorDiv(t.Ticks() - DateTime::UnixEpochTicks, TicksPerSecond); }

std::string OffsetName(TimeSpan offset) {
    if (offset.Ticks() == 0) return "UTC";
    // Whole minutes only, any seconds are dropped. The sign is printed apart from the digits, so
    // -30 minutes gives "UTC-00:30" and -90 gives "UTC-01:30".
    const std::int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
    const std::int64_t m = minutes < 0 ? -minutes : minutes;
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "UTC%c%02d:%02d", minutes < 0 ? '-' : '+', int(m / 60), int(m % 60));
    return buffer;
}

class FixedTimeZone final : public TimeZone {
public:
    explicit FixedTimeZone(TimeSpan offset) : _offset(offset) {}
    TimeSpan UtcOffset(DateTime) const override { return _offset; }
    std::string Name() const override { return OffsetName(_offset); }

private:
    TimeSpan _offset;
};

class SystemTimeZone final : public TimeZone {
public:
    // POSIX does not require localtime_r to read TZ itself, so it is loaded here, once per zone
    // object.
    SystemTimeZone() { tzset(); }
    TimeSpan UtcOffset(DateTime utc) const override {
        const std::time_t seconds = std::time_t(UnixSeconds(utc));
        std::tm parts{};
        // localtime_r fails when the year does not fit its result; the offset is then zero.
        if (!localtime_r(&seconds, &parts)) return TimeSpan();
        return TimeSpan(std::int64_t(parts.tm_gmtoff) * TicksPerSecond);
    }
    std::string Name() const override { return "local"; }
};

// The rule a TZif footer gives for the times after its table, as in the TZ variable: "CET-1CEST,M3.5.0,M10.5.0/3".
struct PosixRule {
    // One yearly switching date. The form decides which fields count: day for the two Julian
    // forms; month 1..12, week 1..5 and weekday 0..6 (0 is Sunday) for the other.
    struct Day {
        enum class Form { Julian1, Julian0, MonthWeekDay } form = Form::MonthWeekDay;
        int day = 0;  // Jn: 1..365 without Feb 29; n: 0..365
        int month = 0, week = 0, weekday = 0;
        std::int64_t time = 7200;  // seconds of local time after midnight
    };
    std::int64_t standard = 0;  // seconds east of UTC
    std::int64_t daylight = 0;
    bool hasDaylight = false;
    // Meaningful only with hasDaylight. The time in start is read on the standard clock, the one
    // in end on the daylight clock.
    Day start, end;

    // Days from 1970-01-01 to the date that the rule names in the given year.
    static std::int64_t DayNumber(const Day& d, int year) {
        const std::int64_t first = DateTime::DaysFromCivil(year, 1, 1);
        const bool leap = DateTime::IsLeapYear(year);
        switch (d.form) {
            case Day::Form::Julian1:
                // Day 60 is 1 March in every year, so leap years add one from there on to step
                // over 29 February.
                return first + d.day - 1 + (leap && d.day >= 60 ? 1 : 0);
            case Day::Form::Julian0:
                return first + d.day;
            case Day::Form::MonthWeekDay:
                break;
        }
        static constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        const int length = d.month == 2 && leap ? 29 : lengths[d.month - 1];
        const std::int64_t monthStart = DateTime::DaysFromCivil(year, unsigned(d.month), 1);
        // The second modulo keeps the weekday in 0..6 for months before 1970, where the first can
        // be negative.
        const int startWeekday = int(((monthStart + 4) % 7 + 7) % 7);  // 1970-01-01 was a Thursday
        // First matching weekday of the month, then whole weeks on. M10.5.0 in 2024: 1 October is
        // a Tuesday (2), so the first Sunday is the 6th; four weeks on is 3 November, past the
        // month, and the loop below steps back to 27 October.
        std::int64_t day = monthStart + (d.weekday - startWeekday + 7) % 7 + std::int64_t{d.week - 1} * 7;
        while (day >= monthStart + length) day -= 7;  // week 5 means the last such weekday
        return day;
    }

    // Works out the rule's two switching instants for the year around utcSeconds and tells which
    // side of them it lies on.
    std::int64_t Offset(std::int64_t utcSeconds) const {
        if (!hasDaylight) return standard;
        const std::int64_t days = FloorDiv(utcSeconds + standard, 86400) + 719468;
        // The civil year of the local standard time.
        const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
        // Years are counted from 1 March here, which puts the leap day at the end. mp is the month
        // since March, so 10 and 11 are January and February and belong to the next civil year.
        const unsigned doe = unsigned(days - era * 146097);
        const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
        const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
        const unsigned mp = (5 * doy + 2) / 153;
        const int year = int(std::int64_t(yoe) + era * 400 + (mp >= 10));
        // Each switch is announced on the clock in force just before it, hence the different
        // offsets subtracted. For "CET-1CEST,M3.5.0,M10.5.0/3" that is 7200 - 3600 and 10800 -
        // 7200, so both fall at 01:00 UTC.
        const std::int64_t on = DayNumber(start, year) * 86400 + start.time - standard;
        const std::int64_t off = DayNumber(end, year) * 86400 + end.time - daylight;
        // When daylight time starts later in the year than it ends, as in the southern hemisphere,
        // it spans the new year and covers everything outside off..on. The switching second itself
        // already has the new offset.
        const bool inDaylight =
            on < off ? (utcSeconds >= on && utcSeconds < off) : !(utcSeconds >= off && utcSeconds < on);
        return inDaylight ? daylight : standard;
    }

    // Reads the whole text from left to right with one shared position; anything malformed or left
    // over gives nullopt.
    static std::optional<PosixRule> Parse(std::string_view text) {
        std::size_t at = 0;
        // The '\0' at the end matches no expected character, so the helpers need no bounds checks
        // of their own.
        auto peek = [&] { return at < text.size() ? text[at] : '\0'; };
        auto digits = [&](int max, int& value) {
            int n = 0;
            value = 0;
            while (n < max && peek() >= '0' && peek() <= '9') value = value * 10 + (text[at++] - '0'), ++n;
            return n > 0;
        };
        // Names are checked and skipped, not kept. Both forms need three characters: in "<+03>"
        // the brackets are 4 apart, the least accepted.
        auto name = [&] {
            if (peek() == '<') {
                const std::size_t close = text.find('>', at);
                if (close == std::string_view::npos || close - at < 4) return false;
                at = close + 1;
                return true;
            }
            const std::size_t begin = at;
            while ((peek() >= 'A' && peek() <= 'Z') || (peek() >= 'a' && peek() <= 'z')) ++at;
            return at - begin >= 3;
        };
        // [+-]hh[:mm[:ss]]
        auto clock = [&](int maxHours, std::int64_t& seconds) {
            bool negative = false;
            if (peek() == '+' || peek() == '-') negative = text[at++] == '-';
            int h, m = 0, s = 0;
            if (!digits(3, h) || h > maxHours) return false;
            if (peek() == ':') {
                ++at;
                if (!digits(2, m) || m > 59) return false;
                if (peek() == ':') {
                    ++at;
                    if (!digits(2, s) || s > 59) return false;
                }
            }
            // The sign covers the minutes and seconds too: "-3:30" is -12600, not -9000.
            seconds = (negative ? -1 : 1) * (std::int64_t(h) * 3600 + std::int64_t(m) * 60 + s);
            return true;
        };
        auto day = [&](Day& d) {
            int value;
            if (peek() == 'J') {
                ++at;
                if (!digits(3, value) || value < 1 || value > 365) return false;
                d.form = Day::Form::Julian1;
                d.day = value;
            } else if (peek() == 'M') {
                ++at;
                int m, w, wd;
                if (!digits(2, m) || peek() != '.') return false;
                ++at;
                if (!digits(1, w) || peek() != '.') return false;
                ++at;
                if (!digits(1, wd)) return false;
                if (m < 1 || m > 12 || w < 1 || w > 5 || wd > 6) return false;
                d = Day{Day::Form::MonthWeekDay, 0, m, w, wd};
            } else {
                if (!digits(3, value) || value > 365) return false;
                d.form = Day::Form::Julian0;
                d.day = value;
            }
            d.time = 7200;
            if (peek() == '/') {
                ++at;
                // Times may be negative or run past a day, which moves the switch to another date:
                // "/-1" means 23:00 on the day before.
                if (!clock(167, d.time)) return false;
            }
            return true;
        };

        PosixRule rule;
        std::int64_t west;
        if (!name() || !clock(24, west)) return std::nullopt;
        // The text counts hours west of Greenwich as positive, while offsets here are east:
        // "CET-1" gives +3600.
        rule.standard = -west;
        if (at == text.size()) return rule;
        if (!name()) return std::nullopt;
        rule.hasDaylight = true;
        // Daylight time is an hour ahead of standard unless the text gives its own offset.
        rule.daylight = rule.standard + 3600;
        if (peek() != ',' && at < text.size()) {
            if (!clock(24, west)) return std::nullopt;
            rule.daylight = -west;
        }
        if (at == text.size()) {  // no dates given: the customary US rule
            rule.start = Day{Day::Form::MonthWeekDay, 0, 3, 2, 0};
            rule.end = Day{Day::Form::MonthWeekDay, 0, 11, 1, 0};
            return rule;
        }
        if (peek() != ',') return std::nullopt;
        ++at;
        if (!day(rule.start) || peek() != ',') return std::nullopt;
        ++at;
        if (!day(rule.end) || at != text.size()) return std::nullopt;
        return rule;
    }
};

// A zone from a decoded file. _times and _indices have equal length, each index is within
// _offsets, and _offsets is never empty; FromTzif checks this before construction.
class TzifTimeZone final : public TimeZone {
public:
    TzifTimeZone(std::string name, std::vector<std::int64_t> times, std::vector<std::uint8_t> indices,
                 std::vector<std::int64_t> offsets, std::optional<PosixRule> footer)
        : _name(std::move(name)),
          _times(std::move(times)),
          _indices(std::move(indices)),
          _offsets(std::move(offsets)),
          _footer(footer) {}

    TimeSpan UtcOffset(DateTime utc) const override {
        const std::int64_t t = UnixSeconds(utc);
        std::int64_t seconds;
        if (_times.empty() || t < _times.front()) {
            // Before the first transition the first local time type applies. With no transitions
            // at all, the footer governs all time if present.
            seconds = _times.empty() && _footer ? _footer->Offset(t) : _offsets[0];
        } else if (t >= _times.back() && _footer) {
            seconds = _footer->Offset(t);
        } else {
            // The entry before the first later transition is in force, and a transition at exactly
            // t counts as passed: with times 100 and 200, t = 200 gives entry 1. Without a footer
            // the last entry holds for good.
            const auto next = std::upper_bound(_times.begin(), _times.end(), t);
            seconds = _offsets[_indices[std::size_t(next - _times.begin() - 1)]];
        }
        return TimeSpan(seconds * TicksPerSecond);
    }
    std::string Name() const override { return _name; }

private:
    std::string _name;
    std::vector<std::int64_t> _times;  // Unix seconds of each transition, ascending
    // For each transition, the position in _offsets of the offset that starts there.
    std::vector<std::uint8_t> _indices;
    std::vector<std::int64_t> _offsets;  // seconds east of UTC, per local time type
    std::optional<PosixRule> _footer;
};

// A reading position in a byte string. BigEndian does not check the length, so Has must cover its
// bytes first; Has itself needs at to be no larger than the size.
struct Bytes {
    std::string_view data;
    std::size_t at = 0;
    bool Has(std::size_t n) const { return data.size() - at >= n; }
    std::uint64_t BigEndian(int n) {
        std::uint64_t v = 0;
        // Through unsigned char, since a plain char of 0x80 or more may be negative and would set
        // all the higher bits.
        for (int i = 0; i < n; ++i) v = v << 8 | static_cast<unsigned char>(data[at++]);
        return v;
    }
};

std::shared_ptr<const TimeZone> Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return nullptr;
}

struct CurrentZone {
    std::mutex mutex;
    std::shared_ptr<const TimeZone> zone;
};
// A static inside the function is built on first use, so the slot is ready even for callers
// running during static initialisation.
CurrentZone& CurrentSlot() {
    static CurrentZone current;
    return current;
}

}  // namespace

DateTime TimeZone::ToLocal(DateTime utc) const {
    return DateTime(utc.Ticks() + UtcOffset(utc).Ticks(), DateTimeKind::Local);
}

// Tries the offsets from a day before and a day after, and keeps the one that the resulting
// instant really has. In Berlin, 02:30 on 2024-03-31 does not exist: late is 00:30 UTC, still at
// +1, early is 01:30 UTC, already at +2, so neither fits and early is returned, which reads 03:30
// locally.
DateTime TimeZone::ToUtc(DateTime local) const {
    // Offsets a day either side cover every real transition (none comes closer to another than that).
    const std::int64_t l = local.Ticks();
    const TimeSpan before = UtcOffset(DateTime(l - TimeSpan::TicksPerDay));
    const TimeSpan after = UtcOffset(DateTime(l + TimeSpan::TicksPerDay));
    const DateTime early(l - before.Ticks(), DateTimeKind::Utc);
    const DateTime late(l - after.Ticks(), DateTimeKind::Utc);
    if (UtcOffset(late) == after) return late;  // also the later of two occurrences
    if (UtcOffset(early) == before) return early;
    return early;  // in a gap: read with the offset before it
}

std::shared_ptr<const TimeZone> TimeZone::Current() {
    auto& current = CurrentSlot();
    const std::lock_guard lock(current.mutex);
    // The system's zone is made on demand, so after SetCurrent(nullptr) the next call creates a
    // fresh one, which reads TZ again.
    if (!current.zone) current.zone = System();
    return current.zone;
}

void TimeZone::SetCurrent(std::shared_ptr<const TimeZone> zone) {
    auto& current = CurrentSlot();
    const std::lock_guard lock(current.mutex);
    current.zone = std::move(zone);
}

std::shared_ptr<const TimeZone> TimeZone::System() { return std::make_shared<SystemTimeZone>(); }
std::shared_ptr<const TimeZone> TimeZone::Utc() { return Fixed(TimeSpan()); }
std::shared_ptr<const TimeZone> TimeZone::Fixed(TimeSpan offset) { return std::make_shared<FixedTimeZone>(offset); }

std::shared_ptr<const TimeZone> TimeZone::FromDatabase(std::string_view name, std::string* error) {
    // The name is appended to a directory path, so absolute names, parent steps, backslashes and
    // embedded NULs are refused before a file is opened.
    const bool safe = !name.empty() && name.front() != '/' && name.find("..") == std::string_view::npos &&
                      name.find('\0') == std::string_view::npos && name.find('\\') == std::string_view::npos;
    if (!safe) return Fail(error, "not a time zone name: '" + std::string(name) + "'");
    const char* dir = std::getenv("TZDIR");
    // An empty TZDIR counts as unset.
    const std::string path = std::string(dir && *dir ? dir : "/usr/share/zoneinfo") + "/" + std::string(name);
    std::ifstream file(path, std::ios::binary);
    if (!file) return Fail(error, "unknown time zone '" + std::string(name) + "'");
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return FromTzif(bytes, std::string(name), error);
}

// From version 2 on, a file holds a block with 32-bit times, then a second header, the same kind
// of block with 64-bit times and a footer. Only the last block is decoded.
std::shared_ptr<const TimeZone> TimeZone::FromTzif(std::string_view data, std::string name, std::string* error) {
    Bytes in{data};
    struct Counts {
        std::uint64_t isut, isstd, leap, time, type, chars;
    };
    auto header = [&](char& version, Counts& c) {
        if (!in.Has(44) || data.substr(in.at, 4) != "TZif") return false;
        version = data[in.at + 4];
        in.at += 20;
        // Braces guarantee evaluation from left to right, so the reads follow the field order of
        // Counts, which is the order in the file.
        c = {in.BigEndian(4), in.BigEndian(4), in.BigEndian(4), in.BigEndian(4), in.BigEndian(4), in.BigEndian(4)};
        return true;
    };
    auto blockSize = [](const Counts& c, int timeSize) {
        return c.time * timeSize + c.time + c.type * 6 + c.chars + c.leap * (timeSize + 4) + c.isstd + c.isut;
    };
    char version;
    Counts counts;
    if (!header(version, counts)) return Fail(error, name + ": not a TZif file");
    int timeSize = 4;
    if (version >= '2') {
        if (!in.Has(blockSize(counts, 4))) return Fail(error, name + ": truncated");
        in.at += blockSize(counts, 4);
        if (!header(version, counts)) return Fail(error, name + ": missing second header");
        timeSize = 8;
    }
    // These limits come before the vectors are sized from the counts. At least one type is needed
    // because lookups may use _offsets[0], and 256 is all that a one-byte index can reach. The
    // length check covers every read up to the footer.
    if (counts.type == 0 || counts.type > 256 || counts.time > 100000 || counts.chars > 100000 ||
        counts.leap > 100000 || counts.isstd > 256 || counts.isut > 256 || !in.Has(blockSize(counts, timeSize)))
        return Fail(error, name + ": malformed counts");

    std::vector<std::int64_t> times(counts.time);
    for (auto& t : times) {
        const std::uint64_t raw = in.BigEndian(timeSize);
        // Going through int32_t keeps the sign of 32-bit times before 1970: 0xFFFFFFFF becomes -1,
        // not 4294967295.
        t = timeSize == 4 ? std::int64_t(std::int32_t(std::uint32_t(raw))) : std::int64_t(raw);
    }
    // The binary search in UtcOffset depends on this order.
    if (!std::is_sorted(times.begin(), times.end())) return Fail(error, name + ": transitions out of order");
    std::vector<std::uint8_t> indices(counts.time);
    for (auto& i : indices) {
        i = std::uint8_t(in.BigEndian(1));
        if (i >= counts.type) return Fail(error, name + ": bad local time type");
    }
    std::vector<std::int64_t> offsets(counts.type);
    for (auto& o : offsets) {
        o = std::int32_t(std::uint32_t(in.BigEndian(4)));
        in.at += 2;  // is-DST flag and abbreviation index: the offset is all a conversion needs
        if (o <= -86400 || o >= 86400) return Fail(error, name + ": offset out of range");
    }
    // Abbreviations, leap seconds and indicator flags are not used, but must be passed over to
    // reach the footer.
    in.at += counts.chars + counts.leap * (timeSize + 4) + counts.isstd + counts.isut;

    std::optional<PosixRule> footer;
    if (timeSize == 8) {
        if (!in.Has(1) || data[in.at] != '\n') return Fail(error, name + ": missing footer");
        const std::size_t end = data.find('\n', in.at + 1);
        if (end == std::string_view::npos) return Fail(error, name + ": unterminated footer");
        const std::string_view rule = data.substr(in.at + 1, end - in.at - 1);
        // An empty rule is valid and leaves the last transition in force; one that cannot be read
        // fails the whole zone.
        if (!rule.empty()) {
            footer = PosixRule::Parse(rule);
            if (!footer) return Fail(error, name + ": cannot read rule '" + std::string(rule) + "'");
        }
    }
    return std::make_shared<TzifTimeZone>(std::move(name), std::move(times), std::move(indices), std::move(offsets),
                                          footer);
}

}  // namespace Engine
