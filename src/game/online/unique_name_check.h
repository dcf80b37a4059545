#pragma once

#include "engine/core/task.h"

#include <string>
#include <string_view>
#include <utility>

namespace Cadenzo {

/// Hands out the number shown after a display name: one counter per name (letter case counts), raised in one
/// atomic step of the store, so two players asking at once get two numbers. Nothing lowers a counter.
class UniqueNameCheck final {
public:
    static constexpr std::string_view NAME_CHECK_COLLECTION = "NameCheck";
    static constexpr std::string_view COUNT_INDEX_KEY = "countIndex";

    /// (true, the new number), or (false, 0) when offline, refused, or the name cannot be a document id.
    static Engine::Task<std::pair<bool, int>> GetAndUpdateNameIndex(std::string name);
};

}  // namespace Cadenzo
