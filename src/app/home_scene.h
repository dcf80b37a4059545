#pragma once

namespace Engine {
class SceneManager;
}

namespace Cadenzo {

/// Registers the "Home" scene that the flow loads after a song: a camera over the home backdrop's ink with the
/// screen layer stacked on it, so the home screens draw exactly as when the game starts on them, and loading it
/// replaces (and so tears down) the gameplay scene.
void RegisterHomeScene(Engine::SceneManager& scenes);

}  // namespace Cadenzo
