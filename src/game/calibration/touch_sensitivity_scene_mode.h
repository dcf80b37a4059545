#pragma once

#include "engine/scene/game_object.h"
#include "rhythm/core/module_bases.h"

#include <memory>
#include <vector>

namespace Engine {
class Camera;
}

namespace Cadenzo {

class AlignResolutionModule;
class GameModeConfig;
class PlayerController;
class TouchSensitivityFlow;

/// Lays the calibration scene out for the calibrated mode: the screen layer drawn over the scene's camera, the
/// mode's lanes on the rhythm core, one figure (two in duet) between the mode's corners, and the objects that
/// belong to one mode only.
class TouchSensitivitySceneMode final : public RhythmTile::Core::ModuleBeforeRhythmInitMono,
                                        public RhythmTile::Core::IInstallerCompletedCallback {
public:
    // Scene data.
    std::shared_ptr<GameModeConfig> _gameModeConfig;
    std::shared_ptr<AlignResolutionModule> _alignResolutionModule;
    Engine::Handle<Engine::GameObject> _playerGroup;
    Engine::Handle<PlayerController> player1;
    Engine::Handle<PlayerController> player2;
    std::vector<Engine::Handle<Engine::GameObject>> _singleGOs;
    std::vector<Engine::Handle<Engine::GameObject>> _duetGOs;
    std::shared_ptr<TouchSensitivityFlow> _touchSensitivityFlow;
    Engine::Handle<Engine::Camera> _gameCam;

    const std::string& ModuleName() const override;
    const std::vector<std::string>* ModuleRegisterList() const override { return nullptr; }
    Engine::Task<> Init(RhythmTile::Core::RhythmCore& rhythmCore) override;
    void Shutdown() override {}
    void ModuleRegister(std::string_view, const RhythmTile::Core::ModuleReference&) override {}
    /// Puts the figures' group on the track's figure line.
    void OnInstallSuccess(RhythmTile::Core::RhythmInstaller& installer) override;

    /// Centres the figures between the corners of the mode's map settings again.
    void ResetPlayer();

private:
    bool IsDuet() const;
    std::weak_ptr<RhythmTile::Core::RhythmCore> _rhythmCore;
};

}  // namespace Cadenzo
