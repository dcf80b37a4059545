#pragma once

#include "engine/scene/component.h"

#include <string>

namespace Engine {
class Scene;
}

namespace Cadenzo {

/// Keeps its object (an event system) active only while the scene it started in is the active scene, so that the
/// gameplay scene's event system serves the taps during a run and the screen layer's serves them at home.
class EventSystemHandler final : public Engine::Component {
protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnActiveSceneChanged(Engine::Scene* previous, Engine::Scene* active);

    std::string _curScene;
    bool _subscribed = false;
};

}  // namespace Cadenzo
