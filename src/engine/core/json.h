#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

/// Why a text is not JSON, and where: byte offset, and line and column counted from 1.
struct JsonParseError {
    std::string message;
    std::size_t offset = 0;
    std::size_t line = 1;
    std::size_t column = 1;

    /// "line 3, column 14: expected ':' after a member name".
    std::string ToString() const;
};

class JsonParseException final : public std::runtime_error {
public:
    explicit JsonParseException(JsonParseError error)
        : std::runtime_error(error.ToString()), _error(std::move(error)) {}
    const JsonParseError& Error() const { return _error; }

private:
    JsonParseError _error;
};

/// A value asked for as the wrong type (AsString on a number, ...).
class JsonTypeError final : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// A JSON value. Integers keep all 64 bits (signed, and unsigned above the signed range); objects keep their
/// members in insertion order. A number made from a float remembers it and is written in its shortest 32-bit
/// form (1.15f -> 1.15); other reals in their shortest 64-bit form.
class Json final {
public:
    enum class Type { Null, Bool, Int, UInt, Double, String, Array, Object };
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Object = std::vector<Member>;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool value) : _value(value) {}
    /// No pointer other than text turns silently into a boolean.
    template <class P>
        requires(!std::is_same_v<std::remove_cv_t<P>, char>)
    Json(P*) = delete;
    template <class I>
        requires(std::is_integral_v<I> && !std::is_same_v<I, bool> && !std::is_same_v<I, char>)
    Json(I value) {
        // Unsigned values above the signed range keep their own kind.
        if (std::is_signed_v<I> || std::uint64_t(value) <= std::uint64_t(INT64_MAX))
            _value = std::int64_t(value);
        else
            _value = std::uint64_t(value);
    }
    Json(float value) : _value(double(value)), _single(true) {}
    Json(double value) : _value(value) {}
    Json(const char* value) : _value(std::string(value)) {}
    Json(std::string value) : _value(std::move(value)) {}
    Json(std::string_view value) : _value(std::string(value)) {}
    Json(Array value) : _value(std::move(value)) {}
    Json(Object value) : _value(std::move(value)) {}

    static Json MakeArray() { return Json(Array{}); }
    static Json MakeObject() { return Json(Object{}); }

    /// Throws JsonParseException. Accepts one value with white space around it (and a leading byte-order mark);
    /// strings must be valid UTF-8; nesting deeper than 512 levels is refused.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text, JsonParseError* error = nullptr);

    /// Compact when indent < 0; otherwise one member or element a line, `indent` spaces a level.
    /// NaN and infinities, which JSON cannot hold, are written as null.
    std::string Dump(int indent = -1) const;
    /// Appends the compact text to `out`, as Dump() gives it.
    void DumpTo(std::string& out) const { Write(out, -1, 0); }

    Type GetType() const { return Type(_value.index()); }
    bool IsNull() const { return GetType() == Type::Null; }
    bool IsBool() const { return GetType() == Type::Bool; }
    bool IsInteger() const { return GetType() == Type::Int || GetType() == Type::UInt; }
    bool IsNumber() const { return IsInteger() || GetType() == Type::Double; }
    bool IsString() const { return GetType() == Type::String; }
    bool IsArray() const { return GetType() == Type::Array; }
    bool IsObject() const { return GetType() == Type::Object; }
    /// A real made from a float.
    bool IsSingle() const { return _single && GetType() == Type::Double; }

    bool AsBool() const { return Get<bool>("a boolean"); }
    /// Integers in range only (throws for reals and for unsigned values above the signed range).
    std::int64_t AsInt64() const;
    std::uint64_t AsUInt64() const;
    /// Any number.
    double AsDouble() const;
    const std::string& AsString() const { return Get<std::string>("a string"); }
    const Array& AsArray() const { return Get<Array>("an array"); }
    Array& AsArray() { return GetMutable<Array>("an array"); }
    const Object& AsObject() const { return Get<Object>("an object"); }
    Object& AsObject() { return GetMutable<Object>("an object"); }

    /// The member called `key` (the last one, if the text repeated it), or nullptr; nullptr also when not an object.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    /// The member called `key`, added as null if missing; turns a null value into an object first.
    Json& operator[](std::string_view key);
    /// Replaces the member or adds it at the end.
    void Set(std::string_view key, Json value) { (*this)[key] = std::move(value); }
    /// Appends to an array; turns a null value into an array first.
    void Push(Json value);
    /// Elements of an array or members of an object; 0 otherwise.
    std::size_t Size() const;

    /// Same type and value, members compared in order.
    bool operator==(const Json& other) const;

    /// "null", "a boolean", "a number", "a string", "an array", "an object": for error messages.
    std::string_view TypeName() const;

private:
    template <class T>
    const T& Get(const char* what) const {
        if (const T* v = std::get_if<T>(&_value)) return *v;
        ThrowType(what);
    }
    template <class T>
    T& GetMutable(const char* what) {
        if (T* v = std::get_if<T>(&_value)) return *v;
        ThrowType(what);
    }
    [[noreturn]] void ThrowType(const char* wanted) const;
    void Write(std::string& out, int indent, int depth) const;

    std::variant<std::nullptr_t, bool, std::int64_t, std::uint64_t, double, std::string, Array, Object> _value;
    bool _single = false;
};

/// Compact JSON text appended to a kept buffer, in the very form Json::Dump gives, for writers that build their
/// lines without a value tree (and so without allocating once the buffer has grown).
namespace JsonText {
void AppendString(std::string& out, std::string_view text);
void AppendInteger(std::string& out, std::int64_t value);
void AppendInteger(std::string& out, std::uint64_t value);
/// The shortest 64-bit form; NaN and infinities as null.
void AppendReal(std::string& out, double value);
/// The shortest 32-bit form, as a Json made from a float writes it.
void AppendReal(std::string& out, float value);
inline void AppendBool(std::string& out, bool value) { out += value ? "true" : "false"; }
inline void AppendNull(std::string& out) { out += "null"; }
}  // namespace JsonText

}  // namespace Engine
