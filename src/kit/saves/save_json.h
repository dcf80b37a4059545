#pragma once

// The JSON form of save files and data assets: the engine's record mapping (engine/core/json_mapping.h) with three
// differences that make a save file a stable format:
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

template <class T>
struct PayloadPointer : std::false_type {};
template <class P>
    requires std::is_base_of_v<SavePayload, P>
struct PayloadPointer<std::shared_ptr<P>> : std::true_type {};

template <class T>
concept HasReadOnlyMembers = requires(const T& t, Engine::Json& j) { t.WriteReadOnlyMembers(j); };

/// A payload type that can make an object for a value it meets in a file where the member held none.
template <class P>
concept MakesPayload = requires(const Engine::Json& j) {
    { P::MakeForJson(j) } -> std::convertible_to<std::shared_ptr<P>>;
};

/// The engine's mapping with the save-file differences listed at the top of this file.
struct Mapping : Engine::JsonMapping {
    template <class T>
    static constexpr bool Handles = PayloadPointer<T>::value;
    static constexpr bool enumsAsNumbers = true;

    template <class T>
    static void AfterRecord(const T& record, Engine::Json& object) {
        if constexpr (HasReadOnlyMembers<T>) record.WriteReadOnlyMembers(object);
    }

    template <class P>
    static Engine::Json Write(const std::shared_ptr<P>& payload) {
        return payload ? payload->WriteJson() : Engine::Json();
    }

    template <class P>
    static bool Read(Engine::Detail::JsonReadContext& c, const Engine::Json& j, std::shared_ptr<P>& out) {
        if (j.IsNull()) {
            if (!c.policy.nullKeepsValue) out.reset();
            return true;
        }
        if (!out) {
            if constexpr (MakesPayload<P>) {
                auto made = P::MakeForJson(j);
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
};

}  // namespace Detail

/// The save-file form of a value.
template <class T>
Engine::Json Write(const T& value) {
    return Engine::ToJson<Detail::Mapping>(value);
}

/// Fills `into` from `json` under `policy`; the first bad value stops the read (see Engine::FromJson).
template <class T>
Engine::JsonReadResult Read(const Engine::Json& json, T& into, const Engine::JsonReadPolicy& policy) {
    return Engine::FromJson<Detail::Mapping>(json, into, policy);
}

}  // namespace SaveJson

}  // namespace GameKit
