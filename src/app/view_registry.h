#pragma once

#include <memory>

namespace Engine {
class Camera;
class EventSystem;
class GameObject;
}  // namespace Engine

namespace Cadenzo {

class ContextUIFlow;
class GameUIManager;

/// Fills the shared view registry with every screen template that exists, by view name.
void RegisterViewTemplates();

/// Builds the router on `object` (inactive until it is configured) with one view per name of the game, the UI
/// camera, the screens' input and the tab context.
GameUIManager& BuildGameUIManager(Engine::GameObject& object, Engine::Camera& uiCamera,
                                  Engine::EventSystem& eventSystem, std::shared_ptr<ContextUIFlow> contextUIFlow);

}  // namespace Cadenzo
