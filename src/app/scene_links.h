#pragma once

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace Cadenzo {

/// Destroys an object of another scene (the screen layer's part of a scene) together with its own.
class DestroyWithScene final : public Engine::Component {
public:
    Engine::Handle<Engine::GameObject> target;

protected:
    void OnDestroy() override {
        if (auto* object = target.Get()) Engine::Destroy(object);
    }
};

/// Hides an object of another scene while its own lives, and shows it again when it goes.
class HideWhileScene final : public Engine::Component {
public:
    Engine::Handle<Engine::GameObject> target;

protected:
    void Start() override {
        if (auto* object = target.Get()) object->SetActive(false);
    }
    void OnDestroy() override {
        if (auto* object = target.Get()) object->SetActive(true);
    }
};

}  // namespace Cadenzo
