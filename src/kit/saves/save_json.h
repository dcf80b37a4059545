#pragma once

// The JSON form of save files and data assets. It follows the engine's record mapping (engine/core/json_mapping.h)
// with three differences that make a save file a stable format:
//   - enumerations are written as their integer values (flags as the combined integer); names are still read;
//   - a record may add read-only values after its fields (`void WriteReadOnlyMembers(Engine::Json& object) const`);
//     they are written, never read back;
//   - a member may hold a polymorphic payload (`std::shared_ptr<P>`, P derived from SavePayload), written and
//     filled by the payload itself.
// Everything else (64-bit integers kept exact, floats in their shortest 32-bit form with ".0" kept, nulls written,
// keys in declaration order) is the engine's.

#include "engine/core/json_mapping.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace GameKit {

/// A value whose concrete type only it knows: it writes itself and fills itself in place.
class SavePayload {
public:
    virtual ~SavePayload() = default;
    virtual Engine::Json WriteJson() const = 0;
    virtual Engine::JsonReadResult ReadJson(const Engine::Json& json, const Engine::JsonReadPolicy& policy) = 0;
};

namespace SaveJson {

namespace Detail {

using Engine::Detail::JsonReadContext;

template <class T>
struct PayloadPointer : std::false_type {};
template <class P>
    requires std::is_base_of_v<SavePayload, P>
struct PayloadPointer<std::shared_ptr<P>> : std::true_type {
    using Payload = P;
};

template <class T>
concept HasReadOnlyMembers = requires(const T& t, Engine::Json& j) { t.WriteReadOnlyMembers(j); };

/// A payload type that can make an object for a value it meets in a file where the member held none.
template <class P>
concept MakesPayload = requires(const Engine::Json& j) {
    { P::MakeForJson(j) } -> std::convertible_to<std::shared_ptr<P>>;
};

template <class T>
bool Read(JsonReadContext& c, const Engine::Json& j, T& out);

template <class T>
bool ReadPayload(JsonReadContext& c, const Engine::Json& j, std::shared_ptr<T>& out) {
    if (j.IsNull()) {
        if (!c.policy.nullKeepsValue) out.reset();
        return true;
    }
    if (!out) {
        if constexpr (MakesPayload<T>) {
            auto made = T::MakeForJson(j);
            if (!made) return c.Fail("no payload type reads " + std::string(j.TypeName()));
            out = std::move(made);
        } else {
            return c.Fail("the member holds no payload to fill");
        }
    }
    const Engine::JsonReadResult result = out->ReadJson(j, c.policy);
    if (result) return true;
    if (!result.member.empty()) Engine::Detail::PushKey(c.path, result.member);
    return c.Fail(result.error);
}

template <class T>
bool Read(JsonReadContext& c, const Engine::Json& j, T& out) {
    using namespace Engine::Detail;
    if constexpr (PayloadPointer<T>::value) {
        return ReadPayload(c, j, out);
    } else if constexpr (OptionalTraits<T>::value) {
        if (j.IsNull()) return ReadNull(c, out);
        if (out) return Read(c, j, *out);
        typename T::value_type fresh{};
        if (!Read(c, j, fresh)) return false;
        out = std::move(fresh);
        return true;
    } else if constexpr (PointerTraits<T>::value) {
        if (j.IsNull()) return ReadNull(c, out);
        if (out) return Read(c, j, *out);
        auto fresh = PointerTraits<T>::Make();
        if (!Read(c, j, *fresh)) return false;
        out = std::move(fresh);
        return true;
    } else if constexpr (ListTraits<T>::value) {
        if (j.IsNull()) return ReadNull(c, out);
        Engine::Json holder;
        const Engine::Json* array = Structured(c, j, holder, Engine::Json::Type::Array);
        if (!array) return false;
        T items;
        const std::size_t mark = c.path.size();
        std::size_t index = 0;
        for (const Engine::Json& element : array->AsArray()) {
            typename T::value_type item{};
            PushIndex(c.path, index++);
            if (!Read(c, element, item)) return false;
            c.path.resize(mark);
            items.push_back(std::move(item));
        }
        if (!c.policy.appendToLists) out.clear();
        for (auto& item : items) out.push_back(std::move(item));
        return true;
    } else if constexpr (MapTraits<T>::value) {
        if (j.IsNull()) return ReadNull(c, out);
        Engine::Json holder;
        const Engine::Json* object = Structured(c, j, holder, Engine::Json::Type::Object);
        if (!object) return false;
        T entries;
        const std::size_t mark = c.path.size();
        for (const auto& [key, element] : object->AsObject()) {
            typename T::mapped_type item{};
            PushKey(c.path, key);
            if (!Read(c, element, item)) return false;
            c.path.resize(mark);
            entries.insert_or_assign(key, std::move(item));
        }
        if (!c.policy.appendToLists) out.clear();
        for (auto& [key, item] : entries) out.insert_or_assign(key, std::move(item));
        return true;
    } else if constexpr (Engine::Record<T>) {
        if (j.IsNull()) return ReadNull(c, out);
        Engine::Json holder;
        const Engine::Json* object = Structured(c, j, holder, Engine::Json::Type::Object);
        if (!object) return false;
        const std::size_t mark = c.path.size();
        for (const auto& [name, value] : object->AsObject()) {
            bool ok = true;
            Engine::VisitField(out, name, [&](auto& member) {
                PushKey(c.path, name);
                ok = Read(c, value, member);
            });
            if (!ok) return false;
            c.path.resize(mark);
        }
        return true;
    } else {
        // Scalars, texts, enumerations and raw JSON read as the engine reads them.
        return ReadValue(c, j, out);
    }
}

}  // namespace Detail

/// The save-file form of a value.
template <class T>
Engine::Json Write(const T& value) {
    using namespace Engine::Detail;
    if constexpr (Detail::PayloadPointer<T>::value) {
        return value ? value->WriteJson() : Engine::Json();
    } else if constexpr (std::is_enum_v<T>) {
        return Engine::Json(std::underlying_type_t<T>(value));
    } else if constexpr (OptionalTraits<T>::value || PointerTraits<T>::value) {
        return value ? Write(*value) : Engine::Json();
    } else if constexpr (ListTraits<T>::value) {
        Engine::Json::Array items;
        items.reserve(value.size());
        for (const auto& item : value) items.push_back(Write(item));
        return Engine::Json(std::move(items));
    } else if constexpr (MapTraits<T>::value) {
        Engine::Json::Object members;
        members.reserve(value.size());
        for (const auto& [key, item] : value) members.emplace_back(key, Write(item));
        return Engine::Json(std::move(members));
    } else if constexpr (Engine::Record<T>) {
        Engine::Json object = Engine::Json::MakeObject();
        auto& members = object.AsObject();
        members.reserve(Engine::FieldCount<T>);
        Engine::ForEachField(
            value, [&](std::string_view name, const auto& member) { members.emplace_back(name, Write(member)); });
        if constexpr (Detail::HasReadOnlyMembers<T>) value.WriteReadOnlyMembers(object);
        return object;
    } else {
        return Engine::ToJson(value);
    }
}

/// Fills `into` from `json` under `policy`; the first bad value stops the read (see Engine::FromJson).
template <class T>
Engine::JsonReadResult Read(const Engine::Json& json, T& into, const Engine::JsonReadPolicy& policy) {
    Engine::Detail::JsonReadContext context{policy, {}, {}};
    Engine::JsonReadResult result;
    if (!Detail::Read(context, json, into)) {
        result.member = std::move(context.path);
        result.error = std::move(context.error);
    }
    return result;
}

}  // namespace SaveJson

}  // namespace GameKit
