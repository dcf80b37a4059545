#include "game/gameplay/game_core_logic.h"

#include "engine/core/log.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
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
const std::vector<std::string> kRegister{"PlayerInputModule", "ThemeViewModule", "GameStateControlModule",
                                         "AudioRhythmModule"};

/// The standard back-in easing: a little forward first, then the whole way.
float InBack(float t) {
    constexpr float c1 = 1.70158f;
    constexpr float c3 = c1 + 1;
    return c3 * t * t * t - c1 * t * t;
}

IGameplayTile* TileOf(Engine::Collider2D& collider) {
    for (Engine::GameObject* object = &collider.GetGameObject(); object; object = object->Parent())
        if (auto* tile = object->GetComponent<IGameplayTile>()) return tile;
    return nullptr;
}
}  // namespace

bool GameCoreLogic::Contact::Ended() const {
    IGameplayTile* value = tile.Get();
    // A tile that went back to its pool, or died with it, touches nothing any more.
    return !value || value->GetNoteData() != note || value->GetTileState() == TileState::Ended;
}

GameCoreLogic::GameCoreLogic(std::shared_ptr<GameModeConfig> gameModeConfig, CoreLoopContextFlow* flow)
    : _gameModeConfig(std::move(gameModeConfig)), _coreLoopContextFlow(flow) {}

GameCoreLogic::~GameCoreLogic() { Kill(); }

const std::string& GameCoreLogic::ModuleName() const { return kName; }
const std::vector<std::string>* GameCoreLogic::ModuleRegisterList() const { return &kRegister; }

void GameCoreLogic::ModuleRegister(std::string_view moduleName, const RhythmTile::Core::ModuleReference& module) {
    if (moduleName == "GameStateControlModule")
        _gameStateControl = module.As<GameStateControlModule>();
    else if (moduleName == "ThemeViewModule")
        _themeViewModule = module.As<ITileBoard>();
    else if (moduleName == "PlayerInputModule")
        _playerInputModule = module.As<PlayerInputModule>();
    else if (moduleName == "AudioRhythmModule")
        _audioRhythmModule = module.As<RhythmTile::Module::AudioRhythmModule>();
}

Engine::Task<> GameCoreLogic::Init(RhythmTile::Core::RhythmCore& rhythmCore) {
    _rhythmCore = rhythmCore.weak_from_this();
    if (auto* input = _playerInputModule.Value()) input->OnTouchMove.AddOnce(this, &GameCoreLogic::OnTouchMove);
    _tileIndexCollected = 0;
    _isReviving = _isFinishing = _isGameStarted = false;
    _tileViewsContacts.clear();
    _ctsRevive = Engine::CancellationSource();
    co_return;
}

void GameCoreLogic::Shutdown() {
    if (auto* input = _playerInputModule.Value()) input->OnTouchMove.Remove(this, &GameCoreLogic::OnTouchMove);
    _ctsRevive.Cancel();
    _tileViewsContacts.clear();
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
    auto* state = _gameStateControl.Value();
    return state && state->GetGameState() == GameState::Playing;
}

float GameCoreLogic::CurrentTime() const {
    auto core = _rhythmCore.lock();
    return core ? core->CurrentTime() : 0.f;
}

float GameCoreLogic::SwipeThresholdTime() const {
    const auto* remote = FirebaseConfig::Instance();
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

GameCoreLogic::FigureContacts* GameCoreLogic::FindEntry(IGameplayFigure& player) {
    for (auto& entry : _tileViewsContacts)
        if (entry.figure.Raw() == &player) return &entry;
    return nullptr;
}

GameCoreLogic::FigureContacts& GameCoreLogic::EntryOf(IGameplayFigure& player) {
    if (auto* entry = FindEntry(player)) return *entry;
    _tileViewsContacts.push_back({&player, {}, std::nullopt});
    return _tileViewsContacts.back();
}

void GameCoreLogic::OnTileContactPlayer(IGameplayFigure& player, Engine::Collider2D& tileCol, ContactSide side) {
    if (IGameplayTile* tile = TileOf(tileCol)) OnTileContactPlayer(player, *tile, side);
}

void GameCoreLogic::OnTileContactPlayer(IGameplayFigure& player, IGameplayTile& tile, ContactSide contactSide) {
    if (!IsPlaying() || tile.GetTileState() == TileState::Ended || !tile.GetNoteData()) return;
    FigureContacts& entry = EntryOf(player);
    const bool known =
        std::any_of(entry.tiles.begin(), entry.tiles.end(), [&](const Contact& c) { return c.tile.Raw() == &tile; });
    if (!known) entry.tiles.push_back({&tile, tile.GetNoteData()});

    ContactAction action = ContactAction::Normal;
    ContactSide side = contactSide;
    if (tile.HasSwipeFlag() && !tile.IsLong() && entry.swipeTime &&
        Engine::Time::TimeSinceStart() - *entry.swipeTime <= SwipeThresholdTime()) {
        entry.swipeTime.reset();
        action = ContactAction::Swipe;
        side = ContactSide::PerfectPlusBox;
    }
    const int index = tile.GetNoteData()->Index();
    AnounceContact(player, tile, action, side);
    auto core = _rhythmCore.lock();
    if (core && index >= core->Notes().Count()) WaitForEndGame().Forget();
}

void GameCoreLogic::OnTileExitPlayer(IGameplayFigure& player, Engine::Collider2D& tileCol) {
    if (IGameplayTile* tile = TileOf(tileCol)) tile->OnExitPlayer(player);
}

bool GameCoreLogic::AnounceContact(IGameplayFigure& player, IGameplayTile& tile, ContactAction action,
                                   ContactSide side) {
    if (!tile.CallContactingPlayer(player, action)) return false;
    if (const auto& note = tile.GetNoteData()) _tileIndexCollected = note->Index();
    OnTileHit.Invoke(player, tile, side);
    return true;
}

bool GameCoreLogic::TrackTimeSwipeCache(IGameplayFigure& player) {
    FigureContacts* entry = FindEntry(player);
    if (!entry || !entry->swipeTime) return false;
    if (Engine::Time::TimeSinceStart() - *entry->swipeTime > SwipeThresholdTime()) return false;
    entry->swipeTime.reset();
    return true;
}

void GameCoreLogic::OnTouchMove(IGameplayFigure& player, glm::vec3 dir) {
    if (!IsPlaying()) return;
    if (dir.y > _gameModeConfig->touchConfig.swipeSencitive) {
        OnTouchSwipe(player);
        return;
    }
    const TouchConfig& touch = _gameModeConfig->touchConfig;
    const float factor =
        _gameModeConfig->gameMode == GameMode::Duet ? touch.dragSencitiveDuet : touch.dragSencitiveNormal;
    player.AddX(dir.x * factor);
}

void GameCoreLogic::OnTouchSwipe(IGameplayFigure& player) {
    if (!IsPlaying()) return;
    FigureContacts& entry = EntryOf(player);
    bool cacheIt = true;
    // The handlers of a hit may touch the sets: walk a copy.
    const std::vector<Contact> tiles = entry.tiles;
    for (const Contact& contact : tiles) {
        IGameplayTile* tile = contact.tile.Get();
        if (!tile || !tile->HasSwipeFlag()) continue;
        cacheIt = !AnounceContact(player, *tile, ContactAction::Swipe, ContactSide::PerfectPlusBox);
    }
    if (cacheIt)
        if (FigureContacts* again = FindEntry(player)) again->swipeTime = Engine::Time::TimeSinceStart();
    OnSwipePerformedEvt.Invoke(player);
}

int GameCoreLogic::GetTileContactCount() const {
    int count = 0;
    for (const auto& entry : _tileViewsContacts) count += static_cast<int>(entry.tiles.size());
    return count;
}

void GameCoreLogic::Tick(float) {
    for (auto& entry : _tileViewsContacts)
        std::erase_if(entry.tiles, [](const Contact& contact) { return contact.Ended(); });
}

void GameCoreLogic::OnTileContactBottom(Engine::Collider2D& tileCol) {
    if (IGameplayTile* tile = TileOf(tileCol)) OnTileContactBottom(*tile);
}

void GameCoreLogic::OnTileContactBottom(IGameplayTile& tile) {
    if (IsPlaying() && tile.GetTileState() != TileState::Ended && tile.GetNoteData()) OnTileWrong(tile);
}

void GameCoreLogic::OnTileWrong(IGameplayTile& tile) {
    if (!IsPlaying()) return;
    _gameStateControl->Pause();
    OnTileWrongEvt.Invoke(tile);
}

Engine::Task<> GameCoreLogic::ContinueGameFromUIPause(bool autoResume) {
    if (_isFinishing) co_return;
    Engine::Time::SetTimeScale(1);
    IGameplayTile* earliest = nullptr;
    if (auto* board = _themeViewModule.Value())
        for (IGameplayTile* tile : board->TilesActiveds()) {
            if (!tile || tile->GetTileState() == TileState::Ended || !tile->GetNoteData()) continue;
            if (!earliest || tile->GetNoteData()->Index() < earliest->GetNoteData()->Index()) earliest = tile;
        }
    if (earliest) {
        _ctsRevive.Cancel();
        _ctsRevive = Engine::CancellationSource();
        for (auto& entry : _tileViewsContacts) entry.swipeTime.reset();
        co_await RewindTileBack(earliest);
    }
    co_await Engine::Delay(0.2);
    if (autoResume && !_isFinishing) StartGame();
}

Engine::Task<> GameCoreLogic::RewindTime(float from, float to, Engine::CancellationToken token) {
    constexpr double kDuration = 1.0;
    double elapsed = 0;
    while (elapsed < kDuration) {
        co_await Engine::NextFrame(token);
        elapsed += Engine::Time::DeltaTime();
        const float t = static_cast<float>(std::min(elapsed / kDuration, 1.0));
        if (auto core = _rhythmCore.lock()) core->SetCurrentTime(from + (to - from) * InBack(t));
    }
}

Engine::Task<> GameCoreLogic::RewindTileBack(GameplayRef<IGameplayTile> tile) {
    auto core = _rhythmCore.lock();
    IGameplayTile* value = tile.Get();
    if (!core || !value || !value->GetNoteData()) co_return;
    // The song time at which the tile stands kDistanceRevive units before the figure's line.
    const float cursor = core->TimeToDistanceCentroid(value->GetNoteData()->TimeAppears()) + value->LocalY() -
                         kDistanceRevive - core->Config().coner.RhythmCentroidPoint();
    const float target = core->CursorToTime(cursor);
    const Engine::CancellationToken token = _ctsRevive.Token();
    core.reset();

    co_await Engine::Delay(0.6, token);
    if (IGameplayTile* again = tile.Get()) again->Rerender();
    for (auto& entry : _tileViewsContacts)
        for (auto& contact : entry.tiles)
            if (IGameplayTile* touched = contact.tile.Get(); touched && touched->GetNoteData() == contact.note)
                touched->Rerender();
    for (auto& entry : _tileViewsContacts) entry.tiles.clear();

    const float now = CurrentTime();
    if (target < now)
        co_await RewindTime(now, target, token);
    else
        co_await Engine::Delay(1.0, token);
    co_await Engine::Delay(0.5, token);
    OnRewindTileBackFinished.Invoke(tile.Get());
}

Engine::Task<> GameCoreLogic::OnReviveAtTile(IGameplayTile* tile, std::string reviveType, bool autoResume) {
    if (_isFinishing) co_return;
    GameplayRef<IGameplayTile> held(tile);
    OnReviveAtTileEvt.Invoke(held.Get(), reviveType);
    _isReviving = true;
    co_await ContinueGameFromUIPause(autoResume);
    _isReviving = false;
    if (autoResume && !_isFinishing) StartGame();
}

void GameCoreLogic::CallEndGameByRevive(IGameplayTile*) {
    Engine::Log::Info("CallEndGameByRevive");
    if (auto* state = _gameStateControl.Value()) state->Pause();
    FinishGame(false);
}

Engine::Task<> GameCoreLogic::WaitForEndGame() {
    const Engine::CancellationToken token = ShutdownCancellationToken();
    co_await Engine::Until([this] { return GetTileContactCount() == 0; }, token);
    co_await Engine::Delay(2.0, token);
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
    _isFinishing = true;
    _ctsRevive.Cancel();
    Engine::Time::SetTimeScale(1);
    if (auto* state = _gameStateControl.Value()) state->Pause();
    RhythmTile::ExternalModule::NoteData* lastCollected = nullptr;
    if (auto core = _rhythmCore.lock(); core && _tileIndexCollected > 0)
        lastCollected = dynamic_cast<RhythmTile::ExternalModule::NoteData*>(core->GetNoteAt(_tileIndexCollected - 1));
    OnGameEndedEvt.Invoke(lastCollected, _isGameStarted, isGameCleared);
}

}  // namespace Cadenzo
