/*
 * Reads the world positions of two marker objects and writes them to the log. The public method
 * passes both markers through one helper, which resolves each handle just before use.
 */
#include "game/gameplay/screen_ratio_calculator.h"

#include "engine/core/log.h"

namespace Cadenzo {

namespace {
void LogPosition(const char* name, const Engine::Handle<Engine::GameObject>& marker) {
    if (const Engine::GameObject* o = marker.Get()) {
        const glm::vec3 at = o->GetTransform().Position();
        Engine::Log::Info("{}: ({:.6f}, {:.6f}, {:.6f})", name, at.x, at.y, at.z);
    }
}
}  // namespace

void ScreenRatioCalculator::GetDefaultPosition() const {
    LogPosition("topLeft", _topLeft);
    LogPosition("bottomRight", _bottomRight);
}

}  // namespace Cadenzo
