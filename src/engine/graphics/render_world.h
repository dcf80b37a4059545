#pragma once

#include "engine/scene/scene.h"

#include <vector>

namespace Engine {

class Camera;
class Renderable;

/// The cameras and renderables of one scene that are enabled, in the order they were enabled.
class RenderWorld final : public SceneExtension {
public:
    explicit RenderWorld(Scene&) {}

    void Add(Renderable& r) { _renderables.push_back(&r); }
    void Remove(Renderable& r) { std::erase(_renderables, &r); }
    void Add(Camera& c) { _cameras.push_back(&c); }
    void Remove(Camera& c) { std::erase(_cameras, &c); }
    const std::vector<Renderable*>& Renderables() const { return _renderables; }
    const std::vector<Camera*>& Cameras() const { return _cameras; }

private:
    std::vector<Renderable*> _renderables;
    std::vector<Camera*> _cameras;
};

}  // namespace Engine
