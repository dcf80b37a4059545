#pragma once

#include <memory>

namespace Engine {
class GameObject;
}

namespace Cadenzo {

class TouchSensitivityController;
class TouchSensitivityFlow;
class TouchSensitivityUIModule;

/// The calibration scene's screen, under `parent` (a canvas): the title and the mode over the track, the close
/// button, and at the bottom the sensitivity control of the calibrated mode with Apply, which shows a little later.
TouchSensitivityUIModule& BuildTouchSensitivityUI(Engine::GameObject& parent,
                                                  const std::shared_ptr<TouchSensitivityFlow>& flow,
                                                  const std::weak_ptr<TouchSensitivityController>& controller);

}  // namespace Cadenzo
