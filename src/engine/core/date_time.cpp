/*
 * Converts between a tick count and calendar fields, Unix times, ISO weeks and two text formats.
 * Fields are not stored: each getter derives them from the ticks through CivilFromDays, and the
 * constructor goes the other way through DaysFromCivil. The parsers walk the text with a Reader,
 * leave range checks to TryFrom and return nullopt on a mismatch. Conversions between local and
 * universal time ask TimeZone::Current() on each call.
 */
#include "engine/core/date_time.h"

#include "engine/core/time_zone.h"

#include <array>
#include <cctype>

namespace Engine {

namespace {

// Days from 0001-01-01, where ticks start, to 1970-01-01, where the day counts of the civil
// conversions start.
constexpr std::int64_t DaysTo1970 = 719'162;

struct Civil {
    int year;
    int month;
    int day;
};

// The inverse of DateTime::DaysFromCivil. Years are counted from 1 March, which puts the leap day
// last, and days are grouped in eras of 400 years, 146097 days each. Day 0 becomes 719468: era 4,
// day 135080 of it, year 369 of the era, day 306 of that year, month index 10, so 1 January.
// January and February belong to the next civil year, hence 1969 + 1 = 1970.
constexpr Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = std::int64_t(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {int(y + (m <= 2)), int(m), int(d)};
}

Civil CivilOf(std::int64_t ticks) { return CivilFromDays(ticks / TimeSpan::TicksPerDay - DaysTo1970); }

// Plain division rounds towards zero; this takes one off when the signs differ and a remainder is
// left. One tick before 1970 is thus second -1, not 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

// Indexed by DayOfWeek, so Sunday must stay first.
constexpr std::array<std::string_view, 7> DayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> MonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Digits are collected last to first, then written in reverse; zeros pad up to `width`, so 7 with
// width 2 gives "07". Expects a value of zero or more, as the loop has no sign handling.
void AppendDigits(std::string& out, int value, int width) {
    char buffer[12];
    int n = 0;
    do {
        buffer[n++] = char('0' + value % 10);
        value /= 10;
    } while (value > 0 || n < width);
    while (n > 0) out.push_back(buffer[--n]);
}

// A cursor over text for the strict parsers below.
struct Reader {
    std::string_view text;
    std::size_t at = 0;

    bool Done() const { return at == text.size(); }
    // The '\0' at the end matches no digit or separator asked for below, so Take and Number fail
    // there without a bounds check of their own.
    char Peek() const { return at < text.size() ? text[at] : '\0'; }
    bool Take(char c) {
        if (Peek() != c) return false;
        ++at;
        return true;
    }
    // Exactly `min`..`max` digits.
    bool Number(int min, int max, int& value) {
        // Stops after `max` digits and leaves further ones for the next step to refuse. A failed
        // call may already have moved the cursor, so the parsers give up rather than try another
        // form.
        int n = 0;
        value = 0;
        while (n < max && std::isdigit(static_cast<unsigned char>(Peek()))) {
            value = value * 10 + (text[at++] - '0');
            ++n;
        }
        return n >= min;
    }
    bool Word(std::string_view& word, std::size_t length) {
        // `at` never passes the end, so the subtraction cannot wrap.
        if (text.size() - at < length) return false;
        word = text.substr(at, length);
        at += length;
        return true;
    }
};

bool EqualsAsciiNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

// Each product is computed in 64 bits because the TimeSpan constants are. Nothing is checked: an
// hour of 24 would simply land on the next day.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : _ticks((DaysFromCivil(year, unsigned(month), unsigned(day)) + DaysTo1970) * TimeSpan::TicksPerDay +
             hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
             millisecond * TimeSpan::TicksPerMillisecond),
      _kind(kind) {}

std::optional<DateTime> DateTime::TryFrom(int year, int month, int day, int hour, int minute, int second,
                                          int millisecond, DateTimeKind kind) {
    // The month is tested before DaysInMonth sees it, and the day limit follows the year: 29
    // February passes in 2028 but not in 2027.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999)
        return std::nullopt;
    return DateTime(year, month, day, hour, minute, second, millisecond, kind);
}

int DateTime::Year() const { return CivilOf(_ticks).year; }
int DateTime::Month() const { return CivilOf(_ticks).month; }
int DateTime::Day() const { return CivilOf(_ticks).day; }

int DateTime::DayOfYear() const {
    const int year = Year();
    return int(_ticks / TimeSpan::TicksPerDay - DaysTo1970 - DaysFromCivil(year, 1, 1)) + 1;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

namespace {
// The Thursday of the ISO week that holds `value`: its year is the week's year.
DateTime IsoThursday(DateTime value) {
    // 2027-01-01 is a Friday, so isoDay is 5 and the result is one day back, 2026-12-31. That is
    // day 365 of its year, and (365 - 1) / 7 + 1 gives week 53 of 2026.
    const int isoDay = (int(value.GetDayOfWeek()) + 6) % 7 + 1;  // Monday 1 .. Sunday 7
    return value.Date().AddDays(4 - isoDay);
}
}  // namespace

int DateTime::IsoWeek() const { return (IsoThursday(*this).DayOfYear() - 1) / 7 + 1; }
int DateTime::IsoWeekYear() const { return IsoThursday(*this).Year(); }

DateTime DateTime::AddMonths(int months) const {
    const Civil c = CivilOf(_ticks);
    // Months are counted in one run, with January as 0, so that years carry over by division.
    // November 2026 plus 3 is 24325, which splits into year 2027 and remainder 1, February.
    const int total = c.year * 12 + (c.month - 1) + months;
    const int year = total / 12;
    const int month = total % 12 + 1;
    const int day = std::min(c.day, DaysInMonth(year, month));
    // The time of day is added back as ticks, since the constructor's parts stop at milliseconds
    // and would lose the finer digits.
    return DateTime(year, month, day, 0, 0, 0, 0, _kind).Add(TimeOfDay());
}

std::int64_t DateTime::ToUnixSeconds() const { return FloorDiv(_ticks - UnixEpochTicks, TimeSpan::TicksPerSecond); }
std::int64_t DateTime::ToUnixMilliseconds() const {
    return FloorDiv(_ticks - UnixEpochTicks, TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}
DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    return DateTime(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc);
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) return *this;
    return TimeZone::Current()->ToUtc(*this);
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) return *this;
    return TimeZone::Current()->ToLocal(*this);
}

std::string DateTime::ToIso8601() const {
    const Civil c = CivilOf(_ticks);
    std::string out;
    // The longest usual form: 19 characters of date and time, 8 of fraction, 6 of offset.
    out.reserve(33);
    AppendDigits(out, c.year, 4);
    out.push_back('-');
    AppendDigits(out, c.month, 2);
    out.push_back('-');
    AppendDigits(out, c.day, 2);
    out.push_back('T');
    AppendDigits(out, Hour(), 2);
    out.push_back(':');
    AppendDigits(out, Minute(), 2);
    out.push_back(':');
    AppendDigits(out, Second(), 2);
    int fraction = int(_ticks % TimeSpan::TicksPerSecond);
    if (fraction != 0) {
        // Each trailing zero dropped also narrows the field, which keeps the leading zeros: 0.05 s
        // is 500000 ticks, reduced to 5 with width 2, and prints as ".05".
        int width = 7;
        while (fraction % 10 == 0) fraction /= 10, --width;
        out.push_back('.');
        AppendDigits(out, fraction, width);
    }
    if (_kind == DateTimeKind::Utc) {
        out.push_back('Z');
    } else if (_kind == DateTimeKind::Local) {
        // The zone is asked with the universal instant, so the value is converted first.
        const std::int64_t minutes =
            TimeZone::Current()->UtcOffset(ToUniversalTime()).Ticks() / TimeSpan::TicksPerMinute;
        out.push_back(minutes < 0 ? '-' : '+');
        // The sign is already written, and AppendDigits needs a positive number: -90 minutes
        // become "-01:30".
        const int m = int(minutes < 0 ? -minutes : minutes);
        AppendDigits(out, m / 60, 2);
        out.push_back(':');
        AppendDigits(out, m % 60, 2);
    }
    return out;
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
    Reader r{text};
    int year, month, day, hour = 0, minute = 0, second = 0;
    if (!r.Number(4, 4, year) || !r.Take('-') || !r.Number(2, 2, month) || !r.Take('-') || !r.Number(2, 2, day))
        return std::nullopt;
    std::int64_t fraction = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
    std::int64_t offsetMinutes = 0;
    if (!r.Done()) {
        if (!r.Take('T') && !r.Take('t') && !r.Take(' ')) return std::nullopt;
        if (!r.Number(2, 2, hour) || !r.Take(':') || !r.Number(2, 2, minute)) return std::nullopt;
        if (r.Take(':')) {
            if (!r.Number(2, 2, second)) return std::nullopt;
            if (r.Take('.') || r.Take(',')) {
                int digits = 0;
                while (std::isdigit(static_cast<unsigned char>(r.Peek()))) {
                    if (digits < 7) fraction = fraction * 10 + (r.Peek() - '0');  // beyond 100 ns is dropped
                    ++digits;
                    ++r.at;
                }
                if (digits == 0) return std::nullopt;
                // Scales a short fraction to ticks: ".5" reads as 5 and grows to 5000000. With
                // seven digits or more the loop does not run.
                for (int i = digits; i < 7; ++i) fraction *= 10;
            }
        }
        if (r.Take('Z') || r.Take('z')) {
            kind = DateTimeKind::Utc;
        } else if (r.Peek() == '+' || r.Peek() == '-') {
            const bool negative = r.text[r.at++] == '-';
            int oh, om = 0;
            if (!r.Number(2, 2, oh)) return std::nullopt;
            // Accepts "+01:30", "+0130" and a bare "+01"; after a colon the minutes are required.
            if (r.Take(':')) {
                if (!r.Number(2, 2, om)) return std::nullopt;
            } else if (!r.Done() && !r.Number(2, 2, om)) {
                return std::nullopt;
            }
            if (oh > 14 || om > 59) return std::nullopt;
            offsetMinutes = std::int64_t{negative ? -1 : 1} * (oh * 60 + om);
            kind = DateTimeKind::Utc;
        }
        // Text left over after the time or suffix fails the whole parse.
        if (!r.Done()) return std::nullopt;
    }
    const auto date = TryFrom(year, month, day, hour, minute, second, 0, kind);
    if (!date) return std::nullopt;
    // The offset is subtracted because the text holds local time: 11:00+01:00 is 10:00 UTC. The
    // fraction joins here as ticks, as TryFrom takes only milliseconds.
    const std::int64_t ticks = date->Ticks() + fraction - offsetMinutes * TimeSpan::TicksPerMinute;
    // The shift can leave the calendar even when the written date is valid: 0001-01-01T00:00+01:00
    // falls below tick 0.
    if (ticks < 0 || ticks > MaxTicks) return std::nullopt;
    return DateTime(ticks, kind);
}

std::string DateTime::ToRfc1123() const {
    const DateTime utc = ToUniversalTime();
    const Civil c = CivilOf(utc._ticks);
    std::string out;
    out.reserve(29);
    out += DayNames[std::size_t(utc.GetDayOfWeek())];
    out += ", ";
    AppendDigits(out, c.day, 2);
    out.push_back(' ');
    out += MonthNames[std::size_t(c.month - 1)];
    out.push_back(' ');
    AppendDigits(out, c.year, 4);
    out.push_back(' ');
    AppendDigits(out, utc.Hour(), 2);
    out.push_back(':');
    AppendDigits(out, utc.Minute(), 2);
    out.push_back(':');
    AppendDigits(out, utc.Second(), 2);
    out += " GMT";
    return out;
}

std::optional<DateTime> DateTime::ParseRfc1123(std::string_view text) {
    Reader r{text};
    std::string_view dayName, monthName;
    int day, year, hour, minute, second;
    if (!r.Word(dayName, 3) || !r.Take(',') || !r.Take(' ') || !r.Number(1, 2, day) || !r.Take(' ') ||
        !r.Word(monthName, 3) || !r.Take(' ') || !r.Number(4, 4, year) || !r.Take(' ') || !r.Number(2, 2, hour) ||
        !r.Take(':') || !r.Number(2, 2, minute) || !r.Take(':') || !r.Number(2, 2, second) || !r.Take(' '))
        return std::nullopt;
    const std::string_view zone = text.substr(r.at);
    if (zone != "GMT" && zone != "UTC" && zone != "+0000") return std::nullopt;
    // An unknown month name leaves 0, which TryFrom refuses.
    int month = 0;
    for (std::size_t i = 0; i < MonthNames.size(); ++i)
        if (EqualsAsciiNoCase(monthName, MonthNames[i])) month = int(i) + 1;
    const auto date = TryFrom(year, month, day, hour, minute, second, 0, DateTimeKind::Utc);
    // The date is tested first, since the weekday can only be computed from a valid one. Names
    // match in any case, while the zone must match exactly.
    if (!date || !EqualsAsciiNoCase(dayName, DayNames[std::size_t(date->GetDayOfWeek())])) return std::nullopt;
    return date;
}

}  // namespace Engine
