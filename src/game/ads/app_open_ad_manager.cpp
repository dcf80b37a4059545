/*
 * Runs the load, show and reload cycle of the app-open ad on top of the mediation service's
 * events. The service's initialisation starts the first load; a failure schedules a retry, and a
 * hidden or undisplayable ad starts the next load. Shows come from ShowAd, called directly or,
 * after a return to the foreground, through a short delay. The mediation events carry ads of
 * several formats, so the handlers filter for AppOpen before they touch any state.
 */
#include "game/ads/app_open_ad_manager.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/platform/app_events.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/ads/ad_helper.h"
#include "game/analytics/analytic_event_ad.h"
#include "game/analytics/dovetrail_event.h"
#include "game/config/firebase_config.h"
#include "game/navigation/game_ui_manager.h"
#include "game/navigation/ui_view_name.h"
#include "game/player/user_data_api.h"
#include "game/player/user_data_profile.h"

#include <algorithm>
#include <cmath>

namespace Cadenzo {

void AppOpenAdManager::Awake() {
    // A second manager destroys its own object and leaves before it can replace the instance or
    // subscribe to pause notices.
    if (Instance() && Instance() != this) {
        Engine::Destroy(&GetGameObject());
        return;
    }
    _instance = Engine::Handle<AppOpenAdManager>(this);
    Engine::AppEvents::OnPause.Add(this, &AppOpenAdManager::OnPause);
}

void AppOpenAdManager::OnDestroy() { Engine::AppEvents::OnPause.Remove(this, &AppOpenAdManager::OnPause); }

void AppOpenAdManager::SetMediation(std::shared_ptr<Sdk::IMediation> mediation) {
    // The pointer must not be null, as the events are attached at once. Call this before the
    // service initialises, because OnInitialized is what triggers the first load.
    _mediation = std::move(mediation);
    _mediation->OnInitialized.AddOnce(this, &AppOpenAdManager::OnSdkInitialized);
    _mediation->OnLoaded.AddOnce(this, &AppOpenAdManager::OnLoaded);
    _mediation->OnLoadFailed.AddOnce(this, &AppOpenAdManager::OnLoadFailed);
    _mediation->OnDisplayed.AddOnce(this, &AppOpenAdManager::OnDisplayed);
    _mediation->OnClicked.AddOnce(this, &AppOpenAdManager::OnClicked);
    _mediation->OnHidden.AddOnce(this, &AppOpenAdManager::OnHidden);
    _mediation->OnDisplayFailed.AddOnce(this, &AppOpenAdManager::OnDisplayFailed);
}

bool AppOpenAdManager::IsOpenAdAvailable() const {
    // The expiry starts at the minimum date, so nothing counts as available until a first load has
    // set it.
    return _mediation && _mediation->IsReady(Sdk::AdFormat::AppOpen, _androidOpenAdUnitId) &&
           Engine::Clock::Now() < _expireTime;
}

std::string AppOpenAdManager::GetCurrentViewName() {
    // The scene is checked before the views and the first match wins: a revive view open in the
    // GamePlay scene is reported as "gameplay", not "revive".
    if (auto* scene = Engine::SceneManager::Current() ? Engine::SceneManager::Current()->ActiveScene() : nullptr;
        scene && scene->Name() == "GamePlay")
        return "gameplay";
    GameUIManager* router = GameUIManager::Instance();
    if (!router) return "home";
    if (router->IsShowingView(std::string(UIViewName::Loading))) return "loading";
    if (router->IsShowingView(std::string(UIViewName::UIGameResult))) return "result";
    if (router->IsShowingView(std::string(UIViewName::UIRevive))) return "revive";
    return "home";
}

Engine::Task<> AppOpenAdManager::LoadAppOpenAdAsync(bool forceLoad) {
    UserDataAPI* api = UserDataAPI::Static();
    // A new user's unforced load ends here without a request or an analytics entry, and is left to
    // the end of a song. Without user data the load goes ahead.
    if (api && api->Profile().IsNewUser() && !forceLoad) {
        Engine::Log::Info("[AppOpenAdManager] New user, skip load app open ad.");
        OnGameEndedEvt.Add(this, &AppOpenAdManager::OnGameEnded);
        co_return;
    }
    Engine::Log::Info("Loading MAX app open ad.");
    co_await Engine::DelayRealtime(0.1);
    // The request is reported just before it is made, with the view that is on screen after the
    // delay.
    AnalyticEventAd::LogOpenadsRequest(AnalyticEventAd::GetConnection(), GetCurrentViewName(), adsName, "openads");
    DovetrailEvent::LogAdOpenRequest();
    if (_mediation) _mediation->Load(Sdk::AdFormat::AppOpen, _androidOpenAdUnitId);
}

void AppOpenAdManager::OnGameEnded() {
    Engine::Log::Info("[AppOpenAdManager] Game ended, load app open ad.");
    // Every held-back load subscribed once; each one starts its own forced load.
    OnGameEndedEvt.Remove(this, &AppOpenAdManager::OnGameEnded);
    // Forced, because the profile may still count as a new user at this point; an unforced load
    // would then only subscribe again and wait for another song.
    LoadAppOpenAdAsync(true).Forget();
}

void AppOpenAdManager::OnSdkInitialized() { LoadAppOpenAdAsync(false).Forget(); }

void AppOpenAdManager::OnLoaded(Sdk::AdFormat format, const std::string& unitId) {
    if (format != Sdk::AdFormat::AppOpen) return;
    // A success starts the backoff afresh and cancels a retry that is still waiting, so it does
    // not request a second ad over this one.
    _retryAttempt = 0;
    _retryLoadAppOpenAd.Cancel();
    _retryLoadAppOpenAd = Engine::CancellationSource();
    _expireTime = Engine::Clock::Now().AddHours(4);
    Engine::Log::Info("MAX app open ad loaded: {}", unitId);
    DovetrailEvent::LogAdOpenRequestSuccess();
}

void AppOpenAdManager::OnLoadFailed(Sdk::AdFormat format, std::string error) {
    if (format != Sdk::AdFormat::AppOpen) return;
    Engine::Log::Error("MAX app open ad failed to load: {}", error);
    AnalyticEventAd::LogOpenadsRequestFailed(AnalyticEventAd::GetConnection(), GetCurrentViewName(), adsName,
                                             "openads");
    DovetrailEvent::LogAdOpenRequestFail("no Ads");
    // Cancelling the previous wait keeps failures from piling up retries. The new source is needed
    // because a cancelled one would hand out tokens that are already cancelled.
    _retryLoadAppOpenAd.Cancel();
    _retryLoadAppOpenAd = Engine::CancellationSource();
    double delay = 0;
    // The first failure retries without delay, later ones double the wait up to the cap: 0, 1, 2,
    // 4, 8, 16, 32, 64 and then 64 seconds each time. For the fourth failure the attempt is 3, so
    // the delay is 2^(3-1) = 4. Only a successful load resets the count.
    if (_retryAttempt == 0) {
        _retryAttempt = 1;
    } else {
        delay = std::min<double>(std::pow(2.0, _retryAttempt - 1), MaxRetryDelaySeconds);
        ++_retryAttempt;
    }
    Engine::Log::Info("[AppOpenAdManager] Retry loading app open ad in {}s.", delay);
    RetryLoadAppOpenAd(delay, _retryLoadAppOpenAd.Token()).Forget();
}

Engine::Task<> AppOpenAdManager::RetryLoadAppOpenAd(double delay, Engine::CancellationToken token) {
    co_await Engine::DelayRealtime(delay, token);
    // Unforced, so the new-user check applies to retries too.
    LoadAppOpenAdAsync(false).Forget();
}

void AppOpenAdManager::OnDisplayed(Sdk::AdFormat format) {
    if (format != Sdk::AdFormat::AppOpen) return;
    // While this is set, OnPause starts no further show; OnHidden and OnDisplayFailed clear it.
    _isAdShowing = true;
    Engine::Log::Info("MAX app open ad displayed.");
    AnalyticEventAd::LogOpenadsShow(AnalyticEventAd::GetConnection(), GetCurrentViewName(), adsName, "openads");
    DovetrailEvent::LogAdOpenShowSuccess(adsName);
}

void AppOpenAdManager::OnClicked(Sdk::AdFormat format) {
    if (format == Sdk::AdFormat::AppOpen) Engine::Log::Info("MAX app open ad clicked.");
}

void AppOpenAdManager::OnHidden(Sdk::AdFormat format) {
    if (format != Sdk::AdFormat::AppOpen) return;
    _isAdShowing = false;
    Engine::Log::Info("MAX app open ad hidden.");
    // The ad has been used up, so the next one is fetched now to be ready for a later show.
    LoadAppOpenAdAsync(false).Forget();
    DovetrailEvent::LogAdOpenClose(adsName);
}

void AppOpenAdManager::OnDisplayFailed(Sdk::AdFormat format, std::string error) {
    if (format != Sdk::AdFormat::AppOpen) return;
    _isAdShowing = false;
    Engine::Log::Error("MAX app open ad failed to display: {}", error);
    LoadAppOpenAdAsync(false).Forget();
}

void AppOpenAdManager::ShowAd(OpenAdPlacement placement) {
    FirebaseConfig* config = FirebaseConfig::Instance();
    if (!config) {
        Engine::Log::Info("FirebaseConfig.Instance is null");
        return;
    }
    // The remote type decides which placements may show: 0 turns them all off, 1 refuses only
    // OtherAdSource, and other values let each placement through.
    const int type = config->Data().OpenAdConfig.openAdType;
    if (type == 0) return;
    switch (placement) {
        case OpenAdPlacement::OpenApp:
            AdPosition = "open_app";
            break;
        case OpenAdPlacement::OtherPlacement:
            AdPosition = "interupt";
            break;
        case OpenAdPlacement::OtherAdSource:
            if (type == 1) return;
            AdPosition = "interupt_other_ad";
            break;
    }
    // Logged before the readiness check, so it counts every permitted opportunity, including those
    // that end in the failure branch below.
    DovetrailEvent::LogAdOpenShouldshow(adsName);
    if (_mediation && _mediation->IsReady(Sdk::AdFormat::AppOpen, _androidOpenAdUnitId)) {
        Engine::Log::Info("[OpenAd] Showing MAX app open ad.");
        _mediation->Show(Sdk::AdFormat::AppOpen, _androidOpenAdUnitId);
    } else {
        Engine::Log::Error("[OpenAd] MAX app open ad is not ready yet.");
        DovetrailEvent::LogAdOpenShowFail("no Ads", AdPosition);
        // This request is given up, not queued; the load only serves a later one.
        LoadAppOpenAdAsync(false).Forget();
    }
}

Engine::Task<> AppOpenAdManager::ShowAdDelay(OpenAdPlacement placement) {
    co_await Engine::DelayRealtime(0.1);
    ShowAd(placement);
}

// Called on both edges of a pause. Only the return to the foreground, with paused false, can lead
// to a show.
void AppOpenAdManager::OnPause(bool paused) {
    // Closing another ad is no return from the background: only the pause notice counts here.
    if (paused || _isAdShowing || AdHelper::IsAdShowing) return;
    ShowAdDelay(OpenAdPlacement::OtherPlacement).Forget();
}

}  // namespace Cadenzo
