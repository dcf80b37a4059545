#pragma once

#include "rhythm/core/module_bases.h"
#include "rhythm/core/rhythm_core.h"
#include "rhythm/external/note_data.h"

#include <memory>

namespace Cadenzo {

class CoreLoopContextFlow;
class GameCoreLogic;
class GameResultContext;

/// Turns the end of a run into lasting effects: rating and calibration actions for home, the song's progress
/// (or, for tutorial and trial runs, a record of the run alone), trial rewards, and the result road.
class ProcessingDataAtEndGameModule final : public RhythmTile::Core::ModuleAfterRhythmInitMono {
public:
    CoreLoopContextFlow* _coreLoopContextFlow = nullptr;

    const std::string& ModuleName() const override;
    const std::vector<std::string>* ModuleRegisterList() const override;
    Engine::Task<> Init(RhythmTile::Core::RhythmCore&) override { co_return; }
    void Shutdown() override;
    void ModuleRegister(std::string_view moduleName, const RhythmTile::Core::ModuleReference& module) override;

    void OnGameEndedEvt(RhythmTile::ExternalModule::NoteData* noteData, bool isGameStarted, bool isGameCleared);

private:
    Engine::Task<> OnGameEndedEvtAsync(bool isGameStarted, bool isGameCleared);
    void CheckRatingProcess();
    void CheckTouchSencitivityProcess();
    bool CanShowTouchSensitivityScene();
    std::shared_ptr<GameResultContext> ReportProgressAtEndGame(bool isGameStarted);

    RhythmTile::Core::InterfaceReference<GameCoreLogic> _gameCoreLogic;
};

}  // namespace Cadenzo
