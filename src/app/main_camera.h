#pragma once

namespace Engine {
class Camera;
class Scene;
}  // namespace Engine

namespace Cadenzo {

/// The world camera every scene of the game starts with: an object "Main Camera" at z -10 (and height `y`), looking
/// at a window ten units high over the house ink.
Engine::Camera& AddMainCamera(Engine::Scene& scene, float y = 0);

}  // namespace Cadenzo
