#pragma once

#include <memory>

namespace Engine {
class SceneManager;
}

namespace Cadenzo {

class GameModeConfig;
class IPlayerSkinCatalogue;
class TouchSensitivityFlow;

/// Registers the calibration scene, which the router loads on top of home or of a paused song: a short built-in
/// chart on a track, the figures in the player's skin, and the screen with the sensitivity control. `modeConfig`
/// is the game's, whose drag factors an Apply updates; without `skins` the figures wear the default view.
void RegisterTouchSensitivityScene(Engine::SceneManager& scenes, const std::shared_ptr<GameModeConfig>& modeConfig,
                                   const std::shared_ptr<const IPlayerSkinCatalogue>& skins,
                                   const std::shared_ptr<TouchSensitivityFlow>& flow);

}  // namespace Cadenzo
