#pragma once

#include "game/board/board_geometry.h"

#include <memory>

namespace Engine {
class GameObject;
class Scene;
class SceneManager;
struct Bounds2D;
}  // namespace Engine
namespace RhythmTile::Core {
class RhythmConfig;
class RhythmInstaller;
}  // namespace RhythmTile::Core
namespace RhythmTile::Module {
class ViewModule;
}

namespace Cadenzo {

class AlignResolutionModule;
class ContentLoaderModule;
class CoreLoopContextFlow;
class GameCoreLogic;
class GameModeConfig;
class PlayerController;
class PlayerInputModule;
class ScoreCaculatorModule;
class ThemeAPLoaderModule;
class ThemeViewModule;

/// The shared modules of the gameplay scene: made once for the process, installed by every load of the scene.
struct GameplayAssets {
    std::shared_ptr<GameModeConfig> modeConfig;
    std::shared_ptr<ContentLoaderModule> contentLoader;
    std::shared_ptr<CoreLoopContextFlow> flow;
    std::shared_ptr<AlignResolutionModule> alignment;
    std::shared_ptr<GameCoreLogic> coreLogic;
    std::shared_ptr<RhythmTile::Module::ViewModule> view;
    std::shared_ptr<ThemeViewModule> themeView;
    std::shared_ptr<ThemeAPLoaderModule> themeLoader;
    std::shared_ptr<ScoreCaculatorModule> scoring;
    /// The play field's measures, the figure line among them, read from the tuning once.
    BoardGeometry geometry = BoardGeometry::Shared();

    /// Loads the tables, makes the modules and registers the flow.
    static std::shared_ptr<GameplayAssets> Create();
};

/// The name the flow loads.
inline constexpr const char* kGameplaySceneName = "GamePlay";
inline constexpr const char* kHomeSceneName = "Home";

/// The track as drawn: vertical, origin at the centre, 12 units from the bottom edge of the window to its top,
/// with its centroid (where a tile meets the figures) on the board's figure line `figureLineY`.
std::shared_ptr<RhythmTile::Core::RhythmConfig> GameplayTrack(float figureLineY);

/// A scene's rhythm installer over the gameplay track, on an object "RhythmInstaller" that stays switched off until
/// its modules are in; the tiles go under `track`.
RhythmTile::Core::RhythmInstaller& AddRhythmInstaller(Engine::Scene& scene, Engine::GameObject& track,
                                                      float figureLineY);

/// The figures' touch pads over `area`: all of it for the first figure, or in duet its left half for the first and
/// its right half for the second.
void AddTouchPads(PlayerInputModule& input, Engine::GameObject& board, PlayerController& player1,
                  PlayerController& player2, bool duet, const Engine::Bounds2D& area);

/// Registers the "GamePlay" scene: its camera, the track and the installer with the modules in their order.
void RegisterGameplayScene(Engine::SceneManager& scenes, std::shared_ptr<GameplayAssets> assets);

}  // namespace Cadenzo
