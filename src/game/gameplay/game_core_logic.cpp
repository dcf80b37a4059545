/*
 * Judges contacts, drags and misses while the state module says Playing, and steers pause, revive
 * and the end of a run. A hit goes from the collider to its tile, into the contact map and through
 * AnounceContact to OnTileHit; a swipe reaches tiles already in that map or leaves its time in
 * _playerTimeSwipeCache for a later contact. A miss pauses play, and ContinueGameFromUIPause
 * rewinds the song before play starts again. _isFinishing, set by FinishGame and lowered only by
 * Init, blocks starts and resumption after the end. Init has to run for each song, once the
 * modules are registered.
 */
#include "game/gameplay/game_core_logic.h"

#include "engine/core/log.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "game/ads/ad_helper.h"
#include "game/board/player_controller.h"
#include "game/board/player_movement.h"
#include "game/board/theme_view_module.h"
#include "game/board/tile_base.h"
#include "game/config/firebase_config.h"
#include "game/flow/core_loop_context_flow.h"
#include "game/gameplay/game_mode_config.h"
#include "game/gameplay/player_input_module.h"
#include "game/sound/game_sound.h"
#include "rhythm/core/rhythm_core.h"
#include "rhythm/module/audio_rhythm_module.h"
#include "rhythm/module/game_state_control_module.h"

#include <algorithm>
#include <cmath>

namespace Cadenzo {

using RhythmTile::Module::GameState;
using RhythmTile::Module::GameStateControlModule;

namespace {
const std::string kName = "GameCoreLogic";
// Each name needs its matching branch in ModuleRegister; without one the reference stays empty,
// and the null checks below skip that module's work.
const std::vector<std::string> kRegister{"PlayerInputModule", "ThemeViewModule", "GameStateControlModule",
                                         "AudioRhythmModule"};
/// Room made at each song for the tiles one swipe walks; a figure touches only a few at once.
constexpr std::size_t kSwipedTilesKept = 8;

/// The standard back-in easing: a little forward first, then the whole way.
float InBack(float t) {
    constexpr float c1 = 1.70158f;
    constexpr float c3 = c1 + 1;
    return c3 * t * t * t - c1 * t * t;
}

// Climbs from the collider's own object through its parents, since the collider may sit on a child
// of the tile. The nearest tile wins, and nullptr means the collider belongs to none.
TileBase* TileOf(Engine::Collider2D& collider) {
    for (Engine::GameObject* object = &collider.GetGameObject(); object; object = object->Parent())
        if (auto* tile = object->GetComponent<TileBase>()) return tile;
    return nullptr;
}
}  // namespace

GameCoreLogic::GameCoreLogic(std::shared_ptr<GameModeConfig> gameModeConfig, CoreLoopContextFlow* flow)
    : _gameModeConfig(std::move(gameModeConfig)), _coreLoopContextFlow(flow) {}

GameCoreLogic::~GameCoreLogic() { Kill(); }

const std::string& GameCoreLogic::ModuleName() const { return kName; }
const std::vector<std::string>* GameCoreLogic::ModuleRegisterList() const { return &kRegister; }

void GameCoreLogic::ModuleRegister(std::string_view moduleName, const RhythmTile::Core::ModuleReference& module) {
    if (moduleName == "GameStateControlModule")
        _gameStateControl = module.As<GameStateControlModule>();
    else if (moduleName == "ThemeViewModule")
        _themeViewModule = module.As<ThemeViewModule>();
    else if (moduleName == "PlayerInputModule")
        _playerInputModule = module.As<PlayerInputModule>();
    else if (moduleName == "AudioRhythmModule")
        _audioRhythmModule = module.As<RhythmTile::Module::AudioRhythmModule>();
}

Engine::Task<> GameCoreLogic::Init(RhythmTile::Core::RhythmCore& rhythmCore) {
    _rhythmCore = rhythmCore.weak_from_this();
    if (auto* input = _playerInputModule.Value()) input->OnTouchMove.AddOnce(this, &GameCoreLogic::OnTouchMove);
    _tileIndexCollected = 0;
    // The only place where _isFinishing is lowered; without it a second song could neither start
    // nor finish.
    _isReviving = _isFinishing = _isGameStarted = false;
    _tileViewsContacts.Clear();
    _swipedTiles.reserve(kSwipedTilesKept);
    _playerTimeSwipeCache.clear();
    // Shutdown and FinishGame cancel the old source, and a cancelled source would end the next
    // run's rewind at once.
    _ctsRevive = Engine::CancellationSource();
    co_return;
}

void GameCoreLogic::Shutdown() {
    if (auto* input = _playerInputModule.Value()) input->OnTouchMove.Remove(this, &GameCoreLogic::OnTouchMove);
    _ctsRevive.Cancel();
    _tileViewsContacts.Clear();
    _playerTimeSwipeCache.clear();
    // A run left while paused would otherwise hand a time scale of 0 to whatever comes next.
    Engine::Time::SetTimeScale(1);
}

void GameCoreLogic::OnInstallSuccess(RhythmTile::Core::RhythmInstaller&) {
    GameSound::StopBGM();
    Engine::Log::Info("OnInstallSuccess: Unload unused assets");
    Engine::Log::Info("OnInstallSuccess: Collect garbage");
}

RhythmTile::Module::AudioRhythmModule* GameCoreLogic::AudioRhythmModule() const { return _audioRhythmModule.Value(); }
GameStateControlModule* GameCoreLogic::GameStateControl() const { return _gameStateControl.Value(); }

bool GameCoreLogic::IsPlaying() const {
    // Without a state module nothing counts as playing, so contacts, drags and misses are all
    // ignored.
    auto* state = _gameStateControl.Value();
    return state && state->GetGameState() == GameState::Playing;
}

float GameCoreLogic::CurrentTime() const {
    auto core = _rhythmCore.lock();
    return core ? core->CurrentTime() : 0.f;
}

float GameCoreLogic::SwipeThresholdTime() const {
    const auto* remote = FirebaseConfig::Instance();
    // Seconds a swipe stays usable. The config is asked at each use, and 1.8 serves when there is
    // none.
    return remote ? remote->Data().GameConfig.SwipeThreshold : 1.8f;
}

void GameCoreLogic::StartGame() {
    if (_isFinishing) return;
    Engine::Time::SetTimeScale(1);
    if (auto* state = _gameStateControl.Value()) state->Play();
    _isGameStarted = true;
}

void GameCoreLogic::PauseGame() {
    if (auto* state = _gameStateControl.Value()) state->Pause();
    Engine::Time::SetTimeScale(0);
}

// Finds the figure's entry or adds an empty one. The reference points into a vector, so it holds
// only until another figure's entry is added; use it at once and do not keep it across events or
// waits.
std::optional<double>& GameCoreLogic::SwipeTimeOf(PlayerController& player) {
    for (auto& entry : _playerTimeSwipeCache)
        if (entry.player.Raw() == &player) return entry.time;
    _playerTimeSwipeCache.push_back({&player, std::nullopt});
    return _playerTimeSwipeCache.back().time;
}

void GameCoreLogic::OnTileContactPlayer(PlayerController& player, Engine::Collider2D& tileCol, ContactSide side) {
    if (TileBase* tile = TileOf(tileCol)) OnTileContactPlayer(player, *tile, side);
}

void GameCoreLogic::OnTileContactPlayer(PlayerController& player, TileBase& tile, ContactSide contactSide) {
    if (!IsPlaying() || tile.GetTileState() == TileState::Ended || !tile.GetNoteData()) return;
    // Recorded before the hit is judged and even if the tile refuses it, so that a swipe made
    // during the contact can still find the tile.
    _tileViewsContacts.Add(player, tile);

    ContactAction action = ContactAction::Normal;
    ContactSide side = contactSide;
    std::optional<double>& swipeTime = SwipeTimeOf(player);
    // A swipe made shortly before the contact counts for it: with a threshold of 1.8, a swipe at
    // 10.0 s is taken by a contact at 11.5 s but not by one at 12.0 s. Long tiles are left out
    // here; they claim the swipe through TrackTimeSwipeCache.
    if (tile.HasSwipeFlag() && !tile.IsLong() && swipeTime &&
        Engine::Time::TimeSinceStart() - *swipeTime <= SwipeThresholdTime()) {
        // Used up here, so one swipe cannot serve two tiles.
        swipeTime.reset();
        action = ContactAction::Swipe;
        side = ContactSide::PerfectPlusBox;
    }
    // Read before the hit is announced, so the end test below does not depend on what the handlers
    // do to the tile.
    const int index = tile.GetNoteData()->Index();
    AnounceContact(player, tile, action, side);
    auto core = _rhythmCore.lock();
    // Indices start at 1, so in a song of 40 notes the note with index 40 is the last. The wait
    // runs on its own and does not hold up the contact.
    if (core && index >= core->Notes().Count()) WaitForEndGame().Forget();
}

void GameCoreLogic::OnTileExitPlayer(PlayerController& player, Engine::Collider2D& tileCol) {
    // The tile stays in the contact map after the exit; Tick removes it once it has ended.
    if (TileBase* tile = TileOf(tileCol)) tile->OnExitPlayer(&player);
}

bool GameCoreLogic::AnounceContact(PlayerController& player, TileBase& tile, ContactAction action, ContactSide side) {
    // The tile has the last word. When it refuses, neither the collected index nor OnTileHit
    // changes anything, and the caller learns it from the result.
    if (!tile.CallContactingPlayer(&player, action)) return false;
    if (const auto& note = tile.GetNoteData()) _tileIndexCollected = note->Index();
    OnTileHit.Invoke(player, tile, side);
    return true;
}

bool GameCoreLogic::TrackTimeSwipeCache(PlayerController& player) {
    // A swipe that is too old answers false but stays stored until a newer one overwrites it or a
    // resume clears it.
    std::optional<double>& swipeTime = SwipeTimeOf(player);
    if (!swipeTime || Engine::Time::TimeSinceStart() - *swipeTime > SwipeThresholdTime()) return false;
    swipeTime.reset();
    return true;
}

void GameCoreLogic::OnTouchMove(PlayerController& player, glm::vec3 dir) {
    if (!IsPlaying()) return;
    // An upward move above the limit is a swipe and nothing else: its sideways part is dropped for
    // that frame. A move exactly at the limit is still a drag.
    if (dir.y > _gameModeConfig->touchConfig.swipeSencitive) {
        OnTouchSwipe(player);
        return;
    }
    const TouchConfig& touch = _gameModeConfig->touchConfig;
    const float factor =
        _gameModeConfig->gameMode == GameMode::Duet ? touch.dragSencitiveDuet : touch.dragSencitiveNormal;
    if (PlayerMovement* movement = player.GetPlayerMovement()) movement->AddX(dir.x * factor);
}

void GameCoreLogic::OnTouchSwipe(PlayerController& player) {
    if (!IsPlaying()) return;
    bool cacheIt = true;
    // The handlers of a hit may change the sets: walk a copy, in contact order. The copy's room is kept; a swipe
    // inside a handler would find it taken and make its own.
    std::vector<Engine::Handle<TileBase>> tiles = std::move(_swipedTiles);
    tiles.clear();
    _tileViewsContacts.AppendTiles(player, tiles);
    for (const auto& handle : tiles) {
        TileBase* tile = handle.Get();
        // A handler of an earlier hit in this loop may have removed the tile or its note, so each
        // handle is checked again.
        if (!tile || !tile->GetNoteData() || !tile->HasSwipeFlag()) continue;
        cacheIt = !AnounceContact(player, *tile, ContactAction::Swipe, ContactSide::PerfectPlusBox);
    }
    // Emptied before it goes back, so the kept room holds no handles between swipes.
    tiles.clear();
    _swipedTiles = std::move(tiles);
    // With no swipe tile in contact the flag is still true, and the time is stored for a tile that
    // arrives later.
    if (cacheIt) SwipeTimeOf(player) = Engine::Time::TimeSinceStart();
    // Raised for every swipe made in play, whether or not a tile took it.
    OnSwipePerformedEvt.Invoke(player);
}

int GameCoreLogic::GetTileContactCount() const { return _tileViewsContacts.Count(); }

// WaitForEndGame waits for a contact count of zero, so ended tiles left in the map would keep the
// song from ending.
void GameCoreLogic::Tick(float) { _tileViewsContacts.RemoveEnded(); }

void GameCoreLogic::OnTileContactBottom(Engine::Collider2D& tileCol) {
    if (TileBase* tile = TileOf(tileCol)) OnTileContactBottom(*tile);
}

void GameCoreLogic::OnTileContactBottom(TileBase& tile) {
    if (IsPlaying() && tile.GetTileState() != TileState::Ended && tile.GetNoteData()) OnTileWrong(tile);
}

void GameCoreLogic::OnTileWrong(TileBase& tile) {
    if (!IsPlaying()) return;
    // No null check is needed, because IsPlaying has just answered true and does so only with a
    // state module. Pausing first means handlers of the event already see play stopped, and a
    // second tile at the bottom is ignored.
    _gameStateControl->Pause();
    OnTileWrongEvt.Invoke(tile);
}

Engine::Task<> GameCoreLogic::ContinueGameFromUIPause(bool autoResume) {
    if (_isFinishing) co_return;
    Engine::Time::SetTimeScale(1);
    // Picks the unfinished tile with the lowest note index: of 14, 12 and 17, the song goes back
    // to 12. With no such tile there is no rewind, only the short delay.
    TileBase* earliest = nullptr;
    if (auto* board = _themeViewModule.Value())
        for (const auto& handle : board->TilesActiveds()) {
            TileBase* tile = handle.Get();
            if (!tile || tile->GetTileState() == TileState::Ended || !tile->GetNoteData()) continue;
            if (!earliest || tile->GetNoteData()->Index() < earliest->GetNoteData()->Index()) earliest = tile;
        }
    if (earliest) {
        // Stops a rewind still under way, so that two of them never set the song time against each
        // other.
        _ctsRevive.Cancel();
        _ctsRevive = Engine::CancellationSource();
        // Only the times are dropped. The entries have to stay, since RewindTileBack goes through
        // them to find the figures whose tiles it redraws.
        for (auto& entry : _playerTimeSwipeCache) entry.time.reset();
        co_await RewindTileBack(earliest);
    }
    co_await Engine::Delay(0.2);
    // Checked again because the run may have been finished during the waits.
    if (autoResume && !_isFinishing) StartGame();
}

Engine::Task<> GameCoreLogic::RewindTime(float from, float to, Engine::CancellationToken token) {
    constexpr double kDuration = 1.0;
    double elapsed = 0;
    while (elapsed < kDuration) {
        co_await Engine::NextFrame(token);
        elapsed += Engine::Time::DeltaTime();
        // Capped at 1, so a long last frame cannot carry the song past its target.
        const float t = static_cast<float>(std::min(elapsed / kDuration, 1.0));
        if (auto core = _rhythmCore.lock()) core->SetCurrentTime(from + (to - from) * InBack(t));
    }
}

Engine::Task<> GameCoreLogic::RewindTileBack(Engine::Handle<TileBase> tile) {
    auto core = _rhythmCore.lock();
    TileBase* value = tile.Get();
    if (!core || !value || !value->GetNoteData()) co_return;
    // The song time at which the tile stands kDistanceRevive units before the figure's line.
    const float cursor = core->TimeToDistanceCentroid(value->GetNoteData()->TimeAppears()) +
                         value->GetTransform().LocalPosition().y - kDistanceRevive -
                         core->Config().coner.RhythmCentroidPoint();
    const float target = core->CursorToTime(cursor);
    const float noteTime = value->GetNoteData()->TimeAppears();
    const Engine::CancellationToken token = _ctsRevive.Token();
    // Drops the strong reference before the waits, so a suspended rewind does not keep the core
    // alive.
    core.reset();

    co_await Engine::Delay(0.6, token);
    // The handle is asked again, as the tile may have gone during the wait.
    if (TileBase* again = tile.Get()) again->Rerender();
    // Every figure that touched a tile has a swipe entry.
    for (auto& entry : _playerTimeSwipeCache)
        if (PlayerController* player = entry.player.Get())
            for (TileBase* touched : _tileViewsContacts.Tiles(*player)) touched->Rerender();
    // Has to follow the loop above, which reads its tiles from this map. Afterwards the tiles
    // count as untouched and can be contacted anew.
    _tileViewsContacts.Clear();

    const float now = CurrentTime();
    // The song is only ever sent back. If the target is not earlier, a delay as long as a rewind
    // takes its place, so both ways last about 0.6 + 1.0 + 0.5 = 2.1 seconds.
    if (target < now)
        co_await RewindTime(now, target, token);
    else
        co_await Engine::Delay(1.0, token);
    co_await Engine::Delay(0.5, token);
    OnRewindTimeFinishedEvt.Invoke(noteTime);
    OnRewindTileBackFinished.Invoke(tile.Get());
}

Engine::Task<> GameCoreLogic::OnReviveAtTile(TileBase* tile, std::string reviveType, bool autoResume) {
    if (_isFinishing) co_return;
    // The wait for the ad may outlast the tile; the handle then yields nullptr to the event
    // instead of a dangling pointer.
    Engine::Handle<TileBase> held(tile);
    // Makes CanPauseFromUI answer false, so each way out after this line has to lower it again.
    _isReviving = true;
    // A video pays as it ends, before the player has closed it; the track rewinds and plays on only once the
    // player sees it again, not unseen under the ad.
    co_await Engine::Until([] { return !AdHelper::IsAdShowing; }, ShutdownCancellationToken());
    if (_isFinishing) {
        _isReviving = false;
        co_return;
    }
    OnReviveAtTileEvt.Invoke(held.Get(), reviveType);
    // The tile passed in only goes to the event; the one to rewind to is chosen afresh among those
    // on the track.
    co_await ContinueGameFromUIPause(autoResume);
    _isReviving = false;
    if (autoResume && !_isFinishing) StartGame();
}

void GameCoreLogic::CallEndGameByRevive(TileBase*) {
    Engine::Log::Info("CallEndGameByRevive");
    if (auto* state = _gameStateControl.Value()) state->Pause();
    FinishGame(false);
}

Engine::Task<> GameCoreLogic::WaitForEndGame() {
    const Engine::CancellationToken token = ShutdownCancellationToken();
    // A tile that passes the figure after the last note's contact pauses play for its miss: the song is over only
    // once play goes on again with nothing held, so a run is never cleared under a revive offer.
    const auto settled = [this] { return _isFinishing || (IsPlaying() && GetTileContactCount() == 0); };
    // Settled has to hold both before and after the 2 seconds. If a miss pauses play during the
    // delay and it is still paused at the end, the loop starts over.
    do {
        co_await Engine::Until(settled, token);
        if (_isFinishing) co_return;
        co_await Engine::Delay(2.0, token);
    } while (!settled());
    // Several waits can run if the last tile is touched again after a rewind. The first to finish
    // sets _isFinishing, and the others leave here without a second completion event.
    if (_isFinishing) co_return;
    OnGameCompletedEvt.Invoke();
    FinishGame(true);
}

void GameCoreLogic::FinishGame(bool isGameCleared) {
    if (_isFinishing) return;
    std::string songId;
    if (_coreLoopContextFlow)
        if (auto* session = _coreLoopContextFlow->SongSessionContext(); session && session->SongConfig())
            songId = session->SongConfig()->SongId();
    Engine::Log::Info("FinishGame: {}", songId);
    // Set before the event goes out, so a handler that calls FinishGame again returns at once.
    _isFinishing = true;
    // Keeps a rewind in progress from moving the song after the run has ended.
    _ctsRevive.Cancel();
    Engine::Time::SetTimeScale(1);
    if (auto* state = _gameStateControl.Value()) state->Pause();
    RhythmTile::ExternalModule::NoteData* lastCollected = nullptr;
    // The collected index starts at 1 and GetNoteAt at 0, so index 12 reads position 11. An index
    // of 0 means nothing was hit, and the event then carries nullptr.
    if (auto core = _rhythmCore.lock(); core && _tileIndexCollected > 0)
        lastCollected = dynamic_cast<RhythmTile::ExternalModule::NoteData*>(core->GetNoteAt(_tileIndexCollected - 1));
    OnGameEndedEvt.Invoke(lastCollected, _isGameStarted, isGameCleared);
}

}  // namespace Cadenzo
