#pragma once

namespace Orvak::Kit::GamePool {

/// Reads a set without knowing its kind.
struct HashSetUtil final {
    /// The first element that iterating the set yields, or none (nullptr) when it is empty.
    template <class Set>
    static const typename Set::value_type* GetFirst(const Set& h) {
        return h.empty() ? nullptr : &*h.begin();
    }
};

}  // namespace Orvak::Kit::GamePool
