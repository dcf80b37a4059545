#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Sdk {

/// A value of a kind that the event service does not take (an enumeration value, ...): the product-analytics
/// service still receives it, as its text.
struct OtherValue {
    std::string text;
    bool operator==(const OtherValue&) const = default;
};

/// One boxed parameter value. std::monostate is a null value.
using ParameterValue =
    std::variant<std::monostate, std::int32_t, std::int64_t, float, double, std::string, bool, OtherValue>;

/// An event's parameters, in the order they were added. Adding a key that is present replaces its value in place.
class Parameters final {
public:
    using Entry = std::pair<std::string, ParameterValue>;

    void Clear() { _entries.clear(); }
    void Add(std::string_view key, ParameterValue value);
    /// Text arguments: a null text pointer is passed on as a null value.
    void Add(std::string_view key, const char* text) {
        Add(key, text ? ParameterValue(std::string(text)) : ParameterValue());
    }
    void Add(std::string_view key, std::string_view text) { Add(key, ParameterValue(std::string(text))); }
    void Add(std::string_view key, const std::string& text) { Add(key, ParameterValue(text)); }

    const ParameterValue* Find(std::string_view key) const;
    ParameterValue* Find(std::string_view key);
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    const std::vector<Entry>& Entries() const { return _entries; }
    std::size_t Size() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    bool operator==(const Parameters&) const = default;

private:
    std::vector<Entry> _entries;
};

}  // namespace Sdk
