#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Camera;
}

namespace Cadenzo {

/// The screen layer's camera: the view manager's, else the persistent "UICamera"; nullptr when there is none.
Engine::Camera* ScreenLayerCamera();
/// Draws the screen layer over `camera`: the UI camera becomes an overlay in its stack (once).
void StackScreenLayerOn(Engine::Camera& camera);

/// Sits on a scene's camera and draws the screen layer over it while its scene is the active one; when the scene
/// goes, the UI camera leaves the stack and is a base camera again, so the loading screen between two scenes
/// still shows.
class UICameraStack final : public Engine::Component {
protected:
    void Start() override { Apply(); }
    /// Before every drawing: whatever made the UI camera a base camera meanwhile, it is stacked again.
    void LateUpdate() override { Apply(); }
    void OnDestroy() override;

private:
    void Apply();
    bool _stacked = false;
};

}  // namespace Cadenzo
