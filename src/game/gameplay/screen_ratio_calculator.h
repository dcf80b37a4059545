#pragma once

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace Cadenzo {

/// A diagnostic for laying the board out on a new screen shape: two markers placed on the screen's corners, whose
/// world positions it writes to the log on demand. Nothing in the game calls it.
class ScreenRatioCalculator final : public Engine::Component {
public:
    Engine::Handle<Engine::GameObject> _topLeft;
    Engine::Handle<Engine::GameObject> _bottomRight;

    /// Logs "topLeft: (x, y, z)" and "bottomRight: (x, y, z)", six decimals each; a missing marker is skipped.
    void GetDefaultPosition() const;
};

}  // namespace Cadenzo
