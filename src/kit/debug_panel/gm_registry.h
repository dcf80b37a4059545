#pragma once

// The registration tables a GM panel is built from. C++ has no annotations to discover, so a panel lists its
// operations (GMMethod) and its record type lists its fields (GMField) and the operations that callbacks and
// validate names refer to (GMRecordMethod), each with its GM descriptor:
//
//     static std::vector<GMField<GMData>> GMFields() {
//         return {GMFieldOf("isShowFPS", &GMData::isShowFPS, GMToogle("ENABLE FPS", "isShowGraphyFPS", true))};
//     }

#include "kit/debug_panel/gm_attributes.h"

#include <charconv>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace GameKit::GM {

/// The value types a control or command argument can hold.
enum class GMValueType { Bool, Integer, Real, Text };

template <class T>
constexpr GMValueType ValueTypeOf() {
    if constexpr (std::is_same_v<T, bool>)
        return GMValueType::Bool;
    else if constexpr (std::is_integral_v<T>)
        return GMValueType::Integer;
    else if constexpr (std::is_floating_point_v<T>)
        return GMValueType::Real;
    else
        return GMValueType::Text;
}

/// Text to a value, without the locale ("." is the decimal separator); nothing when the text is not one.
template <class T>
std::optional<T> FromText(std::string_view text) {
    if constexpr (std::is_same_v<T, std::string>) {
        return std::string(text);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (text == "true" || text == "True" || text == "TRUE") return true;
        if (text == "false" || text == "False" || text == "FALSE") return false;
        return std::nullopt;
    } else {
        static_assert(std::is_arithmetic_v<T>, "a GM value is a bool, a number or a string");
        T value{};
        const char* begin = text.data();
        const char* end = begin + text.size();
        auto [at, ec] = std::from_chars(begin, end, value);
        if (ec != std::errc() || at != end || text.empty()) return std::nullopt;
        return value;
    }
}

/// A value as the text a control shows.
template <class T>
std::string ToText(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else {
        char buffer[64];
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, end);
    }
}

/// One parameter of a command: its name (shown as the input's placeholder) and its declared default, if any.
struct GMParameter {
    std::string name;
    std::optional<std::string> defaultValue;
};

/// One registered operation of a panel, bound to the panel.
struct GMMethod {
    std::string name;
    GMAttributes attributes;
    std::vector<GMParameter> parameters;
    /// Runs the operation with one text per parameter (none: the type's default value); throws
    /// std::invalid_argument for a text that does not convert to its parameter's type.
    std::function<void(const std::vector<std::optional<std::string>>&)> invoke;
};

namespace Detail {
template <class A>
using Plain = std::remove_cvref_t<A>;

using Arguments = std::vector<std::optional<std::string>>;

template <class A>
Plain<A> Convert(const Arguments& args, std::size_t index) {
    if (index >= args.size()) return Plain<A>{};
    const std::optional<std::string>& text = args[index];
    if (!text) return Plain<A>{};
    auto value = FromText<Plain<A>>(*text);
    if (!value) throw std::invalid_argument("'" + *text + "' is not a value of the parameter's type");
    return std::move(*value);
}

template <class Panel, class... A, std::size_t... I>
void Call(Panel& panel, void (Panel::*method)(A...), const Arguments& args, std::index_sequence<I...>) {
    (panel.*method)(Convert<A>(args, I)...);
}
}  // namespace Detail

/// Registers an operation of `panel`. `parameters` name the operation's parameters in order (and their defaults).
template <class Panel, class... A>
GMMethod GMMethodOf(std::string name, GMAttributes attributes, Panel& panel, void (Panel::*method)(A...),
                    std::vector<GMParameter> parameters = {}) {
    if (parameters.size() != sizeof...(A)) throw std::logic_error("GM method " + name + ": one name per parameter");
    GMMethod m;
    m.name = std::move(name);
    m.attributes = std::move(attributes);
    m.parameters = std::move(parameters);
    m.invoke = [&panel, method](const Detail::Arguments& args) {
        Detail::Call(panel, method, args, std::index_sequence_for<A...>{});
    };
    return m;
}

/// One registered field of a record type T.
template <class T>
struct GMField {
    std::string name;
    GMAttributes attributes;
    GMValueType type = GMValueType::Text;
    /// The field's value as text (a bool as "True" or "False").
    std::function<std::string(const T&)> get;
    /// Sets the field from text; false (field unchanged) when the text does not convert.
    std::function<bool(T&, std::string_view)> set;
};

template <class T, class M>
GMField<T> GMFieldOf(std::string name, M T::* member, GMAttributes attributes) {
    GMField<T> f;
    f.name = std::move(name);
    f.attributes = std::move(attributes);
    f.type = ValueTypeOf<M>();
    f.get = [member](const T& record) { return ToText(record.*member); };
    f.set = [member](T& record, std::string_view text) {
        auto value = FromText<M>(text);
        if (!value) return false;
        record.*member = std::move(*value);
        return true;
    };
    return f;
}

/// One operation of a record type that a field's callback or validate name can refer to. A validate operation
/// answers the extra values (an empty list when it has none); a callback answers nothing.
template <class T>
struct GMRecordMethod {
    std::string name;
    std::function<void(T&)> callback;
    std::function<std::optional<std::vector<std::string>>(T&)> validate;
};

template <class T>
GMRecordMethod<T> GMCallbackOf(std::string name, void (T::*method)()) {
    return {std::move(name), [method](T& record) { (record.*method)(); }, {}};
}

template <class T, class R>
GMRecordMethod<T> GMValidateOf(std::string name, R (T::*method)()) {
    return {std::move(name), {}, [method](T& record) -> std::optional<std::vector<std::string>> {
                if constexpr (std::is_same_v<R, std::vector<std::string>>)
                    return (record.*method)();
                else
                    return std::vector<std::string>{ToText((record.*method)())};
            }};
}

}  // namespace GameKit::GM
