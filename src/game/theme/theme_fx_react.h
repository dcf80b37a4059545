#pragma once

#include "engine/core/cancellation.h"
#include "engine/core/life.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

#include <optional>

namespace Cadenzo {

/// Restarts the swipe effect when a swipe tile has been hit, and hides it again a second later.
class ThemeFXReact final : public Engine::Component {
public:
    static constexpr int kHideAfterMs = 1000;

    Engine::Handle<Engine::GameObject> _swipeVFX;

    /// A tile was hit: `isSwipe` when its note has the Swipe flag, `isEnded` when the tile is in state Ended.
    void OnTileHit(bool isSwipe, bool isEnded);

protected:
    void OnDestroy() override;

private:
    Engine::Task<> HideLater(Engine::CancellationToken token);
    std::optional<Engine::CancellationSource> _cts;
};

}  // namespace Cadenzo
