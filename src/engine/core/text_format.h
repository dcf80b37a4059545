#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Numbers and booleans as text, the same on every machine whatever its locale: '.' is the decimal point and ','
// groups thousands.

/// "True" / "False".
std::string FormatBool(bool value);

/// Thousands grouped: 1250 -> "1,250", -1250 -> "-1,250".
std::string FormatGrouped(std::int64_t value);
/// Thousands grouped with `decimals` fraction digits (0 for whole numbers), rounded half away from zero on the
/// exact binary value: 1249.5 -> "1,250", 0.125 with 2 -> "0.13". A negative value that rounds to zero keeps
/// its sign ("-0").
std::string FormatGrouped(double value, int decimals = 0);
/// Fixed fraction digits, rounded as FormatGrouped: 2.25 with 1 -> "2.3", 1.005 with 2 -> "1.00" (its exact
/// value is 1.00499999999999989...). Floats are read at their exact value too (2.35f is 2.3499999...).
std::string FormatFixed(double value, int decimals);

/// The shortest text that reads back as the same value: 1.15f -> "1.15", 0.1f -> "0.1". A value switches to an
/// exponent below 0.0001, or when its integer digits outnumber both its significant digits and 7 (float) or 15
/// (double): 1e-7f -> "1E-07", 1e8f -> "1E+08", 12345678f -> "12345678", 3.4028235e38f -> "3.4028235E+38".
/// "NaN", "Infinity", "-Infinity".
std::string FormatShortest(float value);
std::string FormatShortest(double value);

/// 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
double RoundHalfToEven(double value);
/// 2.5 -> 3, -2.5 -> -3.
double RoundHalfAwayFromZero(double value);
/// The same, to an integer; values beyond the int range are clamped and NaN gives 0.
int RoundHalfToEvenToInt(double value);
int RoundHalfAwayFromZeroToInt(double value);

// Strict parsing: an optional sign ('+' or '-') and digits, for the real types also a '.' fraction and an
// exponent ("1.5e3", ".5", "5."); spaces, tabs and line breaks around the number are allowed, nothing else is:
// "12x", "1,5", "0x10", "" and out-of-range values fail. The real types also read "NaN", "Infinity" and
// "-Infinity" in any case.
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseInt64(std::string_view text);
std::optional<std::uint64_t> TryParseUInt64(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
/// "true" / "false" in any case, surrounding spaces allowed.
std::optional<bool> TryParseBool(std::string_view text);

}  // namespace Engine
