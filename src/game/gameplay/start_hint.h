#pragma once

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace Cadenzo {

class UIGameplayModule;

/// The start hint: while it is shown, a finger dragged across the play field starts play (the in-song flow
/// decides whether it may). Its picture, the swinging hand on the in-song screen, is shown and hidden with it.
class StartHint final : public Engine::Component {
public:
    /// Pixels a finger must travel in one drag.
    static constexpr float kDragPixels = 12.f;

    void SetModule(UIGameplayModule& module) { _module = &module; }
    void SetPicture(Engine::GameObject& picture);
    /// Shown and ready for a drag.
    bool TakesDrag() const;

protected:
    void Update() override;
    void OnEnable() override { ShowPicture(true); }
    void OnDisable() override;

private:
    void ShowPicture(bool shown);

    Engine::Handle<UIGameplayModule> _module;
    Engine::Handle<Engine::GameObject> _picture;
    float _dragged = 0;
};

}  // namespace Cadenzo
