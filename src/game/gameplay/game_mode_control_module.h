#pragma once

#include "engine/scene/game_object.h"
#include "game/gameplay/game_mode.h"
#include "rhythm/core/module_bases.h"

#include <memory>
#include <vector>

namespace Cadenzo {

class AlignResolutionModule;
class CoreLoopContextFlow;
class GameModeConfig;
class PlayerController;

/// Lays a board out for `mode`, for the song's scene and the calibration scene alike: the mode config's thresholds and
/// lanes at the screen's scale, the second figure and the objects of one mode only shown or hidden, the figures'
/// corners and the rhythm core's lanes.
void ApplyModeToBoard(GameMode mode, GameModeConfig& config, AlignResolutionModule* alignment,
                      RhythmTile::Core::RhythmCore& core, PlayerController* player1, PlayerController* player2,
                      const std::vector<Engine::Handle<Engine::GameObject>>& singleGOs,
                      const std::vector<Engine::Handle<Engine::GameObject>>& duetGOs);
/// Puts each figure between the corners of its map setting in `mode`.
void SetUpFigureCorners(GameMode mode, const GameModeConfig& config, PlayerController* player1,
                        PlayerController* player2);
/// Puts the figures' group on the track's figure line.
void PlaceOnFigureLine(RhythmTile::Core::RhythmCore& core, Engine::GameObject& group);

/// Applies the run's mode when the gameplay scene installs: touch thresholds and lanes of the mode config, the
/// objects and figures of the mode, the figures' corners and the lanes of the rhythm core.
class GameModeControlModule final : public RhythmTile::Core::ModuleBeforeRhythmInitMono,
                                    public RhythmTile::Core::IInstallerCompletedCallback {
public:
    // Scene data.
    std::shared_ptr<GameModeConfig> _gameModeConfig;
    CoreLoopContextFlow* _coreLoopContextFlow = nullptr;
    std::shared_ptr<AlignResolutionModule> _alignResolutionModule;
    Engine::Handle<Engine::GameObject> _playerGroup;
    Engine::Handle<PlayerController> player1;
    Engine::Handle<PlayerController> player2;
    std::vector<Engine::Handle<Engine::GameObject>> _singleGOs;
    std::vector<Engine::Handle<Engine::GameObject>> _duetGOs;

    const std::string& ModuleName() const override;
    const std::vector<std::string>* ModuleRegisterList() const override { return nullptr; }
    Engine::Task<> Init(RhythmTile::Core::RhythmCore& rhythmCore) override;
    void Shutdown() override {}
    void ModuleRegister(std::string_view, const RhythmTile::Core::ModuleReference&) override {}
    void OnInstallSuccess(RhythmTile::Core::RhythmInstaller& installer) override;

    /// Around the revive offer: the figures drawn above the screens and centred, then back.
    void SetupPlayerViewToTop();
    void SetupPlayerViewToDefault();

private:
    bool IsDuet() const;
    std::weak_ptr<RhythmTile::Core::RhythmCore> _rhythmCore;
};

}  // namespace Cadenzo
