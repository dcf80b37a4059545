/*
 * Keeps event parameters in a vector searched from the front, with a count that marks how much of
 * it is in use. Adding goes through Slot, which looks for the key first, so keys stay unique.
 */
#include "sdk/analytics/parameters.h"

#include <algorithm>

namespace Sdk {

Parameters& Parameters::operator=(const Parameters& other) {
    if (this == &other) return *this;
    for (std::size_t i = 0; i < other._size; ++i) {
        const Entry& from = other._entries[i];
        if (i == _entries.size()) {
            _entries.push_back(from);
            continue;
        }
        Entry& to = _entries[i];
        to.first = from.first;
        // A text into a text keeps the storage it has; any other value is copied as it is.
        if (const auto* text = std::get_if<std::string>(&from.second))
            Sdk::AssignText(to.second, *text);
        else
            to.second = from.second;
    }
    // Entries past the new size stay as spare storage: copying 3 over 5 leaves 2.
    _size = other._size;
    return *this;
}

Parameters& Parameters::operator=(Parameters&& other) noexcept {
    if (this == &other) return *this;
    _entries = std::move(other._entries);
    _size = std::exchange(other._size, 0);
    // Leaves the source empty in both storage and count, ready for new entries.
    other._entries.clear();
    return *this;
}

ParameterValue& Parameters::Slot(std::string_view key) {
    if (ParameterValue* existing = Find(key)) return *existing;
    if (_size == _entries.size()) {
        _entries.emplace_back(std::string(key), ParameterValue());
    } else {
        // The reused entry still holds its old value, so the caller must assign one. The returned
        // reference lasts until the vector next grows.
        _entries[_size].first.assign(key);
    }
    return _entries[_size++].second;
}

const ParameterValue* Parameters::Find(std::string_view key) const {
    for (std::size_t i = 0; i < _size; ++i)
        if (_entries[i].first == key) return &_entries[i].second;
    return nullptr;
}

ParameterValue* Parameters::Find(std::string_view key) {
    return const_cast<ParameterValue*>(std::as_const(*this).Find(key));
}

bool Parameters::operator==(const Parameters& other) const {
    // Order counts: the same pairs added in another order are unequal. Spare entries are ignored.
    return std::equal(begin(), end(), other.begin(), other.end());
}

}  // namespace Sdk
