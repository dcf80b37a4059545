#pragma once

#include "game/analytics/event_groups.h"
#include "game/gameplay/analytic_play_values.h"
#include "rhythm/core/module_bases.h"
#include "rhythm/core/rhythm_core.h"
#include "rhythm/external/note_data.h"

#include <optional>
#include <string>
#include <vector>

namespace RhythmTile::Module {
class AudioRhythmModule;
}

namespace Cadenzo {

class ContentLoaderModule;
class CoreLoopContextFlow;
class GameCoreLogic;
class TileBase;
class UIGameplayModule;

/// Turns the gameplay events of a run into analytics: the song events (start, fail, revive, end, result, the
/// 15-second "me" events, first plays), the tutorial funnel and the new-user guide steps. The values that describe
/// the current play live in AnalyticPlayValues.
class AnalyticEventModule final : public RhythmTile::Core::ModuleAfterRhythmInitMono,
                                  public RhythmTile::Core::IInstallerCompletedCallback,
                                  public RhythmTile::Core::ITickable {
public:
    CoreLoopContextFlow* _coreLoopContextFlow = nullptr;

    const std::string& ModuleName() const override;
    const std::vector<std::string>* ModuleRegisterList() const override;
    Engine::Task<> Init(RhythmTile::Core::RhythmCore& rhythmCore) override;
    void Shutdown() override;
    void ModuleRegister(std::string_view moduleName, const RhythmTile::Core::ModuleReference& module) override;
    void OnInstallSuccess(RhythmTile::Core::RhythmInstaller& installer) override;
    void Tick(float deltaTime) override;

    bool IsTutorialMode() const;
    void LogMeStart();
    void LogMeResult(const RhythmTile::ExternalModule::NoteData* noteData);

private:
    struct Checkpoint {
        int id;
        float time;  ///< song seconds
    };

    void OnSwipeTextDragged();
    void OnTileWrong(TileBase& tile);
    void OnReviveAtTile(TileBase* tile, const std::string& reviveType);
    void OnGameCompleted();
    void OnGameEnded(RhythmTile::ExternalModule::NoteData* lastCollected, bool isGameStarted, bool isGameCleared);

    /// The song values of the run as they stand now, in `_song`.
    const SongGroup& Song() const;
    WalletGroup Wallet() const;
    CountGroup Counts() const;
    RunGroup Run() const;
    MissGroup Miss(const TileBase& tile) const;
    float SongTime() const;
    float Progress() const;
    bool HasZigZag() const;
    bool HasSwipe() const;
    float LoadingDuration() const;

    RhythmTile::Core::InterfaceReference<UIGameplayModule> _uiGameplayModule;
    RhythmTile::Core::InterfaceReference<GameCoreLogic> _gameCoreLogic;
    RhythmTile::Core::InterfaceReference<ContentLoaderModule> _contentLoaderModule;
    RhythmTile::Core::InterfaceReference<RhythmTile::Module::AudioRhythmModule> _audioRhythmModule;
    std::weak_ptr<RhythmTile::Core::RhythmCore> _rhythmCore;
    float timeLogFNAP = 0;
    std::vector<Checkpoint> _checkpoints;
    std::size_t _cursor = 0;
    mutable SongGroup _song;
};

}  // namespace Cadenzo
