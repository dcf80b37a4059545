#pragma once

#include "engine/core/task.h"
#include "kit/hardware/simple_hardware_info.h"
#include "kit/startup/service_init_base.h"

#include <glm/glm.hpp>

#include <functional>

namespace GameKit {
class HardwareComparisonMethod;
}

namespace Cadenzo {

/// A start-up service that lowers the render size on weaker devices: it scores the device against the reference
/// device and shrinks the render size by the scale of the score's tier, never enlarging it. It reports success at
/// once; the choice is made about a second later, once per process.
class GameResolutionManager final : public GameKit::ServiceInitBase {
public:
    /// Scores a device against the reference (scene data); without one the size stays.
    Engine::Handle<GameKit::HardwareComparisonMethod> _hardwareComparisonMethod;
    /// The device that is scored; the running device by default.
    std::function<GameKit::SimpleHardwareInfo()> readDevice;
    /// The render size, read and set; the current renderer's (and the canvases') by default.
    std::function<glm::ivec2()> readRenderSize;
    std::function<void(glm::ivec2)> setRenderSize;

    float Progress() const override { return 1; }
    bool IsInitialized() const { return _isInitialized; }

protected:
    Engine::Task<bool> InitAsync() override;

private:
    Engine::Task<> SetResolutionByScoreAsync();
    Engine::Task<> UpdateScreenResolution(float scale);
    glm::ivec2 RenderSize() const;

    bool _isInitialized = false;
};

}  // namespace Cadenzo
