/*
 * Runs a song's screen from set-up to shutdown and decides what follows each missed tile. Init
 * resets the run's state, subscribes to events and waits for the content; once installation
 * completes, StartChecks shows the due cards, prepares the pictures and lets the start hint work.
 * A miss goes from OnTileWrong to MissRoad, which ends in a free revive, a spent heart or the
 * revive offer, answered in OnReviveAnswer. _missUnsettled holds off the pause control meanwhile.
 * Much of this runs in coroutines, so the game's state is checked again after waits.
 */
#include "game/gameplay/ui_gameplay_module.h"

#include "engine/core/log.h"
#include "engine/graphics/texture.h"
#include "engine/platform/app_events.h"
#include "game/board/theme_view_module.h"
#include "game/board/tile_base.h"
#include "game/config/firebase_config.h"
#include "game/flow/core_loop_context_flow.h"
#include "game/flow/run_services.h"
#include "game/gameplay/content_loader_module.h"
#include "game/gameplay/game_core_logic.h"
#include "game/gameplay/game_mode_control_module.h"
#include "game/gameplay/game_stats.h"
#include "game/gameplay/song_pictures.h"
#include "game/navigation/game_ui_manager.h"
#include "game/navigation/tutorial_type.h"
#include "game/navigation/ui_view_name.h"
#include "kit/assets/transform_extensions.h"
#include "kit/views/ui_view_manager.h"
#include "rhythm/core/rhythm_core.h"
#include "rhythm/module/game_state_control_module.h"

#include <cmath>
#include <cstdint>

namespace Cadenzo {

using RhythmTile::ExternalModule::NoteType;
using Toolkit::UIView::UIViewManager;
using TutorialType = UITutorialPopup::TutorialType;

namespace {
const std::string kName = "UIGameplayModule";
const std::vector<std::string> kRegister{"GameCoreLogic", "ContentLoaderModule", "AlignResolutionModule",
                                         "GameModeControlModule", "ThemeViewModule"};

bool IsShowing(std::string_view view) { return UIViewManager::AnyShowing({&view, 1}); }
void Push(std::string_view view, Toolkit::UIView::ViewData data = {}) {
    if (auto* views = UIViewManager::Instance()) views->PushView(std::string(view), std::move(data));
}
}  // namespace

const std::string& UIGameplayModule::ModuleName() const { return kName; }
const std::vector<std::string>* UIGameplayModule::ModuleRegisterList() const { return &kRegister; }

// Stages count from zero: 0 gives "INTRO", 1 gives "2" and 2 gives "FINAL". Any other number,
// negative ones included, reads "COMPLETE".
std::string UIGameplayModule::StageText(int stage) {
    switch (stage) {
        case 0:
            return "INTRO";
        case 1:
            return "2";
        case 2:
            return "FINAL";
        default:
            return "COMPLETE";
    }
}

// Rounds to the nearest whole number, halves away from zero: 12.4 gives "12" and 12.5 gives "13".
std::string UIGameplayModule::ScoreText(float score) {
    return std::to_string(static_cast<long long>(std::round(static_cast<double>(score))));
}

// Keeps a reference to each module the other methods need. Names without a branch, such as
// AlignResolutionModule, are ignored even though they are on the register list.
void UIGameplayModule::ModuleRegister(std::string_view moduleName, const RhythmTile::Core::ModuleReference& module) {
    if (moduleName == "GameCoreLogic") {
        _gameCoreLogicRef = module.As<GameCoreLogic>();
        if (auto* logic = _gameCoreLogicRef.Value())
            logic->OnTileWrongEvt.AddOnce(this, &UIGameplayModule::OnTileWrong);
    } else if (moduleName == "ContentLoaderModule") {
        _contentLoaderModule = module.As<ContentLoaderModule>();
    } else if (moduleName == "GameModeControlModule") {
        _gameModeControlModule = module.As<GameModeControlModule>();
    } else if (moduleName == "ThemeViewModule") {
        _themeViewModule = module.As<ThemeViewModule>();
    }
}

Engine::Task<> UIGameplayModule::Init(RhythmTile::Core::RhythmCore&) {
    // Empty counters mean that no card was given in this run, so misses on swipe or zigzag tiles
    // get no free revive until StartChecks sets them to 0.
    _isZigZagPerformed.reset();
    _isSwipePerformed.reset();
    _tutorialCancel = {};
    _isUIReady = false;
    _missUnsettled = false;
    if (initMultiplierBar) initMultiplierBar();
    // The texts are set by hand first, because the events below only report later changes.
    OnScoreChanged(0);
    OnStageChanged(0);
    auto* session = _coreLoopContextFlow ? _coreLoopContextFlow->SongSessionContext() : nullptr;
    const bool duet = session && session->GetGameMode() == GameMode::Duet;
    if (_handSingle) _handSingle->SetActive(!duet);
    if (_handDual) _handDual->SetActive(duet);
    GameStats::OnScoreStatsChanged.AddOnce(this, &UIGameplayModule::OnScoreChanged);
    GameStats::OnStageStatsChanged.AddOnce(this, &UIGameplayModule::OnStageChanged);
    Engine::AppEvents::OnPause.AddOnce(this, &UIGameplayModule::OnApplicationPause);
    const Engine::CancellationToken token = ShutdownCancellationToken();
    // The song's content information exists only once the loader has finished. With no loader the
    // wait ends at once and _contentInfo stays empty. The token ties the wait to the module's
    // shutdown.
    co_await Engine::Until(
        [this] {
            auto* loader = _contentLoaderModule.Value();
            return !loader || loader->IsInited();
        },
        token);
    if (auto* loader = _contentLoaderModule.Value()) _contentInfo = loader->GetContentInfo();
    if (session && initHeartGroup) initHeartGroup(session->GetGameMeta());
    // A missing session counts as an ordinary song, so the pause control is shown.
    const bool pausable = !session || session->GetGameRule() != GameRule::Tutorial;
    if (_pauseButtonObj) _pauseButtonObj->SetActive(pausable);
    if (_pauseDiscObj) _pauseDiscObj->SetActive(pausable);
    if (_handTipGroup && _bottomDeath) {
        // The offset is added to the marker's world height: with the default of -0.2, a marker at
        // y = -4 puts the group at -4.2.
        const float y = _bottomDeath->GetTransform().Position().y + _offsetYToBottom;
        if (placeHandTipGroup)
            placeHandTipGroup(*_handTipGroup, y);
        else
            GameKit::TransformExtensions::SetY(_handTipGroup->GetTransform(), y);
    }
}

// Takes back the subscriptions made in ModuleRegister, Init and OnInstallSuccess, so that no event
// reaches this module after the run.
void UIGameplayModule::Shutdown() {
    Engine::Log::Info("Shutting down");
    if (auto* logic = _gameCoreLogicRef.Value()) logic->OnTileWrongEvt.Remove(this, &UIGameplayModule::OnTileWrong);
    GameStats::OnScoreStatsChanged.Remove(this, &UIGameplayModule::OnScoreChanged);
    GameStats::OnStageStatsChanged.Remove(this, &UIGameplayModule::OnStageChanged);
    Engine::AppEvents::OnPause.Remove(this, &UIGameplayModule::OnApplicationPause);
    // Wakes CheckTutorialRuleWrongTile if it is waiting on a card; it then ends without reviving.
    _tutorialCancel.Cancel();
    if (auto* logic = _gameCoreLogicRef.Value())
        if (auto* state = logic->GameStateControl())
            state->OnGameStateChanged.Remove(this, &UIGameplayModule::OnGameStateChanged);
}

void UIGameplayModule::OnScoreChanged(float score) {
    if (_scoreTextMesh) _scoreTextMesh->SetText(ScoreText(score));
}

void UIGameplayModule::OnStageChanged(int stage) {
    if (_stageTextMesh) _stageTextMesh->SetText(StageText(stage));
}

void UIGameplayModule::OnInstallSuccess(RhythmTile::Core::RhythmInstaller&) {
    // Play also starts without the hint's drag: the pause screen's continue and a revive resume by themselves.
    if (auto* logic = _gameCoreLogicRef.Value())
        if (auto* state = logic->GameStateControl())
            state->OnGameStateChanged.AddOnce(this, &UIGameplayModule::OnGameStateChanged);
    StartChecks().Forget();
}

void UIGameplayModule::OnGameStateChanged(RhythmTile::Module::GameState state) {
    if (state == RhythmTile::Module::GameState::Playing && _swipeTextHint) _swipeTextHint->SetActive(false);
}

// The steps run in a fixed order: choose the cards, hide the loading screen, wait for the cards to
// close, offer the touch sensitivity screen, prepare the pictures. Only then is the screen marked
// ready.
Engine::Task<> UIGameplayModule::StartChecks() {
    co_await Engine::EndOfFrame();
    // What is drawn from here on stays on the GL through the song; downloaded pictures that are not may rest.
    const std::uint64_t drawnSince = Engine::Texture::BindCount();
    // Without a loader there is no content information, and a default one stands in.
    const ContentInfo info = _contentInfo.value_or(ContentInfo{});
    Engine::Log::Info("contentInfo: ZigZag: {} Swipe: {}", info.HasZigZag, info.HasSwipe);
    auto* session = _coreLoopContextFlow ? _coreLoopContextFlow->SongSessionContext() : nullptr;
    IRunProfile* profile = IRunProfile::Current();
    std::size_t cardCount = 0;
    // Cards need a session, a profile and a song other than the tutorial. Each kind is given only
    // when the song contains it and the profile has not recorded it as shown.
    if (session && session->GetGameRule() != GameRule::Tutorial && profile) {
        UITutorialPopup::TutorialList cards;
        bool zigZag = false, swipe = false;
        if (info.HasZigZag && !profile->IsZigZagHintShowed()) {
            cards.push_back(TutorialType::ZigZag);
            // Zero is not the same as empty here: a counter that holds a value turns on the free
            // revives for this kind of tile during this run.
            _isZigZagPerformed = 0;
            zigZag = true;
        }
        if (info.HasSwipe && !profile->IsSwipeHintShowed()) {
            cards.push_back(TutorialType::Swipe);
            _isSwipePerformed = 0;
            swipe = true;
        }
        // Recorded as shown when the cards are queued, not when the player closes them, so a later
        // run neither shows them nor turns on their free revives.
        if (zigZag || swipe) profile->SetHintsShowed(zigZag, swipe);
        cardCount = cards.size();
        if (!cards.empty()) Push(UIViewName::UITutorialPopup, {cards});
    }
    co_await Engine::NextFrame();
    if (auto* views = UIViewManager::Instance()) views->HideViewByName(std::string(UIViewName::Loading));
    // The cards of one list come as shows of the popup one after another, a moment apart: the checks go on once
    // it stays closed past that moment, so that no prompt opens under the next card.
    const bool chained = cardCount > 1;
    // With two cards, the first one closing starts a wait of 0.25 seconds; if the second has
    // opened by then, the loop waits for that one too. With one card or none there is no such
    // delay.
    do {
        co_await Engine::Until([] { return !IsShowing(UIViewName::UITutorialPopup); });
        if (chained) co_await Engine::DelayRealtime(kTutorialChainSettleSeconds);
    } while (IsShowing(UIViewName::UITutorialPopup));
    const auto* remote = FirebaseConfig::Instance();
    // Offered once the player has started enough songs: with songStart at 3, a total of 3 already
    // qualifies. It is marked completed as soon as it is pushed, so it is not offered again even
    // if the player leaves it early.
    if (remote && profile && remote->Data().TouchSensitivity2.isActive && !profile->IsTouchSensitivity2Completed() &&
        profile->TotalSongStarted() >= remote->Data().TouchSensitivity2.songStart) {
        Push(UIViewName::UITouchSensitivity2);
        profile->SetIsTouchSensitivity2Completed(true);
    }
    // Done before the screen is marked ready, so that the uploads are over by the time a drag can
    // start the song.
    PrepareSongPictures(drawnSince);
    // Both StartHint::TakesDrag and OnSwipeTextDragged refuse a drag until this is set.
    _isUIReady = true;
}

void UIGameplayModule::OnSwipeTextDragged() {
    if (!_isUIReady || Finishing()) return;
    if (_swipeTextHint) _swipeTextHint->SetActive(false);
    if (auto* logic = _gameCoreLogicRef.Value()) logic->StartGame();
    // After a heart is spent the hint comes back and its drag resumes the run; that is not a first
    // start, so the callback is not raised.
    if (!_isInRevive) OnSwipeTextDraggedCallback.Invoke();
}

// A missing game logic counts as finishing, so callers stop instead of going on without it.
bool UIGameplayModule::Finishing() const {
    auto* logic = _gameCoreLogicRef.Value();
    return !logic || logic->IsFinishing();
}

void UIGameplayModule::PauseGame() {
    auto* logic = _gameCoreLogicRef.Value();
    if (!logic || !logic->CanPauseFromUI() || _missUnsettled || logic->IsFinishing()) return;
    Engine::Log::Info("Calling pauseGame");
    logic->PauseGame();
    Push(UIViewName::UIPause);
}

void UIGameplayModule::OnApplicationPause(bool paused) {
    // Quitting sends the same notice; a game that is closing has no one to show the pause screen to. The tutorial
    // song has no pause control and forgives every miss, so leaving it holds nothing.
    if (!paused || Engine::AppEvents::QuitRequested()) return;
    if (auto* session = _coreLoopContextFlow ? _coreLoopContextFlow->SongSessionContext() : nullptr;
        session && session->GetGameRule() == GameRule::Tutorial)
        return;
    auto* logic = _gameCoreLogicRef.Value();
    // Only a song in play is paused; one still waiting at its start hint, for instance, gets no
    // pause screen.
    if (logic && logic->IsPlaying()) PauseGame();
}

void UIGameplayModule::OnTileWrong(TileBase& tile) {
    // Set at once, before MissRoad begins its half-second wait, so that PauseGame is already
    // refused during that wait.
    _missUnsettled = true;
    // The tile goes along as a handle, because it may be gone by the time the waits in MissRoad
    // are over.
    MissRoad(&tile).Forget();
}

// Settles one miss. The free revives are tried first, then a heart, and with no hearts left the
// revive offer. The run may end during any wait, so Finishing is asked again after each.
Engine::Task<> UIGameplayModule::MissRoad(Engine::Handle<TileBase> tile) {
    co_await Engine::Delay(0.5);
    if (Finishing()) co_return;
    // True means the miss has been dealt with, or the run is ending, and no heart may be taken.
    if (co_await CheckTutorialRuleWrongTile(tile)) co_return;
    if (Finishing()) co_return;
    auto* session = _coreLoopContextFlow ? _coreLoopContextFlow->SongSessionContext() : nullptr;
    auto* logic = _gameCoreLogicRef.Value();
    if (!session || !logic) co_return;
    GameMeta& meta = session->GetGameMeta();
    // The count is tested before a heart is taken: with 1 heart left, this miss brings it to 0 and
    // play goes on; the next miss finds 0 and opens the offer.
    if (meta.HeartCount() <= 0) {
        const auto* remote = FirebaseConfig::Instance();
        // The price depends on the revives already used. It is kept so that OnReviveAnswer charges
        // the same amount the offer showed. Without a remote config it is 0.
        _revivePrice = remote ? remote->Data().GameConfig.RevivePrice(meta.ReviveCount()) : 0;
        _missedTile = tile;
        // The popup holds a handle rather than a plain pointer, so an answer that comes after this
        // module is gone is dropped.
        Engine::Handle<UIGameplayModule> self(this);
        ReviveAnswer answer = [self](const ReviveResult& result) {
            if (auto* module = self.Get()) module->OnReviveAnswer(result);
        };
        Push(UIViewName::UIRevive, {answer, _revivePrice});
        // OnReviveAnswer undoes this change of view and the switching off of the tiles below.
        if (auto* mode = _gameModeControlModule.Value()) mode->SetupPlayerViewToTop();
        if (auto* board = _themeViewModule.Value()) board->ActivateAllTiles(false);
        co_return;
    }
    meta.ReduceHeartCount(1);
    _missUnsettled = false;
    co_await logic->OnReviveAtTile(tile.Get(), REVIVE_TYPE_LIFE, false);
    if (Finishing()) co_return;
    _isInRevive = true;
    // The heart road brings the hint back, so the player resumes with a drag of their own.
    if (_swipeTextHint) _swipeTextHint->SetActive(true);
}

void UIGameplayModule::OnReviveAnswer(const ReviveResult& result) {
    // Put back before the checks below, so the view and the tiles return even when the answer
    // itself is ignored.
    if (auto* mode = _gameModeControlModule.Value()) mode->SetupPlayerViewToDefault();
    if (auto* board = _themeViewModule.Value()) board->ActivateAllTiles(true);
    // An answer that arrives once the run is finishing changes nothing: no coins, no restart.
    if (!_missUnsettled || Finishing()) return;
    // Cleared before acting on the answer, so a second answer to the same offer stops at the check
    // above and cannot charge twice.
    _missUnsettled = false;
    auto* session = _coreLoopContextFlow ? _coreLoopContextFlow->SongSessionContext() : nullptr;
    auto* logic = _gameCoreLogicRef.Value();
    if (!session || !logic) return;
    if (!result.isSuccess) {
        logic->CallEndGameByRevive(_missedTile.Get());
        return;
    }
    // Counted for coin and ad revives alike; the next offer's price is looked up with the raised
    // count.
    session->GetGameMeta().AddReviveCount(1);
    if (result.type == ReviveResultType::Coin) {
        if (IRunProfile* profile = IRunProfile::Current()) profile->AddGold(-_revivePrice);
    } else if (result.type == ReviveResultType::Ad) {
        session->GetGameMeta().SetHasRWInSession(true);
    }
    logic->OnReviveAtTile(_missedTile.Get(), result.reason, true).Forget();
}

// Returns true when the caller must do nothing more: the miss was forgiven, or the run is ending.
// False sends MissRoad on to the hearts.
Engine::Task<bool> UIGameplayModule::CheckTutorialRuleWrongTile(Engine::Handle<TileBase> tile) {
    auto* session = _coreLoopContextFlow ? _coreLoopContextFlow->SongSessionContext() : nullptr;
    auto* logic = _gameCoreLogicRef.Value();
    if (!session || !logic) co_return false;
    // The tutorial song forgives each miss without counting it or touching the hearts.
    if (session->GetGameRule() == GameRule::Tutorial) {
        _missUnsettled = false;
        logic->OnReviveAtTile(tile.Get(), REVIVE_TYPE_TUTORIAL, true).Forget();
        co_return true;
    }
    // A tile that is gone or has no note data matches neither kind, so its miss costs a heart or
    // opens the offer.
    TileBase* value = tile.Get();
    const bool swipe = value && value->GetNoteData() && value->HasSwipeFlag();
    const bool curve = value && value->GetNoteData() && value->HasCurveFlag();
    int* counter = nullptr;
    Engine::Task<> (GameUIManager::*showCard)(Engine::CancellationToken) = nullptr;
    const char* type = nullptr;
    // Swipe is tested first, so a tile with both flags counts as a swipe when both counters are
    // on.
    if (_isSwipePerformed && swipe) {
        counter = &*_isSwipePerformed;
        showCard = &GameUIManager::ShowAndWaitTutorialSwipe;
        type = REVIVE_TYPE_FREE_SWIPE;
    } else if (_isZigZagPerformed && curve) {
        counter = &*_isZigZagPerformed;
        showCard = &GameUIManager::ShowAndWaitTutorialZigZag;
        type = REVIVE_TYPE_FREE_ZIGZAG;
    }
    if (!counter) co_return false;
    *counter += 1;
    // With a limit of 2, the first miss of a kind raises its counter to 1 and is forgiven without
    // a card. The second reaches 2, resets the counter to 0 and shows the card before the revive,
    // so the card comes on every second miss.
    if (*counter >= TUTORIAL_TILE_WRONG_COUNT) {
        *counter = 0;
        if (GameUIManager* router = GameUIManager::Instance()) {
            try {
                co_await (router->*showCard)(_tutorialCancel.Token());
            } catch (const Engine::OperationCanceled&) {
                // The run is shutting down: no revive.
                co_return true;
            }
        } else {
            Engine::Log::Warning("No screen router: the tutorial card is not shown");
        }
    }
    if (Finishing()) co_return true;
    _missUnsettled = false;
    // The logic is looked up again because the wait for the card may have outlasted it.
    if (auto* again = _gameCoreLogicRef.Value()) again->OnReviveAtTile(tile.Get(), type, true).Forget();
    co_return true;
}

}  // namespace Cadenzo
