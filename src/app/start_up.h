#pragma once

#include <memory>

namespace Engine {
class Scene;
}

namespace Cadenzo {

struct GameplayAssets;
class GameServiceInit;

/// The start-up object of the first scene, which survives every scene change: the runner with its services in
/// order (the dependency check, the player's saves, the remote configuration, the song catalogue) and the
/// audio-latency probe the runner waits for.
GameServiceInit& BuildStartUp(Engine::Scene& persistent, const GameplayAssets& gameplay);

}  // namespace Cadenzo
