/*
 * Steps every scene's trigger world in turn and skips scenes that hold none.
 */
#include "engine/physics/trigger_system.h"

#include "engine/physics/trigger_world.h"

namespace Engine {

void TriggerSystem::StepTriggers() {
    _scenes->ForEachScene([](Scene& scene) {
        if (auto* world = scene.FindExtension<TriggerWorld>()) world->Step();
    });
}

}  // namespace Engine
