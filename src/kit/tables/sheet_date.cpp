#include "kit/tables/sheet_date.h"

#include "engine/core/string_util.h"

#include <array>
#include <cctype>
#include <string>
#include <vector>

namespace GameKit {

namespace {

/// Reads an unsigned number of 1 to `maxDigits` digits at `pos`.
std::optional<int> Number(std::string_view text, std::size_t& pos, std::size_t maxDigits) {
    std::size_t start = pos;
    int value = 0;
    while (pos < text.size() && pos - start < maxDigits && std::isdigit(static_cast<unsigned char>(text[pos])))
        value = value * 10 + (text[pos++] - '0');
    if (pos == start) return std::nullopt;
    return value;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

/// An optional " H:mm" or " H:mm:ss" tail.
bool TimeTail(std::string_view text, std::size_t pos, int& hour, int& minute, int& second) {
    hour = minute = second = 0;
    if (pos == text.size()) return true;
    if (!Expect(text, pos, ' ')) return false;
    auto h = Number(text, pos, 2);
    if (!h || !Expect(text, pos, ':')) return false;
    auto m = Number(text, pos, 2);
    if (!m) return false;
    hour = *h;
    minute = *m;
    if (pos < text.size()) {
        if (!Expect(text, pos, ':')) return false;
        auto s = Number(text, pos, 2);
        if (!s) return false;
        second = *s;
    }
    return pos == text.size();
}

std::optional<Engine::DateTime> Local(int y, int mo, int d, int h, int mi, int s) {
    return Engine::DateTime::TryFrom(y, mo, d, h, mi, s, 0, Engine::DateTimeKind::Local);
}

/// A month named in full or by three letters or more ("Jun", "June"), from 1; else nothing.
std::optional<int> MonthNamed(std::string_view word) {
    static constexpr std::array<std::string_view, 12> kFull = {"january",   "february", "march",    "april",
                                                               "may",       "june",     "july",     "august",
                                                               "september", "october",  "november", "december"};
    if (word.size() < 3) return std::nullopt;
    for (std::size_t m = 0; m < kFull.size(); ++m)
        if (kFull[m].starts_with(word)) return static_cast<int>(m) + 1;
    return std::nullopt;
}

/// A weekday named in full or by three letters or more ("Tue", "Tuesday"), lower case; else nothing.
std::optional<Engine::DayOfWeek> WeekdayNamed(std::string_view word) {
    static constexpr std::array<std::string_view, 7> kDays = {"sunday",   "monday", "tuesday", "wednesday",
                                                              "thursday", "friday", "saturday"};
    if (word.size() < 3) return std::nullopt;
    for (std::size_t d = 0; d < kDays.size(); ++d)
        if (kDays[d].starts_with(word)) return Engine::DayOfWeek(d);
    return std::nullopt;
}

/// The date, when a weekday written beside it is that date's.
std::optional<Engine::DateTime> OnWeekday(std::optional<Engine::DateTime> date, std::optional<Engine::DayOfWeek> day) {
    if (date && day && date->GetDayOfWeek() != *day) return std::nullopt;
    return date;
}

/// The exact forms a spreadsheet exports: "yyyy-MM-dd [HH:mm]", "M/d/yyyy [H:mm]" and "ddd MMM d yyyy HH:mm:ss".
std::optional<Engine::DateTime> ExactDate(std::string_view text) {
    int h = 0, mi = 0, s = 0;
    std::size_t pos = 0;
    // yyyy-MM-dd [HH:mm]
    if (auto y = Number(text, pos, 4); y && pos == 4 && Expect(text, pos, '-')) {
        auto mo = Number(text, pos, 2);
        if (mo && Expect(text, pos, '-'))
            if (auto d = Number(text, pos, 2); d && TimeTail(text, pos, h, mi, s)) return Local(*y, *mo, *d, h, mi, s);
        return std::nullopt;
    }
    // M/d/yyyy [H:mm]
    pos = 0;
    if (auto mo = Number(text, pos, 2); mo && Expect(text, pos, '/')) {
        auto d = Number(text, pos, 2);
        if (d && Expect(text, pos, '/')) {
            // Four digits exactly: "6/9/26" is no year 26, and is left to the general reading.
            const std::size_t at = pos;
            if (auto y = Number(text, pos, 4); y && pos - at == 4 && TimeTail(text, pos, h, mi, s))
                return Local(*y, *mo, *d, h, mi, s);
        }
        return std::nullopt;
    }
    // ddd MMM d yyyy HH:mm:ss
    const auto words = Engine::Split(text, ' ', true);
    if (words.size() < 4 || words[0].size() != 3 || words[1].size() != 3) return std::nullopt;
    const auto weekday = WeekdayNamed(Engine::ToLowerAscii(words[0]));
    const auto month = MonthNamed(Engine::ToLowerAscii(words[1]));
    if (!weekday || !month) return std::nullopt;
    std::size_t p = 0;
    auto d = Number(words[2], p, 2);
    if (!d || p != words[2].size()) return std::nullopt;
    p = 0;
    auto y = Number(words[3], p, 4);
    if (!y || p != 4 || p != words[3].size()) return std::nullopt;
    if (words.size() >= 5) {
        const std::string tail = " " + words[4];
        if (!TimeTail(tail, 0, h, mi, s)) return std::nullopt;
    }
    return OnWeekday(Local(*y, *month, *d, h, mi, s), weekday);
}

/// The general reading of a date written in some other common way: a year, month and day given as numbers
/// ("2025/06/01", "2025.6.1", "6-1-2025", month before day when the year comes last) or with the month named
/// ("June 1, 2025", "1 Jun 2025"), an optional weekday, and an optional time "H:mm[:ss]" with AM or PM. Any other
/// word, or a part that is missing or out of range, reads as no date.
std::optional<Engine::DateTime> GeneralDate(std::string_view text) {
    struct Numeral {
        int value;
        std::size_t digits;
    };
    std::vector<Numeral> numbers;
    std::optional<int> month;
    std::optional<std::array<int, 3>> time;
    std::optional<bool> afternoon;
    std::optional<Engine::DayOfWeek> weekday;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto c = static_cast<unsigned char>(text[pos]);
        if (c == ' ' || c == ',' || c == '/' || c == '-' || c == '.') {
            ++pos;
        } else if (std::isdigit(c)) {
            const std::size_t start = pos;
            auto value = Number(text, pos, 4);
            if (!value || (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))))
                return std::nullopt;
            if (pos < text.size() && text[pos] == ':') {
                if (time || pos - start > 2) return std::nullopt;
                ++pos;
                auto minute = Number(text, pos, 2);
                if (!minute) return std::nullopt;
                int second = 0;
                if (pos < text.size() && text[pos] == ':') {
                    ++pos;
                    auto s = Number(text, pos, 2);
                    if (!s) return std::nullopt;
                    second = *s;
                }
                time = std::array<int, 3>{*value, *minute, second};
            } else {
                numbers.push_back({*value, pos - start});
            }
        } else if (std::isalpha(c)) {
            const std::size_t start = pos;
            while (pos < text.size() && std::isalpha(static_cast<unsigned char>(text[pos]))) ++pos;
            const std::string word = Engine::ToLowerAscii(text.substr(start, pos - start));
            if (word == "am" || word == "pm") {
                if (afternoon) return std::nullopt;
                afternoon = word == "pm";
            } else if (auto named = MonthNamed(word)) {
                if (month) return std::nullopt;
                month = named;
            } else if (auto day = WeekdayNamed(word)) {
                if (weekday) return std::nullopt;
                weekday = day;
            } else if (word != "t") {
                return std::nullopt;
            }
        } else {
            return std::nullopt;
        }
    }
    int y = 0, mo = 0, d = 0;
    if (month) {
        // The year is the four-digit number; the other one is the day.
        if (numbers.size() != 2) return std::nullopt;
        const bool yearFirst = numbers[0].digits == 4;
        const Numeral& year = yearFirst ? numbers[0] : numbers[1];
        const Numeral& day = yearFirst ? numbers[1] : numbers[0];
        if (year.digits != 4 || day.digits > 2) return std::nullopt;
        y = year.value, mo = *month, d = day.value;
    } else {
        if (numbers.size() != 3) return std::nullopt;
        if (numbers[0].digits == 4 && numbers[1].digits <= 2 && numbers[2].digits <= 2)
            y = numbers[0].value, mo = numbers[1].value, d = numbers[2].value;
        else if ((numbers[2].digits == 4 || numbers[2].digits == 2) && numbers[0].digits <= 2 && numbers[1].digits <= 2)
            y = numbers[2].value, mo = numbers[0].value, d = numbers[1].value;
        else
            return std::nullopt;
        // A two-digit year written last is of this century up to 49 and of the last from 50, as spreadsheets read it.
        if (numbers[0].digits != 4 && numbers[2].digits == 2) y += y < 50 ? 2000 : 1900;
    }
    auto [h, mi, s] = time.value_or(std::array<int, 3>{0, 0, 0});
    if (afternoon) {
        if (!time || h < 1 || h > 12) return std::nullopt;
        h = h % 12 + (*afternoon ? 12 : 0);
    }
    return OnWeekday(Local(y, mo, d, h, mi, s), weekday);
}
}  // namespace

std::optional<Engine::DateTime> ReadSheetDate(std::string_view cell) {
    std::string_view text = Engine::Trim(cell);
    if (auto gmt = Engine::ToLowerAscii(text).find(" gmt"); gmt != std::string::npos)
        text = Engine::Trim(text.substr(0, gmt));
    if (text.empty()) return std::nullopt;
    if (auto exact = ExactDate(text)) return exact;
    if (auto general = GeneralDate(text)) return general;
    if (auto iso = Engine::DateTime::ParseIso8601(text))
        return iso->Kind() == Engine::DateTimeKind::Utc ? iso->ToLocalTime()
                                                        : iso->WithKind(Engine::DateTimeKind::Local);
    return std::nullopt;
}

}  // namespace GameKit
