#pragma once

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace Cadenzo {

class UIGameplayModule;

/// The start hint: while it is shown, a finger dragged across the play field starts play (the in-song flow
/// decides whether it may).
class StartHint final : public Engine::Component {
public:
    /// Pixels a finger must travel in one drag.
    static constexpr float kDragPixels = 12.f;

    void SetModule(UIGameplayModule& module) { _module = &module; }
    /// Shown and ready for a drag.
    bool TakesDrag() const;

protected:
    void Update() override;
    void OnDisable() override { _dragged = 0; }

private:
    Engine::Handle<UIGameplayModule> _module;
    float _dragged = 0;
};

}  // namespace Cadenzo
