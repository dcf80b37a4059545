#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

/// A list whose elements never move: each lives in its own allocation, so a reference or pointer to one stays
/// good while the list grows, shrinks or is sorted around it. Otherwise it reads like a vector of values
/// (iteration and indexing give T&, copies are deep), and JSON and tables treat it as a list. Use it for the
/// records that views and tasks hold on to; use std::vector where nobody keeps an element's address.
template <class T>
class StableList final {
    using Items = std::vector<std::unique_ptr<T>>;

    template <class Base, class V>
    class Iter {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = std::remove_const_t<V>;
        using difference_type = std::ptrdiff_t;
        using pointer = V*;
        using reference = V&;

        Iter() = default;
        explicit Iter(Base it) : _it(it) {}
        template <class B2, class V2>
            requires std::is_convertible_v<B2, Base>
        Iter(const Iter<B2, V2>& other) : _it(other.Base_()) {}

        V& operator*() const { return **_it; }
        V* operator->() const { return _it->get(); }
        V& operator[](difference_type n) const { return *_it[n]; }
        Iter& operator++() { return ++_it, *this; }
        Iter operator++(int) { return Iter(_it++); }
        Iter& operator--() { return --_it, *this; }
        Iter operator--(int) { return Iter(_it--); }
        Iter& operator+=(difference_type n) { return _it += n, *this; }
        Iter& operator-=(difference_type n) { return _it -= n, *this; }
        friend Iter operator+(Iter a, difference_type n) { return Iter(a._it + n); }
        friend Iter operator+(difference_type n, Iter a) { return Iter(a._it + n); }
        friend Iter operator-(Iter a, difference_type n) { return Iter(a._it - n); }
        friend difference_type operator-(const Iter& a, const Iter& b) { return a._it - b._it; }
        bool operator==(const Iter& o) const { return _it == o._it; }
        auto operator<=>(const Iter& o) const { return _it <=> o._it; }
        const Base& Base_() const { return _it; }

    private:
        Base _it{};
    };

public:
    using value_type = T;
    using iterator = Iter<typename Items::iterator, T>;
    using const_iterator = Iter<typename Items::const_iterator, const T>;

    StableList() = default;
    StableList(std::initializer_list<T> items) {
        for (const auto& item : items) push_back(item);
    }
    StableList(const StableList& other) {
        _items.reserve(other.size());
        for (const auto& item : other) push_back(item);
    }
    StableList& operator=(const StableList& other) {
        if (this != &other) {
            StableList copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    StableList(StableList&&) noexcept = default;
    StableList& operator=(StableList&&) noexcept = default;

    std::size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    void reserve(std::size_t n) { _items.reserve(n); }
    void clear() { _items.clear(); }

    T& operator[](std::size_t i) { return *_items[i]; }
    const T& operator[](std::size_t i) const { return *_items[i]; }
    T& at(std::size_t i) { return *_items.at(i); }
    const T& at(std::size_t i) const { return *_items.at(i); }
    T& front() { return *_items.front(); }
    const T& front() const { return *_items.front(); }
    T& back() { return *_items.back(); }
    const T& back() const { return *_items.back(); }

    iterator begin() { return iterator(_items.begin()); }
    iterator end() { return iterator(_items.end()); }
    const_iterator begin() const { return const_iterator(_items.begin()); }
    const_iterator end() const { return const_iterator(_items.end()); }

    T& push_back(const T& value) { return *_items.emplace_back(std::make_unique<T>(value)); }
    T& push_back(T&& value) { return *_items.emplace_back(std::make_unique<T>(std::move(value))); }
    template <class... A>
    T& emplace_back(A&&... args) {
        return *_items.emplace_back(std::make_unique<T>(std::forward<A>(args)...));
    }
    void pop_back() { _items.pop_back(); }
    iterator erase(const_iterator at) { return iterator(_items.erase(at.Base_())); }
    /// Removes every element for which pred(element) holds; the others keep their addresses.
    template <class P>
    std::size_t erase_if(P pred) {
        return std::erase_if(_items, [&](const std::unique_ptr<T>& p) { return pred(std::as_const(*p)); });
    }
    /// Reorders (not stably) without moving any element.
    template <class Less>
    void sort(Less less) {
        std::sort(_items.begin(), _items.end(),
                  [&](const std::unique_ptr<T>& a, const std::unique_ptr<T>& b) { return less(*a, *b); });
    }

    bool operator==(const StableList& o) const {
        if (size() != o.size()) return false;
        for (std::size_t i = 0; i < size(); ++i)
            if (!((*this)[i] == o[i])) return false;
        return true;
    }

private:
    Items _items;
};

}  // namespace Engine
