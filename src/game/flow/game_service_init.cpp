/*
 * Start launches a chain of detached tasks: StartRoutine waits for the audio latency, sets the
 * frame pacing and shows the loading screen, then GameInit calls Init. When the services are done,
 * OnAllServicesInited prepares the player's data first and only then chooses between home and the
 * tutorial song. An error or a time-out leads to a popup whose button calls Retry, so the
 * completion steps can be reached by a later pass.
 */
#include "game/flow/game_service_init.h"

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/scene/time.h"
#include "game/analytics/analytic_event_funnel.h"
#include "game/analytics/dovetrail_event.h"
#include "game/catalogue/song_data_config_asset.h"
#include "game/config/firebase_config.h"
#include "game/flow/catalogue_song.h"
#include "game/flow/core_loop_context_flow.h"
#include "game/navigation/message_popup_args.h"
#include "game/navigation/ui_view_name.h"
#include "game/player/user_data_api.h"
#include "game/player/user_data_profile.h"
#include "game/player/user_data_setting.h"
#include "game/progression/shop_unlock_source.h"
#include "game/sound/audio_latency_estimator.h"
#include "game/sound/bgm_placement.h"
#include "game/sound/game_sound.h"
#include "kit/views/ui_view_manager.h"

#include <cmath>
#include <limits>

namespace Cadenzo {

namespace {
float RealTimeSinceStart() { return static_cast<float>(Engine::Time::UnscaledTimeSinceStart()); }

/// The whole hertz of the display; a rate that is not a number counts as the lowest, so the target stays 60.
int WholeRefreshRate(double hz) {
    constexpr double kLowest = std::numeric_limits<int>::min(), kHighest = std::numeric_limits<int>::max();
    // The range is checked before the cast, because converting a double that does not fit into an
    // int is undefined behaviour. The cast drops the fraction: 59.94 becomes 59.
    if (!std::isfinite(hz) || hz < kLowest) return std::numeric_limits<int>::min();
    return hz > kHighest ? std::numeric_limits<int>::max() : static_cast<int>(hz);
}
}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// ShopUnlockSource, and a unique_ptr needs the complete type to delete it.
GameServiceInit::GameServiceInit() = default;
GameServiceInit::~GameServiceInit() = default;

void GameServiceInit::Start() { StartRoutine().Forget(); }

Engine::Task<> GameServiceInit::StartRoutine() {
    co_await Engine::EndOfFrame();
    DovetrailEvent::LogNuGuide(DovetrailEvent::NU_GUIDE_OPEN_AP);
    // Everything below, the loading screen included, waits until the latency has been measured.
    co_await Engine::Until([] { return AudioLatencyEstimator::Measured(); });
    // The frame loop paces itself by the target frame rate, not by the display's refresh.
    Engine::Time::SetVSyncCount(0);
    const int refreshRate = WholeRefreshRate(Engine::Device::DisplayRefreshHz());
    // 60 is the lower bound: a display read as 59 gets 60, one read as 144 keeps 144.
    Engine::Time::SetTargetFrameRate(refreshRate > 60 ? refreshRate : 60);
    Engine::Log::Info("refreshRate: {}", refreshRate);
    if (auto* views = Toolkit::UIView::UIViewManager::Instance()) views->GoToScreen(std::string(UIViewName::Loading));
    // Set before GameInit is launched, so the instance is in place by the time Init is called.
    CoreLoopContextFlow::SetInstance(_coreLoopContextFlow);
    GameInit().Forget();
}

Engine::Task<> GameServiceInit::GameInit() {
    co_await Engine::Delay(0.1);
    AnalyticEventFunnel::LogLoadingStart(RealTimeSinceStart());
    DovetrailEvent::LogNuGuide(DovetrailEvent::NU_GUIDE_LOAD_BEGIN);
    // Numbers are formatted and parsed without the locale throughout (the engine's own rule), so there is no
    // culture to switch here.
    Init();
    Engine::Preferences::Shared().SetInt(IS_FIRST_TIME_KEY, 1);
}

void GameServiceInit::CheckNewUser() {
    UserDataProfile& profile = UserDataAPI::Instance().Profile();
    // A count of 0 or 1 still passes as new. The gold is the remote configuration's amount, or 75
    // when there is no configuration.
    if (profile.SessionPlayCount() > 1) return;
    const auto* remote = FirebaseConfig::Instance();
    profile.AddGold(remote ? remote->Data().GameConfig.GoldDefault : 75);
}

void GameServiceInit::InitContextUIFlow() {
    // A later pass (after a retry) finds the record already set up and following the player's features.
    if (!_contextUIFlow || _shopUnlockSource) return;
    // The member owns the source, so the reference given to Initialize stays valid after this
    // call. A non-null pointer also marks the set-up as done.
    _shopUnlockSource = std::make_unique<ShopUnlockSource>(UserDataAPI::Instance().Profile());
    _contextUIFlow->Initialize(*_shopUnlockSource);
}

void GameServiceInit::OnAllServicesInited() {
    ServicesHolder::OnAllServicesInited();
    CheckNewUser();
    // Must come before the branch below: it may switch the default from duet to single, and the
    // tutorial song is looked up for the mode it returns.
    const GameMode defaultMode = InitProgression();
    auto* catalogue = SongDataConfigAsset::Instance();
    if (const auto* remote = FirebaseConfig::Instance())
        UserDataAPI::Instance().Setting().TryToSetDefaultTouchSencitivity(remote->Data().TouchSencitivity.single,
                                                                          remote->Data().TouchSencitivity.dual);
    if (UserDataAPI::Instance().Setting().IsTutorialCompleted()) {
        _wentToTutorial = false;
        // Detached, so the loading-end event below does not wait for the ad.
        DelayHomeByOpenAd().Forget();
    } else {
        DovetrailEvent::LogNuGuide(DovetrailEvent::NU_GUIDE_LOAD_SUCCESS);
        const GameMode mode = defaultMode;
        const SongConfig* song = catalogue ? catalogue->GetTutorialSongConfig(mode) : nullptr;
        _wentToTutorial = true;
        if (_coreLoopContextFlow) _coreLoopContextFlow->PlayTutorialSong(CatalogueSong::Of(song), mode);
    }
    AnalyticEventFunnel::LogLoadingEnd(RealTimeSinceStart());
    if (IsOffLogInGame) Engine::Log::SetEnabled(false);
}

Engine::Task<> GameServiceInit::DelayHomeByOpenAd() {
    const auto* remote = FirebaseConfig::Instance();
    const int openAdType = remote ? remote->Data().OpenAdConfig.openAdType : 0;
    // Only types 1 and 2 wait, and only if an availability check is plugged in and answers no.
    // Without a remote configuration the type is 0 and home opens without waiting.
    if ((openAdType == 1 || openAdType == 2) && isOpenAdAvailable && !isOpenAdAvailable()) {
        // The deadline uses unscaled time, so changing the game's time scale does not move it. A
        // wait begun at 10 s ends at 16 s at the latest, or as soon as an ad is ready.
        const double until = Engine::Time::UnscaledTimeSinceStart() + OpenAdWaitTimeoutSeconds;
        co_await Engine::Until(
            [this, until] { return isOpenAdAvailable() || Engine::Time::UnscaledTimeSinceStart() >= until; });
    }
    if (showOpenAd) showOpenAd();
    if (openHome) openHome();
    const std::string lastSong(UserDataAPI::Instance().Profile().LastSongIdPlayed());
    GameSound::PlayPreviewBGMById(lastSong, BGM_PLACEMENT::Home, true).Forget();
}

void GameServiceInit::OnServiceError(const std::string& serviceName) {
    ServicesHolder::OnServiceError(serviceName);
    ShowRetryConnectionPopup();
}

void GameServiceInit::OnServiceTimeOut() {
    ServicesHolder::OnServiceTimeOut();
    ShowRetryConnectionPopup();
}

void GameServiceInit::ShowRetryConnectionPopup() {
    auto* views = Toolkit::UIView::UIViewManager::Instance();
    if (!views) return;
    // The button may be pressed after this object is gone, so the callback holds a handle and does
    // nothing when it no longer resolves.
    Engine::Handle<GameServiceInit> self(this);
    UIMessagePopup::MessagePopupArgs args;
    args.Title = "TROUBLE CONNECTING";
    args.Message = "We are unable to connect with the server. Please check your connection and try again";
    args.OkButtonText = "RETRY";
    args.OnOk = [self] {
        if (auto* runner = self.Get()) runner->Retry();
    };
    views->PushView(std::string(UIViewName::UIMessagePopup), {args});
}

}  // namespace Cadenzo
