/*
 * Runs a short chart in an endless loop so that the player can try a sensitivity. The chart waits
 * paused until a drag starts it; tiles reaching the bottom are ended, and the last one leads
 * through WaitForEndGame, FinishGame and DelayToLoop back to StartGame. A changed value breaks
 * into this loop at any stage, rewinds the chart and leaves it paused for the next drag. Two
 * guards keep an old restart from firing then: the cancellation source for the loop delay and the
 * _rewinds counter for the wait before it.
 */
#include "game/calibration/touch_sensitivity_controller.h"

#include "engine/core/log.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "game/board/player_controller.h"
#include "game/board/player_movement.h"
#include "game/board/tile_base.h"
#include "game/calibration/touch_sensitive_for_ts_scene.h"
#include "game/calibration/touch_sensitivity_flow.h"
#include "game/calibration/touch_sensitivity_scene_mode.h"
#include "game/gameplay/game_mode_config.h"
#include "rhythm/core/rhythm_core.h"
#include "rhythm/module/game_state_control_module.h"

namespace Cadenzo {

using RhythmTile::Module::GameState;

namespace {
// The last name has to equal the scene mode's ModuleName, since ModuleRegister compares against
// the same text.
const std::vector<std::string> kRegister{"PlayerInputModule", "ThemeViewModule", "GameStateControlModule",
                                         "TouchSensitivitySceneMode"};

// The collider may sit on a child of the tile, so the search climbs from its object through the
// parents; the nearest tile wins, and null means there is none.
TileBase* TileOf(Engine::Collider2D& collider) {
    for (Engine::GameObject* object = &collider.GetGameObject(); object; object = object->Parent())
        if (auto* tile = object->GetComponent<TileBase>()) return tile;
    return nullptr;
}
}  // namespace

TouchSensitivityController::TouchSensitivityController(std::shared_ptr<GameModeConfig> gameModeConfig,
                                                       std::shared_ptr<TouchSensitivityFlow> flow)
    : GameCoreLogic(std::move(gameModeConfig), nullptr), _touchSensitivityFlow(std::move(flow)) {}

// A pending DelayToLoop uses this object after its delay, so it is cancelled before the members
// go.
TouchSensitivityController::~TouchSensitivityController() { _ctsDelayToLoop.Cancel(); }

const std::vector<std::string>* TouchSensitivityController::ModuleRegisterList() const { return &kRegister; }

void TouchSensitivityController::ModuleRegister(std::string_view moduleName,
                                                const RhythmTile::Core::ModuleReference& module) {
    // The base sees each module first; only the scene mode is picked out here in addition.
    GameCoreLogic::ModuleRegister(moduleName, module);
    if (moduleName == "TouchSensitivitySceneMode") _touchSensitivitySceneMode = module.As<TouchSensitivitySceneMode>();
}

Engine::Task<> TouchSensitivityController::Init(RhythmTile::Core::RhythmCore& rhythmCore) {
    co_await GameCoreLogic::Init(rhythmCore);
    TouchSensitiveForTSScene::OnTouchSencitiveChanged.AddOnce(this,
                                                              &TouchSensitivityController::OnTouchSencitiveChanged);
}

void TouchSensitivityController::Shutdown() {
    // The event is static and outlives this controller, so the subscription has to be taken back.
    TouchSensitiveForTSScene::OnTouchSencitiveChanged.Remove(this,
                                                             &TouchSensitivityController::OnTouchSencitiveChanged);
    // No restart may reach the game state once the scene is gone.
    _ctsDelayToLoop.Cancel();
    GameCoreLogic::Shutdown();
}

void TouchSensitivityController::OnInstallSuccess(RhythmTile::Core::RhythmInstaller&) {
    Engine::Log::Info("OnInstallSuccess On TouchSensitivityController");
    // Starting at -1 leaves one second of song time before time zero.
    if (auto core = _rhythmCore.lock()) core->SetCurrentTime(TIME_TO_START_GAME);
    // The scene may open over a song paused at time scale 0, and PauseGame below does not touch
    // the scale.
    Engine::Time::SetTimeScale(1);
    PauseGame();
}

void TouchSensitivityController::StartGame() {
    GameCoreLogic::StartGame();
    OnStartGame.Invoke();
}

void TouchSensitivityController::PauseGame() {
    if (auto* state = _gameStateControl.Value()) state->Pause();
}

void TouchSensitivityController::OnTouchMove(PlayerController& player, glm::vec3 dir) {
    // The first drag after a pause starts the test play.
    if (auto* state = _gameStateControl.Value(); state && state->GetGameState() == GameState::Paused) StartGame();
    const bool duet = _touchSensitivityFlow && _touchSensitivityFlow->GetGameMode() == GameMode::Duet;
    // Read anew on each move, so a changed value counts from the next drag on. A dir.x of 0.2 at
    // factor 1.5 moves the figure by 0.3; without a flow the movement stays unscaled.
    const float factor = !_touchSensitivityFlow ? 1.f
                         : duet                 ? _touchSensitivityFlow->DragSencitiveDuet()
                                                : _touchSensitivityFlow->DragSencitiveNormal();
    // The swipe test uses the raw vertical movement, so the sensitivity being tried does not make
    // swipes easier or harder. A swipe moves no figure sideways.
    if (dir.y > _gameModeConfig->touchConfig.swipeSencitive) {
        OnTouchSwipe(player);
        return;
    }
    // Unlike in a song, the figure follows the finger in every state.
    if (PlayerMovement* movement = player.GetPlayerMovement()) movement->AddX(dir.x * factor);
}

void TouchSensitivityController::OnTileContactBottom(Engine::Collider2D& tileCol) {
    TileBase* tile = TileOf(tileCol);
    if (!tile || !tile->GetNoteData()) return;
    const int index = tile->GetNoteData()->Index();
    // A tile that has already ended is not ended twice, but it still counts for the end-of-chart
    // test below.
    if (tile->GetTileState() != TileState::Ended) tile->EndTile(ContactAction::Swipe, nullptr);
    auto core = _rhythmCore.lock();
    if (core && index >= core->Notes().Count()) WaitForEndGame().Forget();
}

Engine::Task<> TouchSensitivityController::WaitForEndGame() {
    const Engine::CancellationToken token = ShutdownCancellationToken();
    // Remembered before the first wait: if it is 2 here and a change makes it 3, the comparison
    // below stops this run.
    const int rewinds = _rewinds;
    co_await Engine::Until([this] { return GetTileContactCount() <= 0; }, token);
    co_await Engine::Delay(kEndDelay, token);
    // A change of the value meanwhile has rewound the chart to wait for a drag: that play's end starts nothing.
    if (rewinds != _rewinds) co_return;
    FinishGame(true);
}

// The flag is ignored, as the loop goes on either way. With the delay before this call, the chart
// restarts about 1 s after the last contact is released: 0.5 s there and 0.5 s in DelayToLoop.
void TouchSensitivityController::FinishGame(bool) {
    Engine::Log::Info("FinishGame On TouchSensitivityController");
    DelayToLoop().Forget();
}

Engine::Task<> TouchSensitivityController::DelayToLoop() {
    // Replaces a restart that is still pending, so two ends close together lead to one restart.
    // The new source is needed because a cancelled one stays cancelled.
    _ctsDelayToLoop.Cancel();
    _ctsDelayToLoop = Engine::CancellationSource();
    co_await Engine::DelayRealtime(kLoopDelay, _ctsDelayToLoop.Token());
    // Flags and time are reset before StartGame, so that play does not resume on completed notes
    // at the end of the chart.
    RewindNotes();
    if (auto core = _rhythmCore.lock()) core->SetCurrentTime(TIME_TO_START_GAME);
    StartGame();
}

// Clears the completion flags only; the callers set the song time themselves. Notes of another
// type are skipped.
void TouchSensitivityController::RewindNotes() {
    auto core = _rhythmCore.lock();
    if (!core) return;
    for (int i = 0; i < core->Notes().Count(); ++i)
        if (auto* note = dynamic_cast<RhythmTile::ExternalModule::NoteData*>(core->GetNoteAt(i)))
            note->SetNoteCompleted(false);
}

void TouchSensitivityController::OnTouchSencitiveChanged() {
    // A restart still pending, or an end still being waited out, would start the chart that the change pauses.
    _ctsDelayToLoop.Cancel();
    // Cancelling the source does not reach WaitForEndGame, which waits on the shutdown token; the
    // counter is what stops it.
    ++_rewinds;
    if (auto core = _rhythmCore.lock()) {
        core->SetCurrentTime(TIME_TO_START_GAME);
        RewindNotes();
        // Comes after the time and the flags are reset, so that it works on the rewound chart.
        core->ReCaculateNoteInTopBot();
    }
    // The paused state is also what lets OnTouchMove start the play again at the next drag.
    PauseGame();
    if (auto* mode = _touchSensitivitySceneMode.Value()) mode->ResetPlayer();
}

}  // namespace Cadenzo
