#pragma once

#include "game/calibration/touch_sencitive.h"

#include <memory>

namespace Cadenzo {

class TouchSensitivityController;
class TouchSensitivityFlow;

/// The calibration scene's sensitivity control: a change is only tried, not saved (the flow keeps it until Apply),
/// and it restarts the test play. A hint glow shows until play first starts or the value first changes.
class TouchSensitiveForTSScene final : public TouchSencitive {
public:
    /// The player changed the value in the scene.
    static inline Engine::Event<> OnTouchSencitiveChanged;

    // Scene data.
    std::weak_ptr<TouchSensitivityController> _touchSensitivityController;
    std::shared_ptr<TouchSensitivityFlow> _touchSensitivityFlow;
    Engine::Handle<Engine::GameObject> _touchSencitiveVFX;

    void ShowTouchSencitiveVFX(bool isShow);
    void ApplySencitive(float val) override;
    void OnUIAddOrMinusBtnClickByStep(float val) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStartGame() { ShowTouchSencitiveVFX(false); }
    void SetPending(float val);
};

}  // namespace Cadenzo
