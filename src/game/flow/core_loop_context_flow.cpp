/*
 * Carries the player round the loop of home, song and result. PlaySong creates a session and
 * starts a detached load, which fetches the content, brings in the gameplay scene and hands the
 * content over; GotoResultScreen and GotoHome lead out again. The shared session pointer decides
 * which load is current: a load keeps its own copy and stops when the two differ. The load also
 * turns off screen events and profile updates and stacks the screen layer's camera, and the roads
 * out undo this.
 */
#include "game/flow/core_loop_context_flow.h"

#include "engine/core/enum_names.h"
#include "engine/core/guid.h"
#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/texture.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/event_system.h"
#include "game/ads/ad_break_manager.h"
#include "game/analytics/dovetrail_event.h"
#include "game/config/firebase_config.h"
#include "game/flow/run_services.h"
#include "game/flow/ui_camera_stack.h"
#include "game/gameplay/analytic_play_values.h"
#include "game/gameplay/content_loader_module.h"
#include "game/navigation/game_ui_manager.h"
#include "game/navigation/ui_view_name.h"
#include "game/navigation/yes_no_popup_data.h"
#include "game/progression/game_data.h"
#include "game/sound/game_sound.h"
#include "kit/views/ui_view_manager.h"
#include "rhythm/external/content_from_chart_tool.h"

#include <algorithm>

namespace Cadenzo {

namespace {
using Toolkit::UIView::UIViewManager;

// A loading view that is already showing is kept, so a caller may ask for it without knowing
// whether it is up.
void ShowLoading() {
    if (auto* views = UIViewManager::Instance(); views && !views->IsShowingView(std::string(UIViewName::Loading)))
        views->PushView(std::string(UIViewName::Loading));
}
void HideLoading() {
    if (auto* views = UIViewManager::Instance()) views->HideViewByName(std::string(UIViewName::Loading));
}
void HideAllButLoading() {
    if (auto* views = UIViewManager::Instance()) views->HideAllView(false, {std::string(UIViewName::Loading)});
}
/// The screen layer's event system: off during a run (the gameplay scene brings its own), on at home.
void SetScreenEvents(bool active) {
    if (auto* runtime = Engine::Runtime::Current())
        if (auto* object = runtime->Scenes().Persistent().Find("EventSystem")) object->SetActive(active);
}
// Stacking looks for "Main Camera" in the active scene, so it belongs after the gameplay scene has
// loaded; if no such camera is found, the screen layer's camera keeps its render type. Unstacking
// needs no scene.
void SetUICameraStacked(bool stacked) {
    Engine::Camera* ui = ScreenLayerCamera();
    if (!ui) return;
    if (!stacked) {
        ui->SetRenderType(Engine::CameraRenderType::Base);
        return;
    }
    auto* runtime = Engine::Runtime::Current();
    Engine::Scene* scene = runtime ? runtime->Scenes().ActiveScene() : nullptr;
    Engine::GameObject* main = scene ? scene->Find("Main Camera") : nullptr;
    if (auto* camera = main ? main->GetComponent<Engine::Camera>() : nullptr) StackScreenLayerOn(*camera);
}
}  // namespace

CoreLoopContextFlow::CoreLoopContextFlow(std::shared_ptr<ContentLoaderModule> contentLoaderModule,
                                         std::string gameplaySceneName, std::string homeSceneName)
    : _contentLoaderModule(std::move(contentLoaderModule)),
      _gameplaySceneName(std::move(gameplaySceneName)),
      _homeSceneName(std::move(homeSceneName)) {}

// Called here and not left to the base destructor, so that it runs while this class's members
// still exist.
CoreLoopContextFlow::~CoreLoopContextFlow() { Kill(); }

// Replacing a registered flow takes a ResetInstance first.
void CoreLoopContextFlow::SetInstance(std::shared_ptr<CoreLoopContextFlow> instance) {
    if (_instance) {
        Engine::Log::Error("CoreLoopContextFlow: Instance already set");
        return;
    }
    _instance = std::move(instance);
}

// The returned pointer is not owning: the flow keeps the session until the next start replaces it,
// so callers should not hold on to it.
SongSessionContext* CoreLoopContextFlow::PlaySong(std::shared_ptr<const IPlayableSong> songConfig, GameMode gameMode) {
    if (!songConfig) {
        Engine::Log::Error("song config is NULL");
        return nullptr;
    }
    // The loading screen goes up before the other views are hidden, so that there is no gap
    // between them.
    ShowLoading();
    HideAllButLoading();
    // Home scrolls its song list back to the song played when it is shown again.
    GameData::Instance().SetNeedScrollToPreviewSong(true);
    const IRunProfile* profile = IRunProfile::Current();
    // Without a profile the run gets a default-constructed look. The song is moved into the
    // session and must not be used from the parameter below this point.
    _songSessionContext = std::make_shared<Cadenzo::SongSessionContext>(std::move(songConfig),
                                                                        profile ? profile->Equipped() : EquippedLook{});
    _songSessionContext->SetGameMode(gameMode);
    // The ad-break icon loads while the song plays, so that the countdown before its interstitial shows it at once.
    if (AdBreakManager* adBreaks = AdBreakManager::Instance()) adBreaks->PreLoadAdBreakIconAsync().Forget();
    // Not awaited: the load runs on by itself while the caller gets the session back.
    DoPlayCurrentSongAsync().Forget();
    return _songSessionContext.get();
}

void CoreLoopContextFlow::PlayTutorialSong(std::shared_ptr<const IPlayableSong> songConfig, GameMode gameMode) {
    DovetrailEvent::LogNuGuide(DovetrailEvent::NU_GUIDE_LOAD_TUTORIAL_SONG);
    AnalyticPlayValues::SongPlayType = "tutorial";
    // The rule and the heart count are set after PlaySong has started the load. That is in time
    // because the load waits a frame before it reads the session.
    Cadenzo::SongSessionContext* session = PlaySong(std::move(songConfig), gameMode);
    if (!session) return;
    session->SetGameRule(GameRule::Tutorial);
    session->GetGameMeta().SetHeartCount(0);
}

// Offers a retry or the way home. Retry runs the load again on the same session, not through
// PlaySong, so the mode, the rule and the equipped look survive it.
void CoreLoopContextFlow::ShowLoadFailure(const std::string& message) {
    Engine::Log::Error("{}", message);
    auto* views = UIViewManager::Instance();
    if (!views) return;
    UIMessageYesNoPopup::UIData data;
    data.title = "Connection failed.\nPlease check your network and try again.";
    data.yesText = "RETRY";
    data.noText = "HOME";
    // The popup's buttons may be pressed after the flow is gone, so they hold a handle and do
    // nothing once it is empty.
    Engine::Handle<CoreLoopContextFlow> self(this);
    data.onYes = [self] {
        if (auto* flow = self.Get()) flow->DoPlayCurrentSongAsync().Forget();
    };
    data.onNo = [self] {
        if (auto* flow = self.Get()) flow->GotoHome().Forget();
    };
    views->PushView(std::string(UIViewName::UIMessageYesNoPopup), {data});
}

Engine::Task<> CoreLoopContextFlow::DoPlayCurrentSongAsync() {
    // Leaves the caller of PlaySong one frame to adjust the session, as PlayTutorialSong does.
    co_await Engine::NextFrame();
    // Nothing the screens before the song drew is drawn while it loads: downloaded pictures (covers, an earlier
    // song's theme) rest as their encoded bytes until they are drawn again, before the song's music is decoded.
    // The song's own pictures come back with its first frames, before its start hint.
    Engine::Texture::RestUnboundSince(Engine::Texture::BindCount());
    // This copy keeps the session alive across the waits below, even when a newer start replaces
    // the member, and is what the member is compared with.
    std::shared_ptr<Cadenzo::SongSessionContext> session = _songSessionContext;
    if (!session) co_return;
    const auto song = session->SongConfig();
    const GameMode mode = session->GetGameMode();
    IRunProfile* profile = IRunProfile::Current();
    if (session->GetGameRule() == GameRule::Normal)
        AnalyticPlayValues::SongUnique = profile ? !profile->IsSongPlayedYet(song->SongId(), mode) : false;
    // Made anew for each load, so a retry of the same session gets a new id too.
    AnalyticPlayValues::SongSessionId = Engine::Guid::NewGuid().ToString();

    SongContent content = co_await song->GetContentAndClipAsync(mode);
    if (session != _songSessionContext) co_return;  // a newer start took over
    const std::string failure =
        "Error to load content : " + song->SongId() + "game mode: " + Engine::EnumToString(mode);
    // A chart that cannot be read would hold the installation for ever: it fails like a download.
    if (content.ok) {
        // A trial parse: the notes and the bpm are dropped, and what counts is whether it throws.
        // The loader is later given the chart text itself.
        try {
            int bpm = 0;
            RhythmTile::ExternalModule::ContentFromChartTool::GetOriginNotes(content.chart, bpm);
        } catch (const std::exception& error) {
            Engine::Log::Error("Unreadable chart of {}: {}", song->SongId(), error.what());
            content.ok = false;
        }
    }
    if (!content.ok) {
        co_await Engine::DelayRealtime(0.2);
        ShowLoadFailure(failure);
        co_return;
    }
    // Read before the scene load begins, so that the count passed to SetContentData predates any
    // initialisation the new scene brings.
    const int initsBefore = _contentLoaderModule->InitCount();
    co_await LoadSceneAsync(_gameplaySceneName);
    co_await _contentLoaderModule->SetContentData(content.clip, std::move(content.chart), song, initsBefore);
    // A newer start may have come in during the scene load. An outdated load must stop before it
    // touches the music, the camera or the profile's counts.
    if (session != _songSessionContext) co_return;
    ++_loadCount;
    GameSound::StopBGM();
    SetUICameraStacked(true);
    SetScreenEvents(false);
    if (profile) {
        profile->SetLastSongIdPlayed(song->SongId());
        profile->IncrementTotalSongStarted(song->SongId(), mode);
        // Updates stay off for the run; ShowResultScreen and GotoHome turn them on again.
        profile->SetCanUpdateData(false);
    }
    if (session->GetGameRule() == GameRule::Tutorial)
        DovetrailEvent::LogNuGuide(DovetrailEvent::NU_GUIDE_LOAD_TUTORIAL_SONG_SUCCESS);
}

// Takes the name by value so that the coroutine owns it across its waits. Without a runtime or a
// load it just ends, and the caller carries on.
Engine::Task<> CoreLoopContextFlow::LoadSceneAsync(std::string sceneName) {
    auto* runtime = Engine::Runtime::Current();
    if (!runtime) co_return;
    std::shared_ptr<Engine::SceneLoad> load = runtime->Scenes().LoadSceneAsync(sceneName);
    if (!load) co_return;
    // Activation is held back so that the scene cannot take over while it is still loading;
    // progress of 0.9 counts as loaded, and a short pause follows before it is let in.
    load->SetAllowSceneActivation(false);
    while (load->Progress() < 0.9f) co_await Engine::NextFrame();
    // The waits of a load are the loading screen's, on the wall clock: the game clock may stand still under a
    // paused song or an ad, and a load that waited on it would never end.
    co_await Engine::DelayRealtime(0.3);
    load->SetAllowSceneActivation(true);
}

// The result screen is reached directly, after the interstitial, or from the tune box's callback.
// The ended event goes out first, before any of these roads is chosen.
Engine::Task<> CoreLoopContextFlow::GotoResultScreen(std::shared_ptr<GameResultContext> resultContext) {
    OnGameEndedEvt.Invoke();
    // Nothing plays the finished song again without loading it anew: its decoded music (tens of MiB) goes now,
    // rather than with the scene once the next song has been decoded beside it.
    if (_contentLoaderModule) _contentLoaderModule->ReleaseSongAudio();
    // A raw pointer is enough, as it is last read before the first co_await.
    auto* session = _songSessionContext.get();
    IResultRoadAds* ads = IResultRoadAds::Current();
    const auto* remote = FirebaseConfig::Instance();
    // Needs both the remote switch and a session whose meta reports HasRWInSession; the
    // interstitial is then skipped.
    const bool noFsForRw = remote && remote->Data().NoFSForRW && session && session->GetGameMeta().HasRWInSession();
    bool failed = false;
    std::string failure;
    try {
        // The order matters: the ad service is tested for null before it is asked. A game that
        // never started goes straight to its result without an ad.
        if (noFsForRw || !ads || !resultContext->isGameStarted || !ads->CanShowISAd()) {
            ShowResultScreen(resultContext);
            co_return;
        }
        AdContext context = AdContext::Empty();
        context.Location = "result";
        if (session && session->SongConfig()) {
            context.SongConfig.songId = session->SongConfig()->SongId();
            context.SongConfig.songName = session->SongConfig()->SongName();
            context.SongConfig.unlockType = session->SongConfig()->UnlockType();
            context.SongMode = Engine::EnumToString(session->GetGameMode());
        }
        context.SongPlayType = AnalyticPlayValues::SongPlayType;
        // An order of -1 is written as "NULL"; an order of 3 becomes "3".
        context.SongOrder =
            AnalyticPlayValues::SongOrder == -1 ? "NULL" : std::to_string(AnalyticPlayValues::SongOrder);
        context.Reward = "gameover";
        context.SongSessionId = AnalyticPlayValues::SongSessionId;
        co_await ads->ShowInterstitialAdWithBreakAd(std::move(context));
        co_await Engine::Frames(5);
        Engine::Handle<CoreLoopContextFlow> self(this);
        // False means that no tune box came up, so the result is shown at once. On true it is left
        // to the callback, which goes through a handle because the flow may be gone by then.
        if (!ads->TryShowTuneBox([self, resultContext] {
                if (auto* flow = self.Get()) flow->ShowResultScreen(resultContext);
            }))
            ShowResultScreen(resultContext);
    } catch (const Engine::OperationCanceled&) {
        // Stands ahead of the general handler so that a cancelled task ends as cancelled and is
        // not treated as an ad error that opens the result screen.
        throw;
    } catch (const std::exception& error) {
        failed = true;
        failure = error.what();
    }
    // A failed ad must not keep the player from the result, so the screen is still shown, outside
    // the handler that recorded the error.
    if (failed) {
        Engine::Log::Error("Error to show interstitial ad: {}", failure);
        ShowResultScreen(resultContext);
    }
}

// The screen is in place before the loading view goes, so nothing shows through between them. The
// music is the preview of the last song played, whose id the load stored in the profile.
void CoreLoopContextFlow::ShowResultScreen(std::shared_ptr<GameResultContext> resultContext) {
    if (auto* views = UIViewManager::Instance())
        views->GoToScreen(std::string(UIViewName::UIGameResult), {std::move(resultContext)});
    HideLoading();
    IRunProfile* profile = IRunProfile::Current();
    if (profile) {
        GameSound::PlayPreviewBGMById(profile->LastSongIdPlayed(), BGM_PLACEMENT::Result, true).Forget();
        profile->SetCanUpdateData(true);
    }
}

Engine::Task<> CoreLoopContextFlow::GotoHome() {
    ShowLoading();
    co_await Engine::DelayRealtime(0.1);
    // Done before the scene changes, because the camera it is stacked on belongs to the gameplay
    // scene that is about to go.
    SetUICameraStacked(false);
    HideAllButLoading();
    co_await LoadSceneAsync(_homeSceneName);
    // The Home tab under its bars, in the mode just played; the move hides the loading screen.
    std::any mode;
    // Stays empty when no song has been started, so the router is then given no mode.
    if (_songSessionContext) mode = _songSessionContext->GetGameMode();
    if (auto* router = GameUIManager::Instance())
        router->MoveToMainUINavigation(BottomMenuItemType::Home, std::move(mode));
    else if (auto* views = UIViewManager::Instance())
        views->GoToScreen(std::string(UIViewName::UISonglist));
    // Also covers the road without a router, which opens the song list directly.
    HideLoading();
    // The gameplay scene brought its own event system, so this one is switched back on once the
    // home scene has been loaded.
    SetScreenEvents(true);
    if (IRunProfile* profile = IRunProfile::Current()) {
        GameSound::PlayPreviewBGMById(profile->LastSongIdPlayed(), BGM_PLACEMENT::Home, true).Forget();
        profile->SetCanUpdateData(true);
    }
}

}  // namespace Cadenzo
