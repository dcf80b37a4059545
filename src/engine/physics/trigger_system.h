#pragma once

#include "engine/scene/runtime.h"

namespace Engine {

/// Steps the trigger world of every loaded scene in the trigger phase of the frame loop.
class TriggerSystem final : public RuntimeSystem {
public:
    explicit TriggerSystem(SceneManager& scenes) : _scenes(&scenes) {}
    void StepTriggers() override;

private:
    SceneManager* _scenes;
};

}  // namespace Engine
