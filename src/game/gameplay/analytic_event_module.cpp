/*
 * Listens to the UI and core logic modules and, on each event, gathers the current song, run,
 * wallet and count values and passes them to the logging functions. ModuleRegister stores the
 * module references and subscribes, Init sets up the timed checkpoints, and Shutdown unsubscribes.
 * Song values come from the flow's session, time from the core, progress from the audio module,
 * wallet and counts from the run profile. When one of these is absent its values fall back to
 * defaults and the event still goes out. Tick adds the events that depend on song time.
 */
#include "game/gameplay/analytic_event_module.h"

#include "engine/scene/time.h"
#include "game/analytics/analytic_event_funnel.h"
#include "game/analytics/analytic_event_song.h"
#include "game/analytics/dovetrail_event.h"
#include "game/board/tile_base.h"
#include "game/flow/core_loop_context_flow.h"
#include "game/flow/run_services.h"
#include "game/gameplay/content_loader_module.h"
#include "game/gameplay/game_core_logic.h"
#include "game/gameplay/ui_gameplay_module.h"
#include "rhythm/module/audio_rhythm_module.h"
#include "rhythm/module/game_state_control_module.h"

#include <cmath>

namespace Cadenzo {

namespace {
const std::string kName = "AnalyticEventModule";
// Each name needs a branch in ModuleRegister with the same spelling; a name without one is ignored
// there.
const std::vector<std::string> kRegister{"UIGameplayModule", "GameCoreLogic", "ContentLoaderModule",
                                         "AudioRhythmModule"};
float RealTimeSinceStart() { return static_cast<float>(Engine::Time::UnscaledTimeSinceStart()); }
}  // namespace

const std::string& AnalyticEventModule::ModuleName() const { return kName; }
const std::vector<std::string>* AnalyticEventModule::ModuleRegisterList() const { return &kRegister; }

// Every handler added here has its matching Remove in Shutdown, so a new subscription needs a line
// in both. The content loader and audio modules are only read from, never subscribed to.
void AnalyticEventModule::ModuleRegister(std::string_view moduleName, const RhythmTile::Core::ModuleReference& module) {
    if (moduleName == "UIGameplayModule") {
        _uiGameplayModule = module.As<UIGameplayModule>();
        if (auto* ui = _uiGameplayModule.Value())
            ui->OnSwipeTextDraggedCallback.AddOnce(this, &AnalyticEventModule::OnSwipeTextDragged);
    } else if (moduleName == "GameCoreLogic") {
        _gameCoreLogic = module.As<GameCoreLogic>();
        if (auto* logic = _gameCoreLogic.Value()) {
            logic->OnTileWrongEvt.AddOnce(this, &AnalyticEventModule::OnTileWrong);
            logic->OnReviveAtTileEvt.AddOnce(this, &AnalyticEventModule::OnReviveAtTile);
            logic->OnGameCompletedEvt.AddOnce(this, &AnalyticEventModule::OnGameCompleted);
            logic->OnGameEndedEvt.AddOnce(this, &AnalyticEventModule::OnGameEnded);
        }
    } else if (moduleName == "ContentLoaderModule") {
        _contentLoaderModule = module.As<ContentLoaderModule>();
    } else if (moduleName == "AudioRhythmModule") {
        _audioRhythmModule = module.As<RhythmTile::Module::AudioRhythmModule>();
    }
}

Engine::Task<> AnalyticEventModule::Init(RhythmTile::Core::RhythmCore& rhythmCore) {
    // Held weakly, so this module does not keep the core alive; SongTime answers 0 once the core
    // is gone.
    _rhythmCore = rhythmCore.weak_from_this();
    // Pairs of id and song seconds. The id picks the case in Tick, and the times must ascend
    // because Tick looks only at the entry under the cursor.
    _checkpoints = {{0, 15}, {1, 30}, {2, 45}};
    // Starting over here lets the checkpoints fire again after another Init.
    _cursor = 0;
    co_return;
}

void AnalyticEventModule::Shutdown() {
    if (auto* ui = _uiGameplayModule.Value())
        ui->OnSwipeTextDraggedCallback.Remove(this, &AnalyticEventModule::OnSwipeTextDragged);
    if (auto* logic = _gameCoreLogic.Value()) {
        logic->OnTileWrongEvt.Remove(this, &AnalyticEventModule::OnTileWrong);
        logic->OnReviveAtTileEvt.Remove(this, &AnalyticEventModule::OnReviveAtTile);
        logic->OnGameCompletedEvt.Remove(this, &AnalyticEventModule::OnGameCompleted);
        logic->OnGameEndedEvt.Remove(this, &AnalyticEventModule::OnGameEnded);
    }
}

bool AnalyticEventModule::IsTutorialMode() const {
    auto* session = _coreLoopContextFlow ? _coreLoopContextFlow->SongSessionContext() : nullptr;
    // No flow or no session counts as not being a tutorial.
    return session && session->GetGameRule() == GameRule::Tutorial;
}

// Returns a reference to the one shared `_song`, so the next call rewrites what an earlier caller
// still holds. Handlers call it once per event; copy the result to keep it longer.
const SongGroup& AnalyticEventModule::Song() const {
    // Filled in place, so that its texts keep their storage from event to event; a value the run does not give
    // goes back to "NULL" rather than keeping the last run's.
    SongGroup& song = _song;
    auto* session = _coreLoopContextFlow ? _coreLoopContextFlow->SongSessionContext() : nullptr;
    if (session && session->SongConfig()) {
        const IPlayableSong& config = *session->SongConfig();
        song.songId = config.SongId();
        song.songName = config.SongName();
        song.songDifficulty = config.DifficultyString(session->GetGameMode());
        song.theme = config.Theme();  // the song's own theme, as the run's click and quit report it
        song.songMode = Engine::EnumToString(session->GetGameMode());
        song.songUnlockType = config.UnlockType();
    } else {
        // A fresh group supplies the defaults, so they are defined in SongGroup alone.
        const SongGroup unset;
        song.songId = unset.songId;
        song.songName = unset.songName;
        song.songDifficulty = unset.songDifficulty;
        song.theme = unset.theme;
        song.songMode = unset.songMode;
        song.songUnlockType = unset.songUnlockType;
    }
    song.songPlayType = AnalyticPlayValues::SongPlayType;
    song.location = AnalyticPlayValues::SongPlayType;
    // Position 3 is sent as "3"; the -1 that marks no position is sent as "NULL".
    song.songOrder = AnalyticPlayValues::SongOrder == -1 ? "NULL" : std::to_string(AnalyticPlayValues::SongOrder);
    song.connection = AnalyticEventSong::GetConnection();
    return song;
}

WalletGroup AnalyticEventModule::Wallet() const {
    const IRunProfile* profile = IRunProfile::Current();
    return profile ? profile->Wallet() : WalletGroup{};
}

CountGroup AnalyticEventModule::Counts() const {
    const IRunProfile* profile = IRunProfile::Current();
    return profile ? profile->Counts() : CountGroup{};
}

float AnalyticEventModule::SongTime() const {
    auto core = _rhythmCore.lock();
    return core ? core->CurrentTime() : 0.f;
}

float AnalyticEventModule::Progress() const {
    const auto* audio = _audioRhythmModule.Value();
    return audio ? audio->AudioProgress() : 0.f;
}

// Without a session the stage, score and stars keep RunGroup's defaults, while time and progress
// are still filled, as they come from other modules.
RunGroup AnalyticEventModule::Run() const {
    RunGroup run;
    auto* session = _coreLoopContextFlow ? _coreLoopContextFlow->SongSessionContext() : nullptr;
    if (session) {
        const GameStats& stats = session->GetGameStats();
        run.songStage = stats.Stage();
        run.songScore = stats.ScoreInt();
        run.stars = stats.StarCollected();
    }
    run.songPlaytime = SongTime();
    run.songProgress = Progress();
    return run;
}

// `songPlaytime` is the song clock at the moment of the call, `songPlaytimeMidi` the note's own
// time. For a tile without note data the note fields keep MissGroup's defaults.
MissGroup AnalyticEventModule::Miss(const TileBase& tile) const {
    MissGroup miss;
    const RunGroup run = Run();
    miss.songStage = run.songStage;
    miss.songScore = run.songScore;
    miss.songPlaytime = run.songPlaytime;
    if (const auto& note = tile.GetNoteData()) {
        miss.songLastNote = note->Index();
        miss.songPlaytimeMidi = note->TimeAppears();
    }
    return miss;
}

// Tells whether the loaded content contains zigzags, not whether the player has met one. It
// answers false while the loader or its content info is absent.
bool AnalyticEventModule::HasZigZag() const {
    const auto* loader = _contentLoaderModule.Value();
    if (!loader) return false;
    const auto& info = loader->GetContentInfo();
    return info && info->HasZigZag;
}

bool AnalyticEventModule::HasSwipe() const {
    const auto* loader = _contentLoaderModule.Value();
    if (!loader) return false;
    const auto& info = loader->GetContentInfo();
    return info && info->HasSwipe;
}

// Seconds from the OnInstallSuccess stamp to this call, so the value grows during the run: with a
// stamp at 12, a drag at 15 gives 3 and an end at 80 gives 68.
float AnalyticEventModule::LoadingDuration() const { return RealTimeSinceStart() - timeLogFNAP; }

void AnalyticEventModule::OnInstallSuccess(RhythmTile::Core::RhythmInstaller&) {
    // Must be stamped first: the tutorial event below sends it, and LoadingDuration measures from
    // it in later events.
    timeLogFNAP = RealTimeSinceStart();
    if (IsTutorialMode()) AnalyticEventFunnel::LogSongAP(timeLogFNAP);
    if (AnalyticPlayValues::SongUnique) AnalyticEventSong::LogSongUnlock(Song(), Wallet());
}

// The drag on the swipe text is what counts as the start of the song: the start events go out here
// and not at installation.
void AnalyticEventModule::OnSwipeTextDragged() {
    const SongGroup& song = Song();
    if (IsTutorialMode()) AnalyticEventFunnel::LogSongStartTutorial(song, RealTimeSinceStart(), LoadingDuration());
    if (HasZigZag()) AnalyticEventFunnel::LogSongStartZigzag(song, Counts());
    if (HasSwipe()) AnalyticEventFunnel::LogSongStartSwipe(song, Counts());
    const int level = Wallet().userLevel;
    AnalyticEventSong::LogSongStart(song, level, AnalyticPlayValues::SongSessionId);
    if (AnalyticPlayValues::SongUnique) AnalyticEventSong::LogSongStartUnique(song, level);
    DovetrailEvent::LogNuGuide(DovetrailEvent::NU_GUIDE_GAME_START);
}

void AnalyticEventModule::OnTileWrong(TileBase& tile) {
    const SongGroup& song = Song();
    const MissGroup miss = Miss(tile);
    // The flags are consulted only when the tile has note data; without it the miss is neither a
    // curve nor a swipe.
    const bool curve = tile.GetNoteData() && tile.HasCurveFlag();
    const bool swipe = tile.GetNoteData() && tile.HasSwipeFlag();
    const auto* ui = _uiGameplayModule.Value();
    if (IsTutorialMode()) AnalyticEventFunnel::LogSongFail(song, miss);
    // Needs both a curve tile and a zigzag already performed according to the UI module, so a
    // missing UI module suppresses this event. The swipe line works the same way.
    if (curve && ui && ui->HasZigZagPerformed()) AnalyticEventFunnel::LogSongFailZigzag(song, miss);
    if (swipe && ui && ui->HasSwipePerformed()) AnalyticEventFunnel::LogSongFailSwipe(song, miss);
    const WalletGroup wallet = Wallet();
    AnalyticEventSong::LogSongFail(song, miss.songStage, miss.songScore, miss.songPlaytime, Progress(),
                                   miss.songLastNote, wallet.coinBalance, wallet.skipitBalance,
                                   AnalyticPlayValues::SongSessionId);
}

void AnalyticEventModule::OnReviveAtTile(TileBase* tile, const std::string& reviveType) {
    const SongGroup& song = Song();
    // A revive may come without a tile. Stage, score and playtime are then taken from the run, and
    // the note fields keep their defaults.
    MissGroup miss = tile ? Miss(*tile) : MissGroup{};
    if (!tile) {
        const RunGroup run = Run();
        miss.songStage = run.songStage;
        miss.songScore = run.songScore;
        miss.songPlaytime = run.songPlaytime;
    }
    if (IsTutorialMode()) AnalyticEventFunnel::LogContinue(song, miss);
    // At most one of these two funnel events is sent. Other revive types appear only in the
    // general revive event below, which goes out for every type.
    if (reviveType == UIGameplayModule::REVIVE_TYPE_FREE_ZIGZAG)
        AnalyticEventFunnel::LogContinueZigzag(song, miss);
    else if (reviveType == UIGameplayModule::REVIVE_TYPE_FREE_SWIPE)
        AnalyticEventFunnel::LogContinueSwipe(song, miss);
    const WalletGroup wallet = Wallet();
    AnalyticEventSong::LogSongRevive(song, reviveType, wallet.coinBalance, wallet.skipitBalance,
                                     AnalyticPlayValues::SongSessionId);
}

// Sends the end events; the result events belong to OnGameEnded, which the core logic raises
// separately.
void AnalyticEventModule::OnGameCompleted() {
    const SongGroup& song = Song();
    const RunGroup run = Run();
    if (IsTutorialMode()) AnalyticEventFunnel::LogSongEndTutorial(song, run, RealTimeSinceStart(), LoadingDuration());
    if (HasZigZag()) AnalyticEventFunnel::LogSongEndZigzag(song, run);
    if (HasSwipe()) AnalyticEventFunnel::LogSongEndSwipe(song, run);
    AnalyticEventSong::LogSongEnd(song, run, Wallet(), AnalyticPlayValues::SongSessionId);
}

void AnalyticEventModule::OnGameEnded(RhythmTile::ExternalModule::NoteData* lastCollected, bool, bool) {
    const SongGroup& song = Song();
    const RunGroup run = Run();
    if (IsTutorialMode())
        AnalyticEventFunnel::LogSongResultTutorial(song, run, RealTimeSinceStart(), LoadingDuration());
    if (HasZigZag()) AnalyticEventFunnel::LogSongResultZigzag(song, run, Counts());
    if (HasSwipe()) AnalyticEventFunnel::LogSongResultSwipe(song, run, Counts());
    // The limit equals the first checkpoint's time: a run ending at 14.9 seconds sends no "me"
    // result, one ending at 15 does.
    if (SongTime() >= 15) LogMeResult(lastCollected);
    // -1 stands for a run in which no note was collected.
    const int lastNote = lastCollected ? lastCollected->Index() : -1;
    const WalletGroup wallet = Wallet();
    AnalyticEventSong::LogSongResult(song, run, lastNote, wallet, AnalyticPlayValues::SongSessionId);
    if (AnalyticPlayValues::SongUnique) AnalyticEventSong::LogSongResultUnique(song, run, lastNote, wallet);
    DovetrailEvent::LogNuGuide(DovetrailEvent::NU_GUIDE_GAME_END);
}

// Has no time check of its own; Tick calls it once the 15-second checkpoint is reached.
void AnalyticEventModule::LogMeStart() { AnalyticEventSong::LogMeStart(Song(), Wallet().userLevel); }

void AnalyticEventModule::LogMeResult(const RhythmTile::ExternalModule::NoteData* noteData) {
    // Repeats the caller's check because this method is public and may be called directly.
    if (SongTime() < 15) return;
    AnalyticEventSong::LogMeResult(Song(), Run(), noteData ? noteData->Index() : -1, Wallet());
}

void AnalyticEventModule::Tick(float) {
    const auto* logic = _gameCoreLogic.Value();
    // The cursor check also guards the indexing below, and covers a Tick before Init, when the
    // list is still empty. While the game is not playing a due checkpoint waits.
    if (!logic || !logic->IsPlaying() || _cursor >= _checkpoints.size()) return;
    const Checkpoint checkpoint = _checkpoints[_cursor];
    // One checkpoint at most is handled per tick. If song time jumps from 10 to 31, this tick
    // sends the 15-second events and the next one the 30-second event.
    if (SongTime() < checkpoint.time) return;
    // The cursor only moves forward, so song time falling back, say from 16 to 12, does not send a
    // checkpoint twice.
    ++_cursor;
    switch (checkpoint.id) {
        case 0:
            if (IsTutorialMode()) AnalyticEventFunnel::LogSong15s();
            // Sent in every mode, unlike the funnel events around it, which are for tutorials
            // only.
            LogMeStart();
            break;
        case 1:
            if (IsTutorialMode()) AnalyticEventFunnel::LogSong30s();
            break;
        default:
            if (IsTutorialMode()) AnalyticEventFunnel::LogSong45s();
            break;
    }
}

}  // namespace Cadenzo
