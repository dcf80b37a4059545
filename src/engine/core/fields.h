#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Engine {

/// One member of a record: its name in files and tables, and where it lives.
template <class C, class M>
struct FieldInfo {
    using Class = C;
    using Member = M;
    std::string_view name;
    M C::* member;
};

template <class C, class M>
constexpr FieldInfo<C, M> Field(std::string_view name, M C::* member) {
    return {name, member};
}

/// The list a record returns from `static constexpr auto Fields()`, in declaration order:
///     static constexpr auto Fields() {
///         return Engine::Fields(Engine::Field("isBought", &SongStatsData::isBought),
///                               Engine::Field("stars", &SongStatsData::stars));
///     }
/// That one list serves JSON, tables and remote configuration.
template <class... F>
constexpr std::tuple<F...> Fields(F... fields) {
    return std::tuple<F...>(fields...);
}

template <class T>
concept Record = std::is_class_v<T> && requires { T::Fields(); };

template <Record T>
inline constexpr std::size_t FieldCount = std::tuple_size_v<decltype(T::Fields())>;

/// Calls fn(name, member) for every field in declaration order; the member is const when the record is.
template <class T, class Fn>
    requires Record<std::remove_const_t<T>>
constexpr void ForEachField(T& object, Fn&& fn) {
    std::apply([&](const auto&... field) { (fn(field.name, object.*(field.member)), ...); },
               std::remove_const_t<T>::Fields());
}

/// Calls fn(member) for the field called `name`; false when the record has no such field.
template <class T, class Fn>
    requires Record<std::remove_const_t<T>>
constexpr bool VisitField(T& object, std::string_view name, Fn&& fn) {
    return std::apply(
        [&](const auto&... field) {
            return ((field.name == name ? (fn(object.*(field.member)), true) : false) || ...);
        },
        std::remove_const_t<T>::Fields());
}

template <Record T>
constexpr std::array<std::string_view, FieldCount<T>> FieldNames() {
    return std::apply([](const auto&... field) { return std::array<std::string_view, FieldCount<T>>{field.name...}; },
                      T::Fields());
}

}  // namespace Engine
