/*
 * Decides how an ad request is met and reports the outcome through an AdProcessData handle. An
 * interstitial must pass the eligibility test and may first go through an ad-break screen; a
 * rewarded request may be granted outright, paid with a skipit or sent to AdsHelper. Real ads
 * answer through an AdCallback whose events are relayed to the handle, while the other paths
 * answer one frame later. IsAdShowing and lastShowAdTime are shared by both ad kinds.
 */
#include "game/ads/ad_helper.h"

#include "engine/core/log.h"
#include "engine/scene/time.h"
#include "game/ads/ad_break_manager.h"
#include "game/ads/ads_helper.h"
#include "game/config/firebase_config.h"
#include "game/gm/gm_data.h"
#include "game/gm/gm_tool2.h"
#include "game/navigation/game_ui_manager.h"
#include "game/navigation/ui_view_name.h"
#include "game/player/save_hold.h"
#include "game/player/user_data_api.h"
#include "game/player/user_data_profile.h"

namespace Cadenzo {

namespace {
UserDataProfile* Profile() {
    UserDataAPI* api = UserDataAPI::Static();
    return api ? &api->Profile() : nullptr;
}

float GameClock() { return static_cast<float>(Engine::Time::TimeSinceStart()); }

void ShowNoAdsPopup() {
    if (GameUIManager* router = GameUIManager::Instance())
        router->ShowMessagePopup("TROUBLE CONNECTING", "No Ads Available, Please try again later.", "OK", {});
}
}  // namespace

// Relays the closing and failing of a shown ad to the handle and clears IsAdShowing. False means
// that no ad started and that a failed result is already scheduled, so the caller must not touch
// the callback.
bool AdHelper::AttachEnds(const std::shared_ptr<AdCallback>& callback, const std::shared_ptr<AdProcessData>& handle,
                          const AdsHelper* facade) {
    if (!callback) {
        // Logged only when the helper itself is missing, not when it exists but returned no
        // callback.
        if (!facade) Engine::Log::Error("[ADS HELPER] adsService is NULL!!!");
        IsAdShowing = false;
        DelayCallBack(handle).Forget();
        return false;
    }
    // The lambda holds the handle by shared pointer, so it lives as long as the subscription even
    // if the requester drops it.
    callback->onClosed.Add([handle] {
        // Listeners run before the flag is cleared, so they still see IsAdShowing as true.
        handle->OnClosedEvt.Invoke();
        IsAdShowing = false;
    });
    callback->onFailed.Add([handle] {
        handle->OnFailedEvt.Invoke();
        IsAdShowing = false;
    });
    return true;
}

bool AdHelper::IsNoAds() { return GMTool2::IsValid() && GMTool2::Instance().gmData->isNoAds; }

// Paid users never pass. Others need enough started songs and a long enough gap since the last ad.
bool AdHelper::CanShowISAd() {
    UserDataProfile* profile = Profile();
    if (profile && profile->IsPaidUser()) return false;
    // The default values apply when there is no remote config.
    AdConfigFirebase config;
    if (FirebaseConfig* remote = FirebaseConfig::Instance()) config = remote->Data().AdConfig;
    // A missing profile counts as zero songs started, so any positive threshold refuses it.
    if ((profile ? profile->TotalSongStarted() : 0) < config.ISSongStart) return false;
    // With an interval of 60 and a last ad at 100, a clock of 150 is refused and 160 is accepted.
    return GameClock() - lastShowAdTime >= static_cast<float>(config.ISInterval);
}

bool AdHelper::CanUseSkipit() {
    UserDataProfile* profile = Profile();
    return profile && profile->HasSkipitFeature() && profile->Skipit() > 0;
}

Engine::Task<std::shared_ptr<AdProcessData>> AdHelper::ShowInterstitialAdWithBreakAd(AdContext context) {
    if (!CanShowISAd()) {
        Engine::Log::Info("ShowInterstitialAd: CanShowISAd false");
        // A refused request still gets a handle with a failed result, so callers need no separate
        // path.
        auto handle = std::make_shared<AdProcessData>();
        DelayCallBack(handle).Forget();
        co_return handle;
    }
    // The ad-break screen is on by default when there is no config.
    const bool useAdBreak = !FirebaseConfig::Instance() || FirebaseConfig::Instance()->Data().UseAdBreak;
    GameUIManager* router = GameUIManager::Instance();
    if (useAdBreak && router && AdBreakManager::Instance() && AdBreakManager::Instance()->HasActiveAdBreak()) {
        // The slot is shared by this coroutine and the view's start action, which fills it when
        // the view runs it. Until then the loop below checks once per frame, so the caller gets
        // its handle only after the ad was requested.
        auto slot = std::make_shared<std::shared_ptr<AdProcessData>>();
        std::function<void()> start = [slot, context] { *slot = ShowInterstitialAd(context); };
        router->PushView(std::string(UIViewName::UIAdBreak), {std::move(start)});
        while (!*slot) co_await Engine::NextFrame();
        co_return *slot;
    }
    co_return ShowInterstitialAd(std::move(context));
}

std::shared_ptr<AdProcessData> AdHelper::ShowInterstitialAd(AdContext context) {
    Engine::Log::Info("ShowInterstitialAd");
    auto handle = std::make_shared<AdProcessData>();
    if (IsNoAds()) {
        DelayCallBack(handle).Forget();
    } else {
        ShowInterstitialAdAsync(handle, std::move(context));
        // Rewarded ads set this time too, so a rewarded video also delays the next interstitial.
        // The no-ads path leaves it alone.
        lastShowAdTime = GameClock();
    }
    return handle;
}

void AdHelper::ShowInterstitialAdAsync(const std::shared_ptr<AdProcessData>& handle, AdContext context) {
    IsAdShowing = true;
    AdsHelper* facade = AdsHelper::Instance();
    std::shared_ptr<AdCallback> callback = facade ? facade->ShowInterstitial(std::move(context)) : nullptr;
    if (!AttachEnds(callback, handle, facade)) return;
    // The second value is false for real ads and true only when a skipit paid.
    callback->onAdResult.Add([handle](bool shown) { handle->OnAdResultEvt.Invoke({shown, false}); });
}

// The order matters: the no-ads switch is tested before the skipit, so no skipit is spent while it
// is on.
std::shared_ptr<AdProcessData> AdHelper::ShowRewardedAd(AdContext context) {
    auto handle = std::make_shared<AdProcessData>();
    if (IsNoAds()) {
        AutoRewardAd(handle).Forget();
    } else if (CanUseSkipit()) {
        Engine::Log::Info("ShowRewardedAd: SpendSkipit");
        SpendSkipit(handle).Forget();
    } else {
        ShowRewardedAdAsync(handle, std::move(context));
        lastShowAdTime = GameClock();
    }
    return handle;
}

void AdHelper::ShowRewardedAdAsync(const std::shared_ptr<AdProcessData>& handle, AdContext context) {
    IsAdShowing = true;
    AdsHelper* facade = AdsHelper::Instance();
    std::shared_ptr<AdCallback> callback = facade ? facade->ShowRewardVideo(std::move(context)) : nullptr;
    if (!AttachEnds(callback, handle, facade)) {
        // The popup appears at once, while the failed result follows on the next frame.
        ShowNoAdsPopup();
        return;
    }
    callback->onAdResult.Add([handle](bool rewarded) {
        if (rewarded)
            handle->OnAdResultEvt.Invoke({true, false});
        else
            ShowRewardedAdFailedPopup(handle);
    });
}

void AdHelper::ShowRewardedAdFailedPopup(const std::shared_ptr<AdProcessData>& handle) {
    // The requester hears of the failure before the popup is pushed.
    handle->OnAdResultEvt.Invoke({false, false});
    ShowNoAdsPopup();
}

Engine::Task<> AdHelper::DelayCallBack(std::shared_ptr<AdProcessData> handle) {
    // Waiting a frame lets the requester subscribe to the returned handle first; an immediate
    // event would find no listeners. The two tasks below wait for the same reason.
    co_await Engine::NextFrame();
    handle->OnAdResultEvt.Invoke({false, false});
}

Engine::Task<> AdHelper::AutoRewardAd(std::shared_ptr<AdProcessData> handle) {
    co_await Engine::NextFrame();
    handle->OnAdResultEvt.Invoke({true, false});
    // No ad ran to raise the closed event, so it is raised here for requesters that wait for it.
    handle->OnClosedEvt.Invoke();
}

Engine::Task<> AdHelper::SpendSkipit(std::shared_ptr<AdProcessData> handle) {
    co_await Engine::NextFrame();
    // What the item pays for is given by the result's handlers: the spend and it reach the disk in one write.
    UserDataProfile* profile = Profile();
    // Declared before the spend and alive until the function ends, so it also spans the result
    // handlers.
    const SaveHold hold(profile);
    if (profile) profile->AddSkipit(-1);
    handle->OnAdResultEvt.Invoke({true, true});
}

}  // namespace Cadenzo
