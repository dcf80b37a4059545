/*
 * Converts numbers and booleans to text and back without consulting the locale, and rounds doubles
 * to whole numbers. Reals are written along one of two paths: a given number of decimals goes
 * through FormatReal, which rounds the exact decimal expansion, while the shortest form rearranges
 * the fewest digits that still read back as the same value. Parsing trims the ends, must then
 * consume all the remaining text, and reports failure as an empty optional. The public functions
 * are thin entries to the templates and helpers in the unnamed namespace, and no state is kept
 * between calls.
 */
#include "engine/core/text_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace Engine {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The result is a view into the caller's characters, so it lives no longer than they do; text of
// nothing but whitespace becomes empty.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Folds only the letters A to Z; other bytes must match exactly.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// Digits of |value| with `decimals` fraction digits, rounded half away from zero from the exact expansion.
// Returns the integer digits and the fraction digits.
void RoundedDigits(double value, int decimals, std::string& whole, std::string& fraction) {
    value = std::fabs(value);
    int exponent;
    // frexp writes value as m * 2^exponent with m in [0.5, 1). For 0.125 the exponent is -2, which
    // asks for 55 fraction digits, more than enough to be exact.
    std::frexp(value, &exponent);
    // A double's lowest bit is at most 2^(exponent-53) (and never below 2^-1074): that many fraction digits are exact.
    const int exact = std::min(1074, std::max(decimals + 1, 53 - exponent));
    // Large enough only because FormatReal caps decimals at 100: the largest double takes 309
    // integer digits plus 101 fraction digits, the smallest takes 1074 fraction digits after "0.".
    char buffer[1500];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, exact);
    const std::string_view text(buffer, std::size_t(result.ptr - buffer));
    const std::size_t point = text.find('.');
    whole = std::string(text.substr(0, point));
    const std::string_view all = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    fraction = std::string(all.substr(0, std::size_t(decimals)));
    fraction.resize(std::size_t(decimals), '0');
    // The first dropped digit decides alone, since the expansion is exact. 2.5 with no decimals
    // gives 3, but 1.005 with two gives 1.00, because the stored double is slightly below 1.005.
    if (all.size() > std::size_t(decimals) && all[std::size_t(decimals)] >= '5') {
        // Carry from the last kept digit upwards.
        std::string digits = whole + fraction;
        // Trailing nines turn to zeros until a digit can be raised. 9.96 with one decimal keeps
        // "99", becomes "00", gains a leading 1 and is split from the right into "10" and "0".
        int i = int(digits.size()) - 1;
        while (i >= 0 && digits[std::size_t(i)] == '9') digits[std::size_t(i--)] = '0';
        if (i >= 0)
            digits[std::size_t(i)]++;
        else
            digits.insert(digits.begin(), '1');
        whole = digits.substr(0, digits.size() - std::size_t(decimals));
        fraction = digits.substr(digits.size() - std::size_t(decimals));
    }
}

std::string Group(const std::string& digits) {
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A comma goes in wherever a multiple of three digits remains: "1234567" gets one before
        // the 2 and one before the 5.
        if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

std::string FormatReal(double value, int decimals, bool grouped) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    decimals = std::clamp(decimals, 0, 100);
    std::string whole, fraction;
    RoundedDigits(value, decimals, whole, fraction);
    // The sign comes from the input, not from the rounded digits, so -0.001 with two decimals
    // gives "-0.00".
    std::string out = std::signbit(value) ? "-" : "";
    out += grouped ? Group(whole) : whole;
    if (decimals > 0) out += "." + fraction;
    return out;
}

// The host runtimes' general form over the shortest round-trip digits.
template <class T>
std::string Shortest(T value, int precision) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view text(buffer, std::size_t(result.ptr - buffer));  // "-d.ddde+XX"
    const std::size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e))
        if (c >= '0' && c <= '9') digits.push_back(c);
    int exponent = 0;
    // from_chars accepts a minus sign but no plus, so a plus is stepped over.
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    const int scale = exponent + 1;  // digits before the decimal point
    const int count = int(digits.size());
    std::string out = value < 0 ? "-" : "";
    // With precision 15, 1e14 has scale 15 and is written out in full, while 1e15 has scale 16 and
    // becomes "1E+15". At the small end 0.0001 has scale -3 and stays plain; 0.00001 becomes
    // "1E-05".
    if (scale > std::max(count, precision) || scale < -3) {
        out.push_back(digits[0]);
        if (count > 1) out += "." + digits.substr(1);
        out += exponent < 0 ? "E-" : "E+";
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10) out.push_back('0');
        out += std::to_string(magnitude);
    } else if (scale <= 0) {
        out += "0." + std::string(std::size_t(-scale), '0') + digits;
    } else if (scale >= count) {
        out += digits + std::string(std::size_t(scale - count), '0');
    } else {
        // The point falls inside the digits: 1234.5 has digits "12345" and scale 4.
        out += digits.substr(0, std::size_t(scale)) + "." + digits.substr(std::size_t(scale));
    }
    return out;
}

// Reads the magnitude as 64 unsigned bits and applies sign and range afterwards, so one path
// serves every integer type. Digits beyond 64 bits fail in from_chars.
template <class T>
std::optional<T> ParseInteger(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    std::uint64_t magnitude;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if constexpr (std::is_signed_v<T>) {
        // The negative side reaches one further: for int, 2147483648 is accepted only after a
        // minus.
        const std::uint64_t limit = std::uint64_t(std::numeric_limits<T>::max()) + (negative ? 1 : 0);
        if (magnitude > limit) return std::nullopt;
        // Subtracting 1 before the conversion and again after the negation keeps the lowest value
        // of T from overflowing on the way; "-0" still comes out as 0.
        return negative ? T(-std::int64_t(magnitude - 1) - 1) : T(magnitude);
    } else {
        // "-0" is a valid unsigned zero; any other negative number is refused.
        if (negative && magnitude != 0) return std::nullopt;
        if (magnitude > std::numeric_limits<T>::max()) return std::nullopt;
        return T(magnitude);
    }
}

template <class T>
std::optional<T> ParseReal(std::string_view text) {
    text = Trim(text);
    std::string_view body = text;
    bool negative = false;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    if (EqualsNoCase(body, "infinity"))
        return negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
    // Compared with the sign still in place, so "-nan" is refused although "-infinity" is
    // accepted.
    if (EqualsNoCase(text, "nan")) return std::numeric_limits<T>::quiet_NaN();
    // Check the grammar here: from_chars would also take "inf", "nan(...)" and similar.
    std::size_t i = 0, mantissaDigits = 0;
    auto digits = [&] {
        std::size_t n = 0;
        while (i < body.size() && body[i] >= '0' && body[i] <= '9') ++i, ++n;
        return n;
    };
    mantissaDigits += digits();
    if (i < body.size() && body[i] == '.') {
        ++i;
        mantissaDigits += digits();
    }
    // Digits may stand on either side of the point, so "5." and ".5" pass but "." does not.
    if (mantissaDigits == 0) return std::nullopt;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) ++i;
        if (digits() == 0) return std::nullopt;
    }
    if (i != body.size()) return std::nullopt;
    T value;
    const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (error != std::errc() || end != body.data() + body.size()) return std::nullopt;
    return negative ? -value : value;
}

// Converting an out-of-range double or a NaN to int is undefined behaviour, so those cases are
// settled before the cast. NaN goes first because it fails every comparison.
int ClampToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return int(value);
}

}  // namespace

std::string FormatBool(bool value) { return value ? "True" : "False"; }

std::string FormatGrouped(std::int64_t value) {
    // Negating in unsigned arithmetic also works for the lowest int64, whose magnitude has no
    // signed counterpart.
    const std::uint64_t magnitude = value < 0 ? 0 - std::uint64_t(value) : std::uint64_t(value);
    return (value < 0 ? "-" : "") + Group(std::to_string(magnitude));
}

std::string FormatGrouped(double value, int decimals) { return FormatReal(value, decimals, true); }
std::string FormatFixed(double value, int decimals) { return FormatReal(value, decimals, false); }

// The 7 here and the 15 below only set where exponent notation begins; they never cut digits, so
// 16777216 keeps all eight.
std::string FormatShortest(float value) { return Shortest(value, 7); }
std::string FormatShortest(double value) { return Shortest(value, 15); }

double RoundHalfToEven(double value) {
    const double r = std::round(value);
    // std::round goes away from zero; step back to the even neighbour on an exact half.
    if (std::fabs(value - std::trunc(value)) == 0.5) return 2.0 * std::round(value / 2.0);
    return r;
}
double RoundHalfAwayFromZero(double value) { return std::round(value); }
int RoundHalfToEvenToInt(double value) { return ClampToInt(RoundHalfToEven(value)); }
int RoundHalfAwayFromZeroToInt(double value) { return ClampToInt(RoundHalfAwayFromZero(value)); }

std::optional<int> TryParseInt(std::string_view text) { return ParseInteger<int>(text); }
std::optional<std::int64_t> TryParseInt64(std::string_view text) { return ParseInteger<std::int64_t>(text); }
std::optional<std::uint64_t> TryParseUInt64(std::string_view text) { return ParseInteger<std::uint64_t>(text); }
std::optional<float> TryParseFloat(std::string_view text) { return ParseReal<float>(text); }
std::optional<double> TryParseDouble(std::string_view text) { return ParseReal<double>(text); }

// Takes just the two words, in either case; "1" and "0" give an empty result.
std::optional<bool> TryParseBool(std::string_view text) {
    text = Trim(text);
    if (EqualsNoCase(text, "true")) return true;
    if (EqualsNoCase(text, "false")) return false;
    return std::nullopt;
}

}  // namespace Engine
