#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Toolkit::UIView {

/// A stack kept in a list: bottom at index 0, top at the end, so that it can be searched and edited in the middle.
template <class T>
class IndexedStack final {
public:
    std::size_t Count() const { return _items.size(); }

    void Push(T item) { _items.push_back(std::move(item)); }
    T Pop() {
        ThrowIfEmpty();
        T top = std::move(_items.back());
        _items.pop_back();
        return top;
    }
    const T& Peek() const {
        ThrowIfEmpty();
        return _items.back();
    }
    /// The top item and true, or a default item and false when empty.
    bool TryPeek(T& item) const {
        if (_items.empty()) {
            item = T{};
            return false;
        }
        item = _items.back();
        return true;
    }

    void RemoveAt(std::ptrdiff_t index) {
        if (index < 0 || index >= static_cast<std::ptrdiff_t>(_items.size()))
            throw std::out_of_range("index: Index is out of range.");
        _items.erase(_items.begin() + index);
    }
    /// Removes the topmost matching item.
    bool RemoveLast(const std::function<bool(const T&)>& match) {
        if (!match) return false;
        for (std::size_t i = _items.size(); i-- > 0;)
            if (match(_items[i])) {
                _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        return false;
    }
    /// Removes every matching item, scanning from the top down; gives how many.
    int RemoveAll(const std::function<bool(const T&)>& match) {
        if (!match) return 0;
        int removed = 0;
        for (std::size_t i = _items.size(); i-- > 0;)
            if (match(_items[i])) {
                _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(i));
                ++removed;
            }
        return removed;
    }
    void Clear() { _items.clear(); }

    /// Bottom to top.
    void ForEach(const std::function<void(const T&)>& action) const {
        for (const T& item : _items) action(item);
    }
    /// Bottom to top.
    template <class F>
    auto Select(F selector) const {
        std::vector<std::invoke_result_t<F, const T&>> out;
        out.reserve(_items.size());
        for (const T& item : _items) out.push_back(selector(item));
        return out;
    }

    const T& operator[](std::size_t index) const { return _items.at(index); }
    bool Contains(const T& item) const {
        for (const T& i : _items)
            if (i == item) return true;
        return false;
    }
    /// A copy, bottom first.
    std::vector<T> ToList() const { return _items; }

private:
    void ThrowIfEmpty() const {
        if (_items.empty()) throw std::logic_error("Stack is empty.");
    }
    std::vector<T> _items;
};

}  // namespace Toolkit::UIView
