/*
 * Turns date text in several spellings into a local DateTime. ParseDate trims the text, cuts off a
 * GMT suffix, splits the rest at blanks and tries ReadLong, then ReadNumeric, then ISO 8601; the
 * first reader that accepts the text decides. The readers share Digits and ReadTime for the fields
 * and Make for the final value, and each step reports failure as an empty optional.
 */
#include "game/progression/daily_free_song_item_data.h"

#include "engine/core/string_util.h"
#include "engine/core/text_format.h"

#include <array>
#include <vector>

namespace Cadenzo {
namespace {

using Engine::DateTime;

// Checking each character first keeps out signs and blanks: with 1 to 2 digits allowed, "7" and
// "07" pass, while "+7" and "007" do not.
std::optional<int> Digits(std::string_view text, std::size_t minCount, std::size_t maxCount) {
    if (text.size() < minCount || text.size() > maxCount) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    return Engine::TryParseInt(text);
}

// The zero defaults mean midnight, which is what a date without a time gets.
struct Clock {
    int hour = 0, minute = 0, second = 0;
};

/// "H:mm" or, with seconds, "HH:mm:ss".
std::optional<Clock> ReadTime(std::string_view text, bool withSeconds) {
    // Only the shape is checked here: "25:00" has two parts of two digits and goes through,
    // leaving the range to TryFrom in Make.
    const std::vector<std::string> parts = Engine::Split(text, ':');
    if (parts.size() != (withSeconds ? 3u : 2u)) return std::nullopt;
    const auto hour = Digits(parts[0], withSeconds ? 2 : 1, 2);
    const auto minute = Digits(parts[1], 2, 2);
    const auto second = withSeconds ? Digits(parts[2], 2, 2) : std::optional<int>(0);
    if (!hour || !minute || !second) return std::nullopt;
    return Clock{*hour, *minute, *second};
}

std::optional<DateTime> Make(int year, int month, int day, Clock clock = {}) {
    return DateTime::TryFrom(year, month, day, clock.hour, clock.minute, clock.second, 0, Engine::DateTimeKind::Local);
}

/// "yyyy-M-d" or "M/d/yyyy" (one or two digits for the month and the day), then an optional time.
std::optional<DateTime> ReadNumeric(const std::vector<std::string>& tokens) {
    if (tokens.empty() || tokens.size() > 2) return std::nullopt;
    Clock clock;
    if (tokens.size() == 2) {
        const auto time = ReadTime(tokens[1], false);
        if (!time) return std::nullopt;
        clock = *time;
    }
    // Three dashed parts settle the matter for this reader. An ISO text with a "T" time fails here
    // because its last part is longer than two digits, and ParseDate then tries it as ISO.
    if (const auto dashed = Engine::Split(tokens[0], '-'); dashed.size() == 3) {
        const auto y = Digits(dashed[0], 4, 4), m = Digits(dashed[1], 1, 2), d = Digits(dashed[2], 1, 2);
        if (y && m && d) return Make(*y, *m, *d, clock);
        return std::nullopt;
    }
    // The month comes first with slashes: 5/3 is the third of May.
    if (const auto slashed = Engine::Split(tokens[0], '/'); slashed.size() == 3) {
        const auto m = Digits(slashed[0], 1, 2), d = Digits(slashed[1], 1, 2), y = Digits(slashed[2], 4, 4);
        if (y && m && d) return Make(*y, *m, *d, clock);
    }
    return std::nullopt;
}

// The position is compared with GetDayOfWeek, so Sunday must stay at 0; in Months the position
// plus one is the month number. Reordering either list changes what is read.
constexpr std::array<std::string_view, 7> Weekdays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> Months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

/// "ddd MMM d yyyy HH:mm:ss"; the weekday must be the date's.
std::optional<DateTime> ReadLong(const std::vector<std::string>& tokens) {
    if (tokens.size() != 5) return std::nullopt;
    // Here -1 marks a name not found. The comparison is exact, so "mon" or "Monday" rejects the
    // text.
    int weekday = -1, month = -1;
    for (std::size_t i = 0; i < Weekdays.size(); ++i)
        if (tokens[0] == Weekdays[i]) weekday = int(i);
    for (std::size_t i = 0; i < Months.size(); ++i)
        if (tokens[1] == Months[i]) month = int(i) + 1;
    const auto day = Digits(tokens[2], 1, 2);
    const auto year = Digits(tokens[3], 4, 4);
    const auto time = ReadTime(tokens[4], true);
    if (weekday < 0 || month < 0 || !day || !year || !time) return std::nullopt;
    const auto value = Make(*year, month, *day, *time);
    if (!value || int(value->GetDayOfWeek()) != weekday) return std::nullopt;
    return value;
}

}  // namespace

std::optional<DateTime> DailyFreeSongItemData::ParseDate(std::string_view text) {
    std::string value(Engine::Trim(text));
    // The search runs on a lower-case copy, but the cut is made in the original, because ReadLong
    // needs the capitals. The offset after GMT is dropped, not applied: "09:00:00 GMT+0700" stays
    // nine o'clock local time.
    if (const auto gmt = Engine::ToLowerAscii(value).find(" gmt"); gmt != std::string::npos)
        value = std::string(Engine::Trim(std::string_view(value).substr(0, gmt)));
    const std::vector<std::string> tokens = Engine::Split(value, ' ', true);
    if (auto longForm = ReadLong(tokens)) return longForm;
    if (auto numeric = ReadNumeric(tokens)) return numeric;
    // A UTC value is converted, which can move it to another calendar day: 20:00 UTC is 03:00 of
    // the next day at UTC+7. Other values are only marked as local.
    if (auto iso = DateTime::ParseIso8601(value))
        return iso->Kind() == Engine::DateTimeKind::Utc ? iso->ToLocalTime()
                                                        : iso->WithKind(Engine::DateTimeKind::Local);
    return std::nullopt;
}

}  // namespace Cadenzo
