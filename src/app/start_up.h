#pragma once

#include "kit/hardware/simple_hardware_info.h"

#include <memory>
#include <optional>

namespace Engine {
class Scene;
}

namespace Cadenzo {

class ContextUIFlow;
struct GameplayAssets;
class GameServiceInit;

/// The start-up object of the first scene, which survives every scene change: the runner with its services in
/// order (the dependency check, the player's saves, the remote configuration, then the tables it locates: songs,
/// themes, ad breaks) and the audio-latency probe the runner waits for. The render size is chosen for `device` when
/// given (a machine whose facts are fixed), else for the running device. The runner sets up `tabs`, the home shell's
/// tab record, once every service is done.
GameServiceInit& BuildStartUp(Engine::Scene& persistent, const GameplayAssets& gameplay,
                              std::shared_ptr<ContextUIFlow> tabs,
                              std::optional<GameKit::SimpleHardwareInfo::Facts> device = std::nullopt);

}  // namespace Cadenzo
