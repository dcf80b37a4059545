/*
 * Gives a paused run its ways out and logs a tutorial's pause and every quit made with a session
 * at hand. BeforeShow clears the _wayOutTaken flag, and each button handler passes through
 * TakeWayOut, so the first tap acts and later ones return at once. The rules of the run are
 * reached through one shared weak slot, locked at the moment of use. The song's data comes from
 * the session context, which is looked up anew each time.
 */
#include "screens/session/ui_pause.h"

#include "engine/core/log.h"
#include "engine/ui/visual_state_switcher.h"
#include "game/analytics/analytic_event_funnel.h"
#include "game/analytics/analytic_event_song.h"
#include "game/catalogue/song_data_config_asset.h"
#include "game/flow/core_loop_context_flow.h"
#include "game/gameplay/analytic_play_values.h"
#include "game/gameplay/game_core_logic.h"
#include "game/navigation/game_ui_manager.h"
#include "game/navigation/touch_sensitivity_flow_ref.h"
#include "rhythm/module/audio_rhythm_module.h"
#include "screens/session/session_song_group.h"

namespace Cadenzo {

namespace {
// Null covers both a missing flow and a flow without a session, so callers need a single check.
SongSessionContext* Session() {
    auto* flow = CoreLoopContextFlow::Instance();
    return flow ? flow->SongSessionContext() : nullptr;
}
}  // namespace

// A function-local static gives all pause popups one slot, and returning a reference lets
// SetGameCoreLogic write into it. Being weak, it doesn't keep the rules alive.
std::weak_ptr<GameCoreLogic>& UIPause::GameCoreLogicSlot() {
    static std::weak_ptr<GameCoreLogic> logic;
    return logic;
}

Engine::Task<> UIPause::BeforeShow(Toolkit::UIView::ViewArgs, Engine::CancellationToken) {
    // Reset before the early return below, or the buttons would stay dead in a show without a
    // session.
    _wayOutTaken = false;
    const SongSessionContext* session = Session();
    if (!session || !session->SongConfig()) co_return;
    const std::string& songId = session->SongConfig()->SongId();
    if (!songId.empty() && _vs) {
        auto* catalogue = SongDataConfigAsset::Instance();
        // Without a catalogue the song counts as an ordinary one and the sensitivity button shows.
        _vs->SetState(catalogue && catalogue->IsTutorialSong(songId) ? "NonSencitive" : "Sencitive");
    }
    if (session->GetGameRule() == GameRule::Tutorial) AnalyticEventFunnel::LogPause(SessionSongGroup(*session));
}

bool UIPause::TakeWayOut() {
    if (_wayOutTaken) return false;
    // Set before the handler does its work, so Continue followed by Quit can't both resume and
    // finish the same run.
    _wayOutTaken = true;
    return true;
}

void UIPause::ContinueGame() {
    if (!TakeWayOut()) return;
    if (auto logic = GameCoreLogicSlot().lock()) logic->ContinueGameFromUIPause(true).Forget();
    Hide();
}

void UIPause::GotoHome() {
    if (!TakeWayOut()) return;
    // Kept for the whole method, since the play time and audio progress are read from the rules
    // after FinishGame. If they are gone, both are logged as 0.
    auto logic = GameCoreLogicSlot().lock();
    if (logic) logic->FinishGame(false);
    Hide();
    const SongSessionContext* session = Session();
    if (!session) return;
    const GameStats& stats = session->GetGameStats();
    RunGroup run;
    run.songStage = stats.Stage();
    run.songScore = stats.ScoreInt();
    run.stars = stats.StarCollected();
    run.songPlaytime = logic ? logic->CurrentTime() : 0;
    auto* audio = logic ? logic->AudioRhythmModule() : nullptr;
    run.songProgress = audio ? audio->AudioProgress() : 0;
    const SongGroup song = SessionSongGroup(*session);
    // A tutorial quit is logged twice, in the funnel and as a song event; other quits send the
    // song event alone.
    if (session->GetGameRule() == GameRule::Tutorial) AnalyticEventFunnel::LogQuit(song, run);
    AnalyticEventSong::LogSongQuit(song, run.songStage, run.songScore, run.songPlaytime, run.songProgress,
                                   AnalyticPlayValues::SongSessionId);
}

void UIPause::GoToTouchSensitivity() {
    if (!TakeWayOut()) return;
    Hide();
    auto* router = GameUIManager::Instance();
    if (!router) return;
    if (const SongSessionContext* session = Session(); session && router->TouchSensitivityFlow)
        router->TouchSensitivityFlow->SetGameMode(session->GetGameMode());
    // The continuation holds the rules, not this popup, which is hidden (and may be gone) by the time the
    // calibration scene closes.
    std::weak_ptr<GameCoreLogic> logic = GameCoreLogicSlot();
    // The lambda owns a weak copy taken at the tap, so filling the slot with other rules later
    // doesn't redirect it.
    router
        ->ShowTouchSensitivityScene([logic] {
            if (auto rules = logic.lock()) rules->ContinueGameFromUIPause(true).Forget();
        })
        .Forget();
}

}  // namespace Cadenzo
