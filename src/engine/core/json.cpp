/*
 * Reads JSON text into a tree of Json values and writes such a tree back as text. TryParse runs a
 * one-pass recursive parser whose steps advance a shared position and return false on failure,
 * after storing a message and byte offset that are later turned into a line and column; Parse
 * wraps it and throws instead. Dump walks the tree recursively and leaves escaping and number
 * formatting to the JsonText helpers. The As accessors throw when the held type does not fit,
 * while Find and Size answer null and zero.
 */
#include "engine/core/json.h"

#include "engine/core/string_util.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace Engine {

namespace {

// Bounds the recursion, and with it the use of the call stack. The outermost container has depth
// 0, so 512 nested arrays are read and a 513th fails.
constexpr int MaxDepth = 512;

// A recursive-descent reader for one run over text it does not own, which must outlive it. Value
// and the methods it calls start with _at on the value's first character and, on success, leave it
// just past the last one.
class Parser {
public:
    explicit Parser(std::string_view text) : _text(text) {}

    bool Run(Json& out) {
        // Steps over a UTF-8 byte order mark, which SkipSpace does not treat as space and Value
        // would refuse.
        if (_text.substr(0, 3) == "\xEF\xBB\xBF") _at = 3;
        SkipSpace();
        if (!Value(out, 0)) return false;
        SkipSpace();
        // Only one value is allowed: "1 2" fails at the 2.
        if (_at != _text.size()) return Fail("unexpected text after the value");
        return true;
    }

    // Rescans the text from the start to find the line and column, so a successful parse pays
    // nothing for tracking them. It is meaningful only after Run has returned false. UTF-8
    // continuation bytes add no column, so a two-byte letter moves the column by one.
    JsonParseError Error() const {
        JsonParseError e;
        e.message = _message;
        e.offset = _errorAt;
        for (std::size_t i = 0; i < _errorAt && i < _text.size(); ++i) {
            if (_text[i] == '\n')
                ++e.line, e.column = 1;
            else if ((static_cast<unsigned char>(_text[i]) & 0xC0) != 0x80)
                ++e.column;  // count characters
        }
        return e;
    }

private:
    bool Fail(std::string message) { return FailAt(_at, std::move(message)); }
    bool FailAt(std::size_t at, std::string message) {
        _message = std::move(message);
        _errorAt = at;
        return false;
    }

    // Gives NUL at the end of the text. No token starts with NUL, so callers can compare without a
    // bounds check; AtEnd tells the real end from a NUL in the text.
    char Peek() const { return _at < _text.size() ? _text[_at] : '\0'; }
    bool AtEnd() const { return _at >= _text.size(); }

    void SkipSpace() {
        while (_at < _text.size()) {
            const char c = _text[_at];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') break;
            ++_at;
        }
    }

    // Matches only the word itself: "nullx" passes here and fails at the x, where the caller
    // expects a separator or the end.
    bool Literal(std::string_view word, Json value, Json& out) {
        if (_text.substr(_at, word.size()) != word) return Fail("unexpected character");
        _at += word.size();
        out = std::move(value);
        return true;
    }

    // `depth` counts the containers already open around this value. Only ObjectValue and
    // ArrayValue test it, so a plain value may still sit inside the deepest container allowed.
    bool Value(Json& out, int depth) {
        if (AtEnd()) return Fail("unexpected end of text, expected a value");
        switch (Peek()) {
            case '{':
                return ObjectValue(out, depth);
            case '[':
                return ArrayValue(out, depth);
            case '"': {
                std::string s;
                if (!String(s)) return false;
                out = Json(std::move(s));
                return true;
            }
            case 't':
                return Literal("true", Json(true), out);
            case 'f':
                return Literal("false", Json(false), out);
            case 'n':
                return Literal("null", Json(), out);
            default:
                if (Peek() == '-' || (Peek() >= '0' && Peek() <= '9')) return Number(out);
                return Fail("unexpected character, expected a value");
        }
    }

    bool ObjectValue(Json& out, int depth) {
        if (depth >= MaxDepth) return Fail("nested too deeply");
        ++_at;
        // Filled locally and moved to `out` only at the closing brace, so a failure inside leaves
        // `out` untouched. Repeated names are all kept, in text order; Find decides which one
        // counts.
        Json::Object members;
        SkipSpace();
        if (Peek() == '}') {
            ++_at;
            out = Json(std::move(members));
            return true;
        }
        for (;;) {
            SkipSpace();
            if (Peek() != '"') return Fail(AtEnd() ? "unexpected end of text in an object" : "expected a member name");
            std::string key;
            if (!String(key)) return false;
            SkipSpace();
            if (Peek() != ':') return Fail("expected ':' after a member name");
            ++_at;
            SkipSpace();
            Json value;
            if (!Value(value, depth + 1)) return false;
            members.emplace_back(std::move(key), std::move(value));
            SkipSpace();
            if (Peek() == ',') {
                ++_at;
                // The loop now demands another name, so {"a":1,} fails with "expected a member
                // name".
                continue;
            }
            if (Peek() == '}') {
                ++_at;
                out = Json(std::move(members));
                return true;
            }
            return Fail(AtEnd() ? "unexpected end of text in an object" : "expected ',' or '}' in an object");
        }
    }

    bool ArrayValue(Json& out, int depth) {
        if (depth >= MaxDepth) return Fail("nested too deeply");
        ++_at;
        Json::Array items;
        SkipSpace();
        if (Peek() == ']') {
            ++_at;
            out = Json(std::move(items));
            return true;
        }
        for (;;) {
            SkipSpace();
            Json value;
            // Also runs after a comma, so [1,] fails here on the bracket.
            if (!Value(value, depth + 1)) return false;
            items.push_back(std::move(value));
            SkipSpace();
            if (Peek() == ',') {
                ++_at;
                continue;
            }
            if (Peek() == ']') {
                ++_at;
                out = Json(std::move(items));
                return true;
            }
            return Fail(AtEnd() ? "unexpected end of text in an array" : "expected ',' or ']' in an array");
        }
    }

    // Checks the JSON grammar by hand first, because from_chars is looser and would take 007 or
    // "1.". The characters from `start` to _at are then converted: plain integers try 64 bits
    // first, and a fraction or exponent makes the number a double.
    bool Number(Json& out) {
        const std::size_t start = _at;
        auto digits = [&] {
            const std::size_t from = _at;
            while (Peek() >= '0' && Peek() <= '9') ++_at;
            return _at - from;
        };
        const bool negative = Peek() == '-';
        if (negative) ++_at;
        if (Peek() == '0') {
            ++_at;
            if (Peek() >= '0' && Peek() <= '9') return Fail("a number cannot start with 0");
        } else if (digits() == 0) {
            return Fail("expected digits");
        }
        bool real = false;
        if (Peek() == '.') {
            ++_at;
            real = true;
            if (digits() == 0) return Fail("expected digits after '.'");
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++_at;
            real = true;
            if (Peek() == '+' || Peek() == '-') ++_at;
            if (digits() == 0) return Fail("expected digits in the exponent");
        }
        const char* first = _text.data() + start;
        const char* last = _text.data() + _at;
        // Integers stay exact this way: 9007199254740993 would round to 9007199254740992 as a
        // double. 18446744073709551616, one past the unsigned range, fails here and is read as a
        // double below.
        if (!real) {
            if (negative) {
                std::int64_t v;
                if (auto r = std::from_chars(first, last, v); r.ec == std::errc() && r.ptr == last) {
                    out = Json(v);
                    return true;
                }
            } else {
                std::uint64_t v;
                if (auto r = std::from_chars(first, last, v); r.ec == std::errc() && r.ptr == last) {
                    out = Json(v);
                    return true;
                }
            }
            // Beyond 64 bits: read as a real, like other parsers.
        }
        double v;
        const auto r = std::from_chars(first, last, v);
        if (r.ec == std::errc::result_out_of_range) {
            // Underflow reads as zero; overflow cannot be held.
            bool tiny = false;
            for (const char* p = first; p < last; ++p)
                if (*p == 'e' || *p == 'E') tiny = p[1] == '-';
            if (!tiny) return FailAt(start, "number out of range");
            out = Json(negative ? -0.0 : 0.0);
            return true;
        }
        if (r.ec != std::errc() || r.ptr != last) return FailAt(start, "malformed number");
        out = Json(v);
        return true;
    }

    // Takes the most significant digit first, so 00e9 gives 0xE9. On a bad digit _at stays on it,
    // and the error points there.
    bool Hex4(std::uint32_t& value) {
        value = 0;
        for (int i = 0; i < 4; ++i) {
            const int d = HexDigitValue(Peek());
            if (d < 0) return Fail("expected four hexadecimal digits after \\u");
            value = value << 4 | std::uint32_t(d);
            ++_at;
        }
        return true;
    }

    // Encodes one code point in one to four bytes, with six bits in each continuation byte: U+00E9
    // becomes C3 A9. The caller has already ruled out lone surrogates, and a joined pair cannot
    // exceed U+10FFFF.
    static void Utf8(std::string& out, std::uint32_t cp) {
        if (cp < 0x80) {
            out.push_back(char(cp));
        } else if (cp < 0x800) {
            out.push_back(char(0xC0 | cp >> 6));
            out.push_back(char(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(char(0xE0 | cp >> 12));
            out.push_back(char(0x80 | (cp >> 6 & 0x3F)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(char(0xF0 | cp >> 18));
            out.push_back(char(0x80 | (cp >> 12 & 0x3F)));
            out.push_back(char(0x80 | (cp >> 6 & 0x3F)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        }
    }

    // Length of the valid UTF-8 sequence at _at, or 0.
    std::size_t Utf8Length() const {
        const auto byte = [&](std::size_t i) {
            // Zero is not a continuation byte, so a sequence cut off by the end of the text is
            // rejected without reading past it.
            return _at + i < _text.size() ? static_cast<unsigned char>(_text[_at + i]) : 0u;
        };
        const unsigned b0 = byte(0);
        auto cont = [&](std::size_t i) { return (byte(i) & 0xC0) == 0x80; };
        // C0 and C1 could only begin overlong forms, so two-byte sequences start at C2.
        if (b0 >= 0xC2 && b0 <= 0xDF) return cont(1) ? 2 : 0;
        if (b0 >= 0xE0 && b0 <= 0xEF) {
            const unsigned b1 = byte(1);
            if (!cont(1) || !cont(2)) return 0;
            if ((b0 == 0xE0 && b1 < 0xA0) || (b0 == 0xED && b1 > 0x9F)) return 0;  // overlong, surrogate
            return 3;
        }
        if (b0 >= 0xF0 && b0 <= 0xF4) {
            const unsigned b1 = byte(1);
            if (!cont(1) || !cont(2) || !cont(3)) return 0;
            // After F0, a second byte below 90 would be overlong; after F4, one above 8F would
            // pass U+10FFFF.
            if ((b0 == 0xF0 && b1 < 0x90) || (b0 == 0xF4 && b1 > 0x8F)) return 0;
            return 4;
        }
        return 0;
    }

    // Reads member names as well as string values, starting on the opening quote. Decoded bytes
    // are appended as they come, so after a failure `out` may hold part of the string.
    bool String(std::string& out) {
        const std::size_t start = _at;
        ++_at;
        for (;;) {
            if (AtEnd()) return FailAt(start, "unterminated string");
            const char c = _text[_at];
            if (c == '"') {
                ++_at;
                return true;
            }
            // The cast matters where char is signed: a UTF-8 byte would be negative there and be
            // taken for a control character.
            if (static_cast<unsigned char>(c) < 0x20) return Fail("control character in a string");
            if (static_cast<unsigned char>(c) >= 0x80) {
                const std::size_t n = Utf8Length();
                if (n == 0) return Fail("invalid UTF-8 in a string");
                out.append(_text.substr(_at, n));
                _at += n;
                continue;
            }
            if (c != '\\') {
                out.push_back(c);
                ++_at;
                continue;
            }
            ++_at;
            // An escape cut off by the end of the text reads as NUL and lands in the default case.
            const char e = Peek();
            ++_at;
            switch (e) {
                case '"':
                    out.push_back('"');
                    break;
                case '\\':
                    out.push_back('\\');
                    break;
                case '/':
                    out.push_back('/');
                    break;
                case 'b':
                    out.push_back('\b');
                    break;
                case 'f':
                    out.push_back('\f');
                    break;
                case 'n':
                    out.push_back('\n');
                    break;
                case 'r':
                    out.push_back('\r');
                    break;
                case 't':
                    out.push_back('\t');
                    break;
                case 'u': {
                    std::uint32_t cp;
                    if (!Hex4(cp)) return false;
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        std::uint32_t low;
                        if (Peek() != '\\' || _at + 1 >= _text.size() || _text[_at + 1] != 'u')
                            return Fail("unpaired surrogate in \\u escape");
                        _at += 2;
                        if (!Hex4(low)) return false;
                        if (low < 0xDC00 || low > 0xDFFF) return Fail("unpaired surrogate in \\u escape");
                        // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) +
                        // 0x200 = 0x1F600.
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                        return Fail("unpaired surrogate in \\u escape");
                    }
                    Utf8(out, cp);
                    break;
                }
                default:
                    // The backslash and the character after it are both consumed by now, so going
                    // back two puts the error on the backslash.
                    return FailAt(_at - 2, "unknown escape in a string");
            }
        }
    }

    std::string_view _text;
    std::size_t _at = 0;
    std::string _message;
    std::size_t _errorAt = 0;
};

// `indent` must not be negative, since the cast would turn it into a huge count; Write tests it
// before each call.
void NewLine(std::string& out, int indent, int depth) {
    out.push_back('\n');
    out.append(std::size_t(indent) * std::size_t(depth), ' ');
}

}  // namespace

namespace JsonText {

// Escapes what String refuses or treats specially: quotes, backslashes and control characters.
// Bytes from 0x20 up, UTF-8 included, are copied as they are and not validated.
void AppendString(std::string& out, std::string_view s) {
    static constexpr char hex[] = "0123456789abcdef";
    out.push_back('"');
    for (char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += "\\u00";
                    out.push_back(hex[c >> 4]);
                    out.push_back(hex[c & 15]);
                } else {
                    out.push_back(c);
                }
        }
    }
    out.push_back('"');
}

namespace {

// Without a precision, to_chars writes the fewest digits that read back as the same T. That is why
// float has its own instance: 0.1f prints as 0.1, but widened to double it would print as
// 0.10000000149011612. JSON has no NaN or infinity, so those become null. The whole number 3 is
// written as 3.0.
template <class T>
void AppendShortestReal(std::string& out, T value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
    const std::string_view text(buffer, std::size_t(r.ptr - buffer));
    out += text;
    // Keep it a real when read back.
    if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

template <class T>
void AppendDecimal(std::string& out, T value) {
    // The longest results, -9223372036854775808 and 18446744073709551615, take 20 characters, so
    // the conversion cannot run out of room.
    char buffer[24];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, std::size_t(r.ptr - buffer));
}

}  // namespace

void AppendInteger(std::string& out, std::int64_t value) { AppendDecimal(out, value); }
void AppendInteger(std::string& out, std::uint64_t value) { AppendDecimal(out, value); }
void AppendReal(std::string& out, double value) { AppendShortestReal(out, value); }
void AppendReal(std::string& out, float value) { AppendShortestReal(out, value); }

}  // namespace JsonText

std::string JsonParseError::ToString() const {
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + message;
}

Json Json::Parse(std::string_view text) {
    JsonParseError error;
    auto value = TryParse(text, &error);
    if (!value) throw JsonParseException(std::move(error));
    return std::move(*value);
}

// `error` may be null, and is written only on failure.
std::optional<Json> Json::TryParse(std::string_view text, JsonParseError* error) {
    Parser parser(text);
    Json value;
    if (!parser.Run(value)) {
        if (error) *error = parser.Error();
        return std::nullopt;
    }
    return value;
}

std::string Json::Dump(int indent) const {
    std::string out;
    Write(out, indent, 0);
    return out;
}

// A negative `indent` writes everything on one line, zero breaks lines without indenting, and a
// positive one adds that many spaces per level. `depth` is the level of this value; its children
// are written one deeper.
void Json::Write(std::string& out, int indent, int depth) const {
    switch (GetType()) {
        case Type::Null:
            JsonText::AppendNull(out);
            break;
        case Type::Bool:
            JsonText::AppendBool(out, std::get<bool>(_value));
            break;
        case Type::Int:
            JsonText::AppendInteger(out, std::get<std::int64_t>(_value));
            break;
        case Type::UInt:
            JsonText::AppendInteger(out, std::get<std::uint64_t>(_value));
            break;
        case Type::Double:
            // Narrowing back to float selects the float digits, so a value marked _single does not
            // print the extra digits of its double form.
            if (_single)
                JsonText::AppendReal(out, float(std::get<double>(_value)));
            else
                JsonText::AppendReal(out, std::get<double>(_value));
            break;
        case Type::String:
            JsonText::AppendString(out, std::get<std::string>(_value));
            break;
        case Type::Array: {
            const auto& items = std::get<Array>(_value);
            out.push_back('[');
            for (std::size_t i = 0; i < items.size(); ++i) {
                if (i > 0) out.push_back(',');
                if (indent >= 0) NewLine(out, indent, depth + 1);
                items[i].Write(out, indent, depth + 1);
            }
            // The closing bracket returns to this value's own level. An empty array stays [] even
            // when indenting.
            if (indent >= 0 && !items.empty()) NewLine(out, indent, depth);
            out.push_back(']');
            break;
        }
        case Type::Object: {
            const auto& members = std::get<Object>(_value);
            out.push_back('{');
            for (std::size_t i = 0; i < members.size(); ++i) {
                if (i > 0) out.push_back(',');
                if (indent >= 0) NewLine(out, indent, depth + 1);
                JsonText::AppendString(out, members[i].first);
                out += indent >= 0 ? ": " : ":";
                members[i].second.Write(out, indent, depth + 1);
            }
            if (indent >= 0 && !members.empty()) NewLine(out, indent, depth);
            out.push_back('}');
            break;
        }
    }
}

// Converts nothing: a number held as unsigned or as a real throws, even if its value would fit.
std::int64_t Json::AsInt64() const {
    if (const auto* v = std::get_if<std::int64_t>(&_value)) return *v;
    ThrowType("a signed 64-bit integer");
}

std::uint64_t Json::AsUInt64() const {
    if (const auto* v = std::get_if<std::uint64_t>(&_value)) return *v;
    // A value held as signed is accepted when it is not negative: 5 passes, -1 throws.
    if (const auto* v = std::get_if<std::int64_t>(&_value); v && *v >= 0) return std::uint64_t(*v);
    ThrowType("an unsigned 64-bit integer");
}

// Accepts all three number forms. Integers beyond 2^53 may be rounded.
double Json::AsDouble() const {
    switch (GetType()) {
        case Type::Int:
            return double(std::get<std::int64_t>(_value));
        case Type::UInt:
            return double(std::get<std::uint64_t>(_value));
        case Type::Double:
            return std::get<double>(_value);
        default:
            ThrowType("a number");
    }
}

// Searches from the back, so the last of several equal names wins: in {"a":1,"a":2} the name "a"
// finds 2. The search is linear in the number of members. A value that is not an object gives null
// instead of throwing.
const Json* Json::Find(std::string_view key) const {
    const auto* members = std::get_if<Object>(&_value);
    if (!members) return nullptr;
    for (auto it = members->rbegin(); it != members->rend(); ++it)
        if (it->first == key) return &it->second;
    return nullptr;
}

// Shares the const search. Casting const away is valid because this overload runs only on a
// non-const object.
Json* Json::Find(std::string_view key) { return const_cast<Json*>(std::as_const(*this).Find(key)); }

// A null value first becomes an empty object, and a missing name is added with a null value. Even
// a plain read through this operator can therefore change the tree; Find looks a name up without
// adding it.
Json& Json::operator[](std::string_view key) {
    if (IsNull()) _value = Object{};
    if (Json* found = Find(key)) return *found;
    auto& members = GetMutable<Object>("an object");
    return members.emplace_back(std::string(key), Json()).second;
}

void Json::Push(Json value) {
    // Lets a default Json, which is null, be filled as an array without further setup.
    if (IsNull()) _value = Array{};
    GetMutable<Array>("an array").push_back(std::move(value));
}

// Repeated names in an object are counted separately. Strings, like other plain values, give 0.
std::size_t Json::Size() const {
    if (const auto* a = std::get_if<Array>(&_value)) return a->size();
    if (const auto* o = std::get_if<Object>(&_value)) return o->size();
    return 0;
}

// Both sides must hold the same alternative, so a signed 1 differs from an unsigned 1 and from
// 1.0. Objects compare member by member in order: the same members in another order are not equal.
// The _single mark plays no part.
bool Json::operator==(const Json& other) const { return _value == other._value; }

// Worded to complete the message in ThrowType. The three number forms share one name, so AsInt64
// on a real reports "expected a signed 64-bit integer, got a number".
std::string_view Json::TypeName() const {
    switch (GetType()) {
        case Type::Null:
            return "null";
        case Type::Bool:
            return "a boolean";
        case Type::Int:
        case Type::UInt:
        case Type::Double:
            return "a number";
        case Type::String:
            return "a string";
        case Type::Array:
            return "an array";
        case Type::Object:
            return "an object";
    }
    return "?";
}

void Json::ThrowType(const char* wanted) const {
    throw JsonTypeError(std::string("expected ") + wanted + ", got " + std::string(TypeName()));
}

}  // namespace Engine
