#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <vector>

namespace RhythmTile::Core {

/// A list kept in the order of `Less`. Equal elements keep the order in which they were added, so that notes of
/// the same time (the two hands of a duet) come out the same way every run.
template <class T, class Less>
class CustomSortedList final {
public:
    explicit CustomSortedList(Less less = {}) : _comparer(std::move(less)) {}

    /// Inserts before the first element that is not less than the item (before equal ones) and answers the
    /// position; a null item is refused with -1.
    int Add(T item) {
        if (!item) return -1;
        auto it = std::lower_bound(_items.begin(), _items.end(), item, _comparer);
        const auto index = it - _items.begin();
        _items.insert(it, std::move(item));
        return static_cast<int>(index);
    }
    /// Appends every item (null ones are dropped), then sorts, stably.
    template <class Range>
    void AddRange(const Range& items) {
        for (const auto& item : items)
            if (item) _items.push_back(item);
        Sort();
    }
    bool Remove(const T& item) {
        if (!item) return false;
        auto it = std::find(_items.begin(), _items.end(), item);
        if (it == _items.end()) return false;
        _items.erase(it);
        return true;
    }
    void Clear() { _items.clear(); }
    void Sort() { std::stable_sort(_items.begin(), _items.end(), _comparer); }
    int Count() const { return static_cast<int>(_items.size()); }
    const T& operator[](int index) const {
        if (index < 0 || index >= Count()) throw std::out_of_range("index");
        return _items[static_cast<std::size_t>(index)];
    }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

private:
    std::vector<T> _items;
    Less _comparer;
};

}  // namespace RhythmTile::Core
