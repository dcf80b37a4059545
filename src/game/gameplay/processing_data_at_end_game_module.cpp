/*
 * Carries out what follows the end of a run. ModuleRegister subscribes to the game logic's end
 * event, and Shutdown unsubscribes. When the event fires, an asynchronous step checks whether to
 * create the rating and touch sensitivity processes, then stores the song's progress and opens the
 * result screen with the outcome. The run's data comes from the flow's song session, the lasting
 * data from the current run profile.
 */
#include "game/gameplay/processing_data_at_end_game_module.h"

#include "engine/core/log.h"
#include "game/config/firebase_config.h"
#include "game/flow/core_loop_context_flow.h"
#include "game/flow/run_services.h"
#include "game/gameplay/game_core_logic.h"

namespace Cadenzo {

namespace {
const std::string kName = "ProcessingDataAtEndGameModule";
const std::vector<std::string> kRegister{"GameCoreLogic"};
}  // namespace

const std::string& ProcessingDataAtEndGameModule::ModuleName() const { return kName; }
const std::vector<std::string>* ProcessingDataAtEndGameModule::ModuleRegisterList() const { return &kRegister; }

void ProcessingDataAtEndGameModule::ModuleRegister(std::string_view moduleName,
                                                   const RhythmTile::Core::ModuleReference& module) {
    if (moduleName != "GameCoreLogic") return;
    _gameCoreLogic = module.As<GameCoreLogic>();
    if (auto* logic = _gameCoreLogic.Value())
        logic->OnGameEndedEvt.AddOnce(this, &ProcessingDataAtEndGameModule::OnGameEndedEvt);
}

void ProcessingDataAtEndGameModule::Shutdown() {
    if (auto* logic = _gameCoreLogic.Value())
        logic->OnGameEndedEvt.Remove(this, &ProcessingDataAtEndGameModule::OnGameEndedEvt);
}

void ProcessingDataAtEndGameModule::OnGameEndedEvt(RhythmTile::ExternalModule::NoteData*, bool isGameStarted,
                                                   bool isGameCleared) {
    // The event handler can't wait, so the task is started and left to run on its own.
    OnGameEndedEvtAsync(isGameStarted, isGameCleared).Forget();
}

Engine::Task<> ProcessingDataAtEndGameModule::OnGameEndedEvtAsync(bool isGameStarted, bool isGameCleared) {
    // Only a cleared run waits here; any other goes straight on. The wait is tied to the module's
    // shutdown token.
    if (isGameCleared) co_await Engine::Delay(3.0, ShutdownCancellationToken());
    CheckRatingProcess();
    CheckTouchSencitivityProcess();
    auto resultContext = ReportProgressAtEndGame(isGameStarted);
    // Without a session or song there is no result context, and the result screen isn't opened.
    if (_coreLoopContextFlow && resultContext) _coreLoopContextFlow->GotoResultScreen(resultContext).Forget();
}

void ProcessingDataAtEndGameModule::CheckRatingProcess() {
    IRunProfile* profile = IRunProfile::Current();
    const auto* remote = FirebaseConfig::Instance();
    if (!profile || !remote) return;
    const RatingConfig& rating = remote->Data().RatingConfig;
    // Either test is enough. With ratingRepeat 3, a stored check count of 2 gives 2 + 1 >= 3 and
    // creates the process, while a count of 1 does not.
    if ((!profile->IsFirstTimeRating() && profile->TotalSongStarted() >= rating.ratingShow) ||
        profile->RatingCheckCount() + 1 >= rating.ratingRepeat) {
        profile->CreateRatingProcess();
        profile->ResetRatingCheckCount();
    } else if (profile->IsFirstTimeRating() && !profile->IsRated()) {
        profile->IncrementRatingCheckCount();
    }
}

bool ProcessingDataAtEndGameModule::CanShowTouchSensitivityScene() {
    IRunProfile* profile = IRunProfile::Current();
    const auto* remote = FirebaseConfig::Instance();
    if (!profile || !remote || profile->IsShowTouchSensitivityScene()) return false;
    const int guide = remote->Data().GameConfig.TouchSensitivityGuide;
    // A guide value of zero or less turns the scene off by marking it as already shown, so the
    // check above then answers false.
    if (guide <= 0) {
        profile->SetIsShowTouchSensitivityScene(true);
        return false;
    }
    Engine::Log::Info("songPlayedIncludeTutorial: {}, touchSensitivityGuide: {}", profile->TotalSongStarted(), guide);
    // With a guide value of 3, two started songs give false and three give true.
    return profile->TotalSongStarted() >= guide;
}

void ProcessingDataAtEndGameModule::CheckTouchSencitivityProcess() {
    // Current() needs no null check here, because the test is true only when a profile exists.
    if (CanShowTouchSensitivityScene()) IRunProfile::Current()->CreateTouchSencitivityProcess();
}

std::shared_ptr<GameResultContext> ProcessingDataAtEndGameModule::ReportProgressAtEndGame(bool isGameStarted) {
    auto* session = _coreLoopContextFlow ? _coreLoopContextFlow->SongSessionContext() : nullptr;
    if (!session || !session->SongConfig()) return nullptr;
    const IPlayableSong& song = *session->SongConfig();
    const GameStats& stats = session->GetGameStats();
    const GameMode mode = session->GetGameMode();
    IRunProfile* profile = IRunProfile::Current();

    SongStatsData old;
    bool isNewBest = true;
    if (profile)
        if (auto record = profile->GetSongRecord(song.SongId(), mode)) {
            // Copied before UpdateSongProgress runs below, so the result screen can compare the
            // earlier record with the new one. Without a record, old stays at its defaults and the
            // run counts as a new best.
            old = SongStatsData::Clone(*record);
            // Strictly less: equalling a best of 1000 is not a new best.
            isNewBest = record->maxScore < stats.ScoreInt();
        }
    // The run's own figures are the fallback. Only a normal run with a profile replaces them with
    // what UpdateSongProgress returns.
    SongStatsData saved = SongStatsData::CloneFromGameStats(stats);
    if (session->GetGameRule() == GameRule::Normal) {
        if (profile) {
            profile->TryQueueTrialReward(stats.ScoreInt(), song);
            saved = profile->UpdateSongProgress(song.SongId(), stats, mode);
        }
    } else if (session->GetGameRule() == GameRule::TrialSong && profile) {
        // A trial run does not update the song's progress; its stats go into a reward process
        // instead.
        profile->CreateRewardSongTrialProcess(song.SongId(), mode, stats);
    }
    return std::make_shared<GameResultContext>(saved, old, isNewBest, isGameStarted);
}

}  // namespace Cadenzo
