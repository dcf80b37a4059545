/*
 * Start-up gets its success at once while the work runs on as a detached chain of two tasks. The
 * first waits half a second and turns the device's score into a scale; the second waits again and
 * applies the scaled size, through the plugged-in functions where they are set.
 */
#include "game/flow/game_resolution_manager.h"

#include "engine/core/log.h"
#include "game/flow/resolution_tiers.h"
#include "kit/hardware/hardware_comparison_method.h"

namespace Cadenzo {

Engine::Task<bool> GameResolutionManager::InitAsync() {
    SetResolutionByScoreAsync().Forget();
    co_return true;
}

Engine::Task<> GameResolutionManager::SetResolutionByScoreAsync() {
    if (_isInitialized) co_return;
    co_await Engine::DelayRealtime(0.5);
    const GameKit::HardwareComparisonMethod* method = _hardwareComparisonMethod.Get();
    if (!method) {
        Engine::Log::Warning("SetResolutionByScoreAsync: no hardware comparison, the resolution stays");
        co_return;
    }
    // A score of 0.9, for example, gives the scale 0.8.
    const float score = method->Benchmark(readDevice ? readDevice() : GameKit::SimpleHardwareInfo::CurrentHardware());
    const float scale = ResolutionTiers::ScaleForScore(score);
    Engine::Log::Info("SetResolutionByScoreAsync: score {} => scale {}", score, scale);
    UpdateScreenResolution(scale).Forget();
    // Set only after a scoring, so a call that found no comparison method leaves a later call free
    // to try again.
    _isInitialized = true;
}

glm::ivec2 GameResolutionManager::RenderSize() const {
    if (readRenderSize) return readRenderSize();
    return ResolutionTiers::CurrentRenderSize();
}

Engine::Task<> GameResolutionManager::UpdateScreenResolution(float scale) {
    co_await Engine::DelayRealtime(0.5);
    const std::optional<glm::ivec2> size = ResolutionTiers::ScaledSize(RenderSize(), scale);
    // No size means the width would not shrink, as with scale 1.0.
    if (!size) co_return;
    Engine::Log::Info("UpdateScreenResolution: scale {} => {}x{}", scale, size->x, size->y);
    if (setRenderSize) {
        setRenderSize(*size);
        co_return;
    }
    ResolutionTiers::ApplyRenderSize(*size);
}

}  // namespace Cadenzo
