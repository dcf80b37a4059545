#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace Cadenzo {

/// A set of names that compares without case (Unicode case folding of UTF-8 text) and lists its members in the
/// order they were first added, as written then.
class CaseInsensitiveSet final {
public:
    /// False when an equal name is already a member.
    bool Add(std::string_view name);
    bool Contains(std::string_view name) const;
    const std::vector<std::string>& Items() const { return _items; }
    std::size_t Size() const { return _items.size(); }
    bool Empty() const { return _items.empty(); }

private:
    std::vector<std::string> _items;
    std::unordered_set<std::string> _folded;
};

}  // namespace Cadenzo
