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

/// Puts `text` into a variant that can hold a std::string, reusing the storage of the one it holds.
template <class Variant>
void AssignText(Variant& value, std::string_view text) {
    if (auto* held = std::get_if<std::string>(&value))
        held->assign(text);
    else
        value.template emplace<std::string>(text);
}

/// An event's parameters, in the order they were added. Adding a key that is present replaces its value in place.
/// Clearing keeps the entries' storage, and a later Add or copy into this dictionary reuses it: a sender that
/// refills one dictionary for each event takes nothing from the heap once it has held its largest event.
class Parameters final {
public:
    using Entry = std::pair<std::string, ParameterValue>;

    Parameters() = default;
    Parameters(const Parameters& other) { *this = other; }
    Parameters(Parameters&& other) noexcept
        : _entries(std::move(other._entries)), _size(std::exchange(other._size, 0)) {}
    /// Copies into this dictionary's storage.
    Parameters& operator=(const Parameters& other);
    Parameters& operator=(Parameters&& other) noexcept;

    void Clear() { _size = 0; }
    void Add(std::string_view key, ParameterValue value) { Slot(key) = std::move(value); }
    /// Text arguments: a null text pointer is passed on as a null value.
    void Add(std::string_view key, const char* text) {
        if (text)
            Sdk::AssignText(Slot(key), text);
        else
            Slot(key) = std::monostate();
    }
    void Add(std::string_view key, std::string_view text) { Sdk::AssignText(Slot(key), text); }
    void Add(std::string_view key, const std::string& text) { Sdk::AssignText(Slot(key), text); }

    const ParameterValue* Find(std::string_view key) const;
    ParameterValue* Find(std::string_view key);
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    std::size_t Size() const { return _size; }
    bool Empty() const { return _size == 0; }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.begin() + static_cast<std::ptrdiff_t>(_size); }

    bool operator==(const Parameters& other) const;

private:
    /// The value of `key`: its entry when present, else a new entry at the end (reusing a cleared one).
    ParameterValue& Slot(std::string_view key);

    /// The first `_size` entries are the dictionary; those after them are storage kept for reuse.
    std::vector<Entry> _entries;
    std::size_t _size = 0;
};

}  // namespace Sdk
