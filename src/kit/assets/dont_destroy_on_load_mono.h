#pragma once

#include "engine/scene/component.h"

namespace Engine {
class GameObject;
}

namespace GameKit {

/// Moves the root of `object`'s tree to the persistent scene (only a root can move; a child goes with its root).
void KeepAcrossScenes(Engine::GameObject& object);

/// Keeps its object (with the tree it heads) alive across every later scene change, from its creation on.
class DontDestroyOnLoadMono final : public Engine::Component {
protected:
    void Awake() override;
};

}  // namespace GameKit
