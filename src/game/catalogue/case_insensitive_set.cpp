/*
 * Keeps each name twice: case-folded in a hash set that decides membership, and as written in a
 * vector that preserves the order.
 */
#include "game/catalogue/case_insensitive_set.h"

#include "engine/core/string_util.h"

namespace Cadenzo {

bool CaseInsensitiveSet::Add(std::string_view name) {
    // After "Cat", adding "CAT" returns false and the list still shows "Cat".
    if (!_folded.insert(Engine::CaseFold(name)).second) return false;
    _items.emplace_back(name);
    return true;
}

bool CaseInsensitiveSet::Contains(std::string_view name) const { return _folded.contains(Engine::CaseFold(name)); }

}  // namespace Cadenzo
