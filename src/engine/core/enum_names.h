#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Engine {

/// The names of an enumeration's values, specialised next to it:
///     template <> struct Engine::EnumNames<GameMode> {
///         static constexpr std::pair<GameMode, std::string_view> values[] = {{GameMode::Single, "Single"}, ...};
///     };
/// A bit-set enumeration adds `static constexpr bool isFlags = true;` and prints as "Free, Ad".
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::values; };

template <class E>
concept FlagsEnum = NamedEnum<E> && requires { requires EnumNames<E>::isFlags; };

namespace Detail {
struct EnumEntry {
    std::int64_t value;
    std::string_view name;
};
std::string FormatEnum(std::int64_t value, std::span<const EnumEntry> table, bool flags, bool isSigned);
std::optional<std::int64_t> ParseEnum(std::string_view text, std::span<const EnumEntry> table, bool flags,
                                      bool ignoreCase);

template <NamedEnum E>
std::span<const EnumEntry> EnumTable() {
    static constexpr auto table = [] {
        constexpr std::size_t n = std::size(EnumNames<E>::values);
        std::array<EnumEntry, n> out{};
        for (std::size_t i = 0; i < n; ++i)
            out[i] = {std::int64_t(std::underlying_type_t<E>(EnumNames<E>::values[i].first)),
                      EnumNames<E>::values[i].second};
        return out;
    }();
    return table;
}
}  // namespace Detail

/// The value's name; a value without one prints as its number, and a flags value as its names joined by ", "
/// (a zero flags value prints as the name of zero when there is one).
template <NamedEnum E>
std::string EnumToString(E value) {
    return Detail::FormatEnum(std::int64_t(std::underlying_type_t<E>(value)), Detail::EnumTable<E>(), FlagsEnum<E>,
                              std::is_signed_v<std::underlying_type_t<E>>);
}

/// Reads a name or a number (surrounding spaces allowed); a flags enumeration also reads lists such as "Free, Ad"
/// or "Free | 4". Names match exactly unless `ignoreCase` (ASCII). Nothing else is accepted.
template <NamedEnum E>
std::optional<E> TryParseEnum(std::string_view text, bool ignoreCase = false) {
    const auto value = Detail::ParseEnum(text, Detail::EnumTable<E>(), FlagsEnum<E>, ignoreCase);
    if (!value) return std::nullopt;
    using U = std::underlying_type_t<E>;
    if constexpr (std::is_signed_v<U>) {
        if (*value < std::int64_t(std::numeric_limits<U>::min()) ||
            *value > std::int64_t(std::numeric_limits<U>::max()))
            return std::nullopt;
    } else if (sizeof(U) < sizeof(std::int64_t)) {
        if (*value < 0 || std::uint64_t(*value) > std::uint64_t(std::numeric_limits<U>::max())) return std::nullopt;
    }
    return E(U(*value));
}

}  // namespace Engine
