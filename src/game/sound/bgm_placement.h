#pragma once

namespace Cadenzo {

/// Where a song preview plays; it sets the preview's volume.
enum class BGM_PLACEMENT { Home = 0, Result = 1, Trial = 2 };

}  // namespace Cadenzo
