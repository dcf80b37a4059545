#pragma once

#include "engine/core/cancellation.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

#include <memory>
#include <vector>

namespace Engine {
class VisualStateSwitcher;
}

namespace Cadenzo {

class TouchSensitivityFlow;

/// The calibration scene's buttons: Apply saves the tried value and closes the scene, close asks first. The
/// controls in `_goDelayShow` appear a few seconds after the scene's screen is enabled, so that the player tries a
/// drag first.
class TouchSensitivityUIModule final : public Engine::Component {
public:
    /// Seconds before the delayed controls appear.
    static constexpr float DELAY_SHOW_TIME = 3.f;

    // Scene data.
    Engine::Handle<Engine::VisualStateSwitcher> _vs;
    std::shared_ptr<TouchSensitivityFlow> _touchSensitivityFlow;
    std::vector<Engine::Handle<Engine::GameObject>> _goDelayShow;

    /// The Apply button.
    void ApplyTouchSencitive();
    /// The close button: the apply-or-cancel question.
    void OnClose();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Task<> DelayShow();

    Engine::CancellationSource _cts;
};

}  // namespace Cadenzo
