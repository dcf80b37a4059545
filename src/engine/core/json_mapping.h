#pragma once

// Records to and from JSON through their field lists (engine/core/fields.h).
//
// What maps to what:
//   bool, integers, float, double          booleans and numbers (integers keep all 64 bits; a float is written in
//                                          its shortest 32-bit form)
//   std::string                            a string; null reads as ""
//   std::optional<T>, shared_ptr, unique_ptr   null when empty: the way to say "this text or record may be null"
//   std::vector<T>, StableList<T>          arrays (StableList when elements must keep their addresses)
//   std::map<std::string, T>               objects, one member per key
//   enumerations with EnumNames            their names ("Free, Ad" for flags); numbers are read too
//   other enumerations                     their numbers
//   Json                                   itself, raw
//   records (static Fields())              objects with the members in declaration order
// Members the record does not know are ignored; members the JSON lacks leave their fields as they are.
//
// A format that departs from this in a few places (save files, for one) passes its own mapping, derived from
// JsonMapping, as the first template argument of ToJson and FromJson; see JsonMapping for what it may change.

#include "engine/core/enum_names.h"
#include "engine/core/fields.h"
#include "engine/core/json.h"
#include "engine/core/stable_list.h"

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

/// How FromJson fills an existing object.
struct JsonReadPolicy {
    /// A JSON array adds its elements to the existing list (and an object its keys to a map) instead of
    /// replacing it.
    bool appendToLists = false;
    /// Strings are converted to the member's type: "12" -> 12, "true"/"True" -> true, "Free, Ad" -> flags, and a
    /// string holding JSON ("[1,2]") -> a list or record.
    bool valuesAsText = false;
    /// A JSON null leaves its member unchanged instead of emptying it.
    bool nullKeepsValue = false;
    /// Enumeration names match in any case.
    bool enumsIgnoreCase = false;

    /// Save files: fill in place, arrays append.
    static constexpr JsonReadPolicy SaveFile() { return {true, false, false, false}; }
    /// Remote configuration: arrays replace, values arrive as text, null keeps the value.
    static constexpr JsonReadPolicy RemoteConfig() { return {false, true, true, false}; }
    /// A plain read, meant for a default-constructed object.
    static constexpr JsonReadPolicy Fresh() { return {}; }
};

/// The outcome of a read. Reading stops at the first bad value: members before it are applied, the bad one and
/// those after it are not (a list or map is applied whole or not at all).
struct JsonReadResult {
    /// Where it failed: "songs[2].stars", "levels.easy"; empty for the text as a whole.
    std::string member;
    /// Empty when every value was read.
    std::string error;

    bool Ok() const { return error.empty(); }
    explicit operator bool() const { return Ok(); }
    /// "songs[2].stars: expected a number, got \"lots\"".
    std::string ToString() const;
};

namespace Detail {
struct JsonReadContext;
}

/// The engine's own mapping, and the base of any other. A derived mapping may hide these members:
///   - `Handles<T>`: true for types the mapping reads and writes itself, through
///     `static Json Write(const T&)` and `static bool Read(Detail::JsonReadContext&, const Json&, T&)` (the read
///     sees nulls too);
///   - `enumsAsNumbers`: every enumeration is written as its integer value (flags as the combined integer); names
///     are still read;
///   - `AfterRecord(record, object)`: adds members after a record's fields; they are written, never read back.
struct JsonMapping {
    template <class T>
    static constexpr bool Handles = false;
    static constexpr bool enumsAsNumbers = false;
    template <class T>
    static void AfterRecord(const T& /*record*/, Json& /*object*/) {}
};

namespace Detail {

struct JsonReadContext {
    const JsonReadPolicy& policy;
    std::string path;
    std::string error;

    bool Fail(std::string message) {
        error = std::move(message);
        return false;
    }
};

bool ReadBool(JsonReadContext& c, const Json& j, bool& out);
bool ReadSigned(JsonReadContext& c, const Json& j, std::int64_t& out, std::int64_t min, std::int64_t max);
bool ReadUnsigned(JsonReadContext& c, const Json& j, std::uint64_t& out, std::uint64_t max);
bool ReadReal(JsonReadContext& c, const Json& j, double& out, bool single);
bool ReadString(JsonReadContext& c, const Json& j, std::string& out);
bool ReadEnum(JsonReadContext& c, const Json& j, std::int64_t& out, std::span<const EnumEntry> table, bool flags);
/// The value itself, or the JSON inside a string when values arrive as text (parsed into `holder`); nullptr
/// after a failure.
const Json* Structured(JsonReadContext& c, const Json& j, Json& holder, Json::Type wanted);
bool FailNull(JsonReadContext& c, std::string_view wanted);
void PushIndex(std::string& path, std::size_t index);
void PushKey(std::string& path, std::string_view key);

template <class T>
struct ListTraits : std::false_type {};
template <class T, class A>
struct ListTraits<std::vector<T, A>> : std::true_type {};
template <class T>
struct ListTraits<StableList<T>> : std::true_type {};

template <class T>
struct MapTraits : std::false_type {};
template <class T, class C, class A>
struct MapTraits<std::map<std::string, T, C, A>> : std::true_type {};

template <class T>
struct OptionalTraits : std::false_type {};
template <class T>
struct OptionalTraits<std::optional<T>> : std::true_type {};

template <class T>
struct PointerTraits : std::false_type {};
template <class T>
struct PointerTraits<std::shared_ptr<T>> : std::true_type {
    static std::shared_ptr<T> Make() { return std::make_shared<T>(); }
};
template <class T>
struct PointerTraits<std::unique_ptr<T>> : std::true_type {
    static std::unique_ptr<T> Make() { return std::make_unique<T>(); }
};

template <class T>
inline constexpr bool AlwaysFalse = false;

template <class M = JsonMapping, class T>
bool ReadValue(JsonReadContext& c, const Json& j, T& out);

template <class T>
bool ReadNull(JsonReadContext& c, T& out) {
    if (c.policy.nullKeepsValue) return true;
    if constexpr (std::is_same_v<T, Json>) {
        out = Json();
    } else if constexpr (OptionalTraits<T>::value || PointerTraits<T>::value) {
        out.reset();
    } else if constexpr (std::is_same_v<T, std::string> || ListTraits<T>::value || MapTraits<T>::value) {
        out.clear();
    } else if constexpr (Record<T>) {
        out = T{};
    } else if constexpr (std::is_same_v<T, bool>) {
        return FailNull(c, "a boolean");
    } else if constexpr (std::is_enum_v<T>) {
        return FailNull(c, "an enumeration value");
    } else {
        return FailNull(c, "a number");
    }
    return true;
}

template <class M, class T>
bool ReadValue(JsonReadContext& c, const Json& j, T& out) {
    if constexpr (M::template Handles<T>) {
        return M::Read(c, j, out);
    } else if constexpr (std::is_same_v<T, Json>) {
        if (j.IsNull() && c.policy.nullKeepsValue) return true;
        out = j;
        return true;
    } else {
        if (j.IsNull()) return ReadNull(c, out);
        if constexpr (std::is_same_v<T, bool>) {
            return ReadBool(c, j, out);
        } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
            std::int64_t v;
            if (!ReadSigned(c, j, v, std::numeric_limits<T>::min(), std::numeric_limits<T>::max())) return false;
            out = T(v);
            return true;
        } else if constexpr (std::is_integral_v<T>) {
            std::uint64_t v;
            if (!ReadUnsigned(c, j, v, std::numeric_limits<T>::max())) return false;
            out = T(v);
            return true;
        } else if constexpr (std::is_floating_point_v<T>) {
            double v;
            if (!ReadReal(c, j, v, std::is_same_v<T, float>)) return false;
            out = T(v);
            return true;
        } else if constexpr (std::is_same_v<T, std::string>) {
            return ReadString(c, j, out);
        } else if constexpr (NamedEnum<T>) {
            std::int64_t v;
            if (!ReadEnum(c, j, v, EnumTable<T>(), FlagsEnum<T>)) return false;
            out = T(std::underlying_type_t<T>(v));
            return true;
        } else if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> v;
            if (!ReadValue<M>(c, j, v)) return false;
            out = T(v);
            return true;
        } else if constexpr (OptionalTraits<T>::value) {
            if (out) return ReadValue<M>(c, j, *out);
            typename T::value_type fresh{};
            if (!ReadValue<M>(c, j, fresh)) return false;
            out = std::move(fresh);
            return true;
        } else if constexpr (PointerTraits<T>::value) {
            if (out) return ReadValue<M>(c, j, *out);
            auto fresh = PointerTraits<T>::Make();
            if (!ReadValue<M>(c, j, *fresh)) return false;
            out = std::move(fresh);
            return true;
        } else if constexpr (ListTraits<T>::value) {
            Json holder;
            const Json* array = Structured(c, j, holder, Json::Type::Array);
            if (!array) return false;
            T items;
            const std::size_t mark = c.path.size();
            std::size_t index = 0;
            for (const Json& element : array->AsArray()) {
                typename T::value_type item{};
                PushIndex(c.path, index++);
                if (!ReadValue<M>(c, element, item)) return false;
                c.path.resize(mark);
                items.push_back(std::move(item));
            }
            if (!c.policy.appendToLists) out.clear();
            for (auto& item : items) out.push_back(std::move(item));
            return true;
        } else if constexpr (MapTraits<T>::value) {
            Json holder;
            const Json* object = Structured(c, j, holder, Json::Type::Object);
            if (!object) return false;
            T entries;
            const std::size_t mark = c.path.size();
            for (const auto& [key, element] : object->AsObject()) {
                typename T::mapped_type item{};
                PushKey(c.path, key);
                if (!ReadValue<M>(c, element, item)) return false;
                c.path.resize(mark);
                entries.insert_or_assign(key, std::move(item));
            }
            if (!c.policy.appendToLists) out.clear();
            for (auto& [key, item] : entries) out.insert_or_assign(key, std::move(item));
            return true;
        } else if constexpr (Record<T>) {
            Json holder;
            const Json* object = Structured(c, j, holder, Json::Type::Object);
            if (!object) return false;
            const std::size_t mark = c.path.size();
            for (const auto& [name, value] : object->AsObject()) {
                bool ok = true;
                VisitField(out, name, [&](auto& member) {
                    PushKey(c.path, name);
                    ok = ReadValue<M>(c, value, member);
                });
                if (!ok) return false;
                c.path.resize(mark);
            }
            return true;
        } else {
            static_assert(AlwaysFalse<T>, "no JSON mapping for this type: give it Fields() or use a supported type");
        }
    }
}

}  // namespace Detail

/// The JSON form of a value (see the table at the top of this file).
template <class M = JsonMapping, class T>
Json ToJson(const T& value) {
    using Detail::ListTraits, Detail::MapTraits, Detail::OptionalTraits, Detail::PointerTraits;
    if constexpr (M::template Handles<T>) {
        return M::Write(value);
    } else if constexpr (std::is_same_v<T, Json>) {
        return value;
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (NamedEnum<T> && !M::enumsAsNumbers) {
        return Json(EnumToString(value));
    } else if constexpr (std::is_enum_v<T>) {
        return Json(std::underlying_type_t<T>(value));
    } else if constexpr (OptionalTraits<T>::value || PointerTraits<T>::value) {
        return value ? ToJson<M>(*value) : Json();
    } else if constexpr (ListTraits<T>::value) {
        Json::Array items;
        items.reserve(value.size());
        for (const auto& item : value) items.push_back(ToJson<M>(item));
        return Json(std::move(items));
    } else if constexpr (MapTraits<T>::value) {
        Json::Object members;
        members.reserve(value.size());
        for (const auto& [key, item] : value) members.emplace_back(key, ToJson<M>(item));
        return Json(std::move(members));
    } else if constexpr (Record<T>) {
        Json::Object members;
        members.reserve(FieldCount<T>);
        ForEachField(value,
                     [&](std::string_view name, const auto& member) { members.emplace_back(name, ToJson<M>(member)); });
        Json object(std::move(members));
        M::AfterRecord(value, object);
        return object;
    } else {
        static_assert(Detail::AlwaysFalse<T>,
                      "no JSON mapping for this type: give it Fields() or use a supported type");
    }
}

/// Fills an existing object from JSON under `policy`.
template <class M = JsonMapping, class T>
JsonReadResult FromJson(const Json& json, T& into, const JsonReadPolicy& policy = JsonReadPolicy::Fresh()) {
    Detail::JsonReadContext context{policy, {}, {}};
    JsonReadResult result;
    if (!Detail::ReadValue<M>(context, json, into)) {
        result.member = std::move(context.path);
        result.error = std::move(context.error);
    }
    return result;
}

/// The value as JSON text: compact, or indented by `indent` spaces.
template <class T>
std::string Serialize(const T& value, int indent = -1) {
    return ToJson(value).Dump(indent);
}

/// Parses `text` and fills `into`; a syntax error leaves `into` untouched and reports the line and column.
template <class T>
JsonReadResult Deserialize(std::string_view text, T& into, const JsonReadPolicy& policy = JsonReadPolicy::Fresh()) {
    JsonParseError error;
    const auto json = Json::TryParse(text, &error);
    if (!json) return JsonReadResult{{}, error.ToString()};
    return FromJson(*json, into, policy);
}

}  // namespace Engine
