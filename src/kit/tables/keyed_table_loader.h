#pragma once

#include "engine/core/task.h"
#include "kit/tables/keyed_table.h"

#include <memory>
#include <string>

namespace GameKit {

/// Fetches a keyed table through the web loader, keeping a local copy.
class KeyedTableLoader final {
public:
    static constexpr int DefaultTimeout = 15;

    /// The table at `url`; nothing when the download failed or was empty.
    static Engine::Task<std::shared_ptr<const KeyedTable>> LoadAsync(std::string url, HeaderKeyStyle style,
                                                                     int timeoutSeconds = DefaultTimeout);
};

}  // namespace GameKit
