/*
 * Checks and converts single JSON values for the templates of json_mapping.h, and words the errors
 * they report. ReadValue picks a reader by the target type; the reader tests the kind of the
 * value, converts it and writes `out` only on success. A failure goes through
 * JsonReadContext::Fail, which stores the message and returns false, so it travels up the
 * recursion unchanged. The path in the same context is then left as it stands and becomes the
 * member named in the result.
 */
#include "engine/core/json_mapping.h"

#include "engine/core/text_format.h"

#include <cfloat>
#include <cmath>

namespace Engine {

std::string JsonReadResult::ToString() const {
    if (Ok()) return "ok";
    return member.empty() ? error : member + ": " + error;
}

namespace Detail {

namespace {

// Long strings are cut before they are quoted, so the dots land after the closing quote; arrays
// and objects give only their type name, which keeps messages short.
std::string Describe(const Json& j) {
    if (j.IsString()) {
        const std::string& s = j.AsString();
        return s.size() > 40 ? Json(s.substr(0, 40)).Dump() + "..." : j.Dump();
    }
    if (j.IsArray() || j.IsObject()) return std::string(j.TypeName());
    return j.Dump();
}

bool Mismatch(JsonReadContext& c, std::string_view wanted, const Json& j) {
    return c.Fail("expected " + std::string(wanted) + ", got " + Describe(j));
}

bool TextAllowed(const JsonReadContext& c, const Json& j) { return c.policy.valuesAsText && j.IsString(); }

}  // namespace

bool FailNull(JsonReadContext& c, std::string_view wanted) {
    return c.Fail("expected " + std::string(wanted) + ", got null");
}

void PushIndex(std::string& path, std::size_t index) { path += "[" + std::to_string(index) + "]"; }

// The dot only separates: "levels" on an empty path stays "levels", then "easy" makes
// "levels.easy". Callers undo a push by resizing the path to its earlier length.
void PushKey(std::string& path, std::string_view key) {
    if (!path.empty()) path.push_back('.');
    path += key;
}

bool ReadBool(JsonReadContext& c, const Json& j, bool& out) {
    if (j.IsBool()) {
        out = j.AsBool();
        return true;
    }
    if (TextAllowed(c, j))
        if (const auto v = TryParseBool(j.AsString())) {
            out = *v;
            return true;
        }
    return Mismatch(c, "a boolean", j);
}

bool ReadSigned(JsonReadContext& c, const Json& j, std::int64_t& out, std::int64_t min, std::int64_t max) {
    std::optional<std::int64_t> value;
    bool tooLarge = false;
    if (j.GetType() == Json::Type::Int) {
        value = j.AsInt64();
    } else if (j.GetType() == Json::Type::UInt) {
        // Json's integer constructor picks UInt only above INT64_MAX, so no signed range can hold
        // the value.
        tooLarge = true;
    } else if (j.GetType() == Json::Type::Double) {
        const double d = j.AsDouble();
        // 3.0 passes and 3.5 does not. NaN differs from itself and stops here; infinity equals its
        // own truncation and falls to the range test.
        if (d != std::trunc(d)) return Mismatch(c, "a whole number", j);
        // Tested before the cast, which is undefined for a double out of range. The upper bound is
        // exclusive because 2^63 is a double but INT64_MAX is not.
        if (d >= -0x1p63 && d < 0x1p63)
            value = std::int64_t(d);
        else
            tooLarge = true;
    } else if (TextAllowed(c, j)) {
        value = TryParseInt64(j.AsString());
        if (!value) return Mismatch(c, "a whole number", j);
    } else {
        return Mismatch(c, "a number", j);
    }
    // `tooLarge` must come first: `value` is empty when it is set.
    if (tooLarge || *value < min || *value > max)
        return c.Fail(Describe(j) + " is out of range (" + std::to_string(min) + " to " + std::to_string(max) + ")");
    out = *value;
    return true;
}

bool ReadUnsigned(JsonReadContext& c, const Json& j, std::uint64_t& out, std::uint64_t max) {
    std::optional<std::uint64_t> value;
    bool outOfRange = false;
    if (j.GetType() == Json::Type::Int) {
        // The sign is checked before the cast, which would turn -1 into 18446744073709551615.
        if (j.AsInt64() < 0)
            outOfRange = true;
        else
            value = std::uint64_t(j.AsInt64());
    } else if (j.GetType() == Json::Type::UInt) {
        value = j.AsUInt64();
    } else if (j.GetType() == Json::Type::Double) {
        const double d = j.AsDouble();
        if (d != std::trunc(d)) return Mismatch(c, "a whole number", j);
        if (d >= 0 && d < 0x1p64)
            value = std::uint64_t(d);
        else
            outOfRange = true;
    } else if (TextAllowed(c, j)) {
        value = TryParseUInt64(j.AsString());
        if (!value) return Mismatch(c, "a whole number", j);
    } else {
        return Mismatch(c, "a number", j);
    }
    if (outOfRange || *value > max) return c.Fail(Describe(j) + " is out of range (0 to " + std::to_string(max) + ")");
    out = *value;
    return true;
}

bool ReadReal(JsonReadContext& c, const Json& j, double& out, bool single) {
    double value;
    if (j.IsNumber()) {
        value = j.AsDouble();
    } else if (TextAllowed(c, j)) {
        // Straight from the decimal text to a float: no double rounding.
        if (single) {
            const auto f = TryParseFloat(j.AsString());
            if (!f) return Mismatch(c, "a number", j);
            out = *f;
            return true;
        }
        const auto d = TryParseDouble(j.AsString());
        if (!d) return Mismatch(c, "a number", j);
        value = *d;
    } else {
        return Mismatch(c, "a number", j);
    }
    // A double just above FLT_MAX may still round to it: 3.4028235e38 is slightly larger, yet
    // below the midpoint to 2^128, so it is clamped instead of refused.
    if (single && std::isfinite(value) && std::fabs(value) > double(FLT_MAX)) {
        // Beyond half a unit above the largest float nothing rounds to it.
        if (std::fabs(value) >= 0x1.ffffffp127) return c.Fail(Describe(j) + " is out of range for a float");
        value = std::copysign(double(FLT_MAX), value);
    }
    out = single ? double(float(value)) : value;
    return true;
}

bool ReadString(JsonReadContext& c, const Json& j, std::string& out) {
    if (j.IsString()) {
        out = j.AsString();
        return true;
    }
    if (c.policy.valuesAsText && (j.IsNumber() || j.IsBool())) {
        out = j.Dump();
        return true;
    }
    return Mismatch(c, "a string", j);
}

bool ReadEnum(JsonReadContext& c, const Json& j, std::int64_t& out, std::span<const EnumEntry> table, bool flags) {
    if (j.GetType() == Json::Type::Int) {
        out = j.AsInt64();
        return true;
    }
    if (j.GetType() == Json::Type::UInt) {
        // The cast keeps the 64 bits, so a value with the top bit set is negative here until
        // ReadValue casts it to the enumeration's underlying type.
        out = std::int64_t(j.AsUInt64());
        return true;
    }
    if (j.IsString()) {
        if (const auto v = ParseEnum(j.AsString(), table, flags, c.policy.enumsIgnoreCase)) {
            out = *v;
            return true;
        }
    }
    std::string names;
    for (const auto& entry : table) {
        if (!names.empty()) names += ", ";
        names += entry.name;
    }
    return Mismatch(c, "one of " + names, j);
}

// The result points at `j` or into `holder`, so both must outlive its use.
const Json* Structured(JsonReadContext& c, const Json& j, Json& holder, Json::Type wanted) {
    const Json* value = &j;
    if (TextAllowed(c, j)) {
        JsonParseError error;
        auto parsed = Json::TryParse(j.AsString(), &error);
        if (!parsed) {
            c.Fail("the text is not JSON (" + error.ToString() + ")");
            return nullptr;
        }
        holder = std::move(*parsed);
        value = &holder;
    }
    if (value->GetType() != wanted) {
        // Describes `j`, not the parsed value, so the message quotes the text as it arrived.
        Mismatch(c, wanted == Json::Type::Array ? "an array" : "an object", j);
        return nullptr;
    }
    return value;
}

}  // namespace Detail

}  // namespace Engine
