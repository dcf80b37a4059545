/*
 * Forwards the ad service's interstitial and rewarded events to two analytics interfaces,
 * AnalyticEventAd and DovetrailEvent. Start makes the subscriptions; after that each handler
 * builds its log calls from the context passed with the event and from mediation and unit names
 * looked up at that moment. The one piece of state carried between events is isGetRewarded, which
 * links a reward to the close that follows it.
 */
#include "game/ads/ad_event_listener.h"

#include "engine/core/log.h"
#include "game/ads/ads_helper.h"
#include "game/ads/app_open_ad_manager.h"
#include "game/analytics/analytic_event_ad.h"
#include "game/analytics/dovetrail_event.h"

#include <type_traits>

namespace Cadenzo {

// The position is used for interstitial and rewarded ads only: a reward named "skin" gives
// "inter_skin" or "rv_skin". The "$" in the app-open label is a literal character, and that label
// ignores the argument. An unset context value is the text "NULL", so it yields "rv_NULL" and not
// an empty suffix.
std::string AdEventListener::ToAdPosition(AdType adType, std::string_view position) {
    switch (adType) {
        case AdType::Interstitial:
            return "inter_" + std::string(position);
        case AdType::Reward:
            return "rv_" + std::string(position);
        case AdType::OpenAd:
            return "open_$" + AppOpenAdManager::AdPosition;
        default:
            return "";
    }
}

// Looked up through the helper on each call and not stored, so the names below follow the service
// the helper currently returns. It is null when the helper handle is empty.
AdsServiceBase* AdEventListener::Service() const { return _adsHelper ? _adsHelper->AdsService() : nullptr; }
// Without a service the mediation name is logged as empty text, as the unit ids are without a
// helper.
std::string AdEventListener::Mediation() const { return Service() ? Service()->adsName() : ""; }
std::string AdEventListener::UnitInterstitial() const { return _adsHelper ? _adsHelper->UnitIDInterstitial() : ""; }
std::string AdEventListener::UnitRewarded() const { return _adsHelper ? _adsHelper->UnitIDRewarded() : ""; }

void AdEventListener::Start() {
    AdsServiceBase* s = Service();
    // The service has to be available by now: with none, nothing is subscribed and Start does not
    // try again.
    if (!s) return;
    using L = AdEventListener;
    // Each subscription passes this object with the handler. A handler added to the class receives
    // nothing until it is listed here.
    s->OnInterstitialRequestCallbackEvt.Add(this, &L::OnInterstitialRequestCallback);
    s->OnInterstitialCallShowEvt().Add(this, &L::OnInterstitialCallShowEvt);
    s->OnInterstitialLoadedCallbackEvt.Add(this, &L::OnInterstitialRequestSucceededCallback);
    s->OnInterstitialLoadFailedCallbackEvt.Add(this, &L::OnInterstitialRequestFailedCallback);
    s->OnInterstitialReadyCallbackEvt.Add(this, &L::OnInterstitialReadyCallback);
    s->OnInterstitialNotReadyCallbackEvt.Add(this, &L::OnInterstitialNotReadyCallback);
    s->OnInterstitialOpenedCallbackEvt.Add(this, &L::OnInterstitialOpenedCallback);
    s->OnInterstitialShowSucceededCallbackEvt.Add(this, &L::OnInterstitialShowSucceededCallback);
    s->OnInterstitialShowFailedCallbackEvt.Add(this, &L::OnInterstitialShowFailedCallback);
    s->OnInterstitialClickedCallbackEvt.Add(this, &L::OnInterstitialClickedCallback);
    s->OnInterstitialClosedCallbackEvt.Add(this, &L::OnInterstitialClosedCallback);
    s->OnRewardedVideoRequestCallbackEvt.Add(this, &L::OnRewardedVideoRequestCallback);
    s->OnRewardedVideoCallShowEvt().Add(this, &L::OnRewardedVideoCallShowEvt);
    s->OnRewardedVideoReadyCallbackEvt.Add(this, &L::OnRewardedVideoReadyCallback);
    s->OnRewardedVideoNotReadyCallbackEvt.Add(this, &L::OnRewardedVideoNotReadyCallback);
    s->OnRewardedVideoLoadedCallbackEvt.Add(this, &L::OnRewardedVideoLoadedCallback);
    s->OnRewardedVideoLoadFailedCallbackEvt.Add(this, &L::OnRewardedVideoLoadFailedCallback);
    s->OnRewardedVideoClickCallbackEvt.Add(this, &L::OnRewardedVideoClickCallback);
    s->OnRewardedCallbackEvt.Add(this, &L::OnRewardedCallback);
    s->OnRewardedVideoOpenedCallbackEvt.Add(this, &L::OnRewardedVideoOpenedCallback);
    s->OnRewardedVideoClosedCallbackEvt.Add(this, &L::OnRewardedVideoClosedCallback);
    s->OnRewardedVideoShowFailedCallbackEvt.Add(this, &L::OnRewardedVideoShowFailedCallback);
}

namespace {
using A = AnalyticEventAd;
std::string Connection() { return AnalyticEventAd::GetConnection(); }

/// Logs a song ad event with the parameters every one of them starts with (connection, location, mediation and
/// the song), then `extra`.
template <class... Extra>
void LogSongAd(void (*log)(A::S, A::S, A::S, A::S, A::S, A::S, A::S, A::S, A::S, Extra...), const AdContext& ctx,
               std::string_view mediation, std::type_identity_t<Extra>... extra) {
    // The order must match the loggers' parameters. The nine leading ones share one type, so
    // swapping two would compile and file the values under the wrong names.
    log(Connection(), ctx.Location, mediation, ctx.SongConfig.songId, ctx.SongConfig.songName, ctx.SongMode,
        ctx.SongPlayType, ctx.SongOrder, ctx.SongConfig.unlockType, extra...);
}
}  // namespace

// Request events are about filling the ad slot, so they carry the location and mediation but none
// of the song parameters.
void AdEventListener::OnInterstitialRequestCallback(const AdContext& ctx) {
    Engine::Log::Info("OnInterstitialRequestCallback: {}", ctx.Location);
    A::LogFulladsRequest(Connection(), ctx.Location, Mediation());
    DovetrailEvent::LogAdInterRequest(UnitInterstitial());
}

void AdEventListener::OnInterstitialCallShowEvt(const AdContext& ctx) {
    LogSongAd(&A::LogFulladsShowReady, ctx, Mediation());
    // The ad position is derived from the reward and not from ctx.Location, which goes to the
    // other interface in the call above.
    DovetrailEvent::LogAdInterShouldshow(Mediation(), ToAdPosition(AdType::Interstitial, ctx.Reward));
    // Readiness is sampled when the show is asked for and sent as 1 or 0.
    DovetrailEvent::LogAdIsReady(UnitInterstitial(), Service()->IsAdReady(AdType::Interstitial) ? 1 : 0);
}

void AdEventListener::OnInterstitialRequestSucceededCallback(const AdContext& ctx) {
    A::LogFulladsRequestSuccess(Connection(), ctx.Location, Mediation());
    DovetrailEvent::LogAdInterRequestSuccess(UnitInterstitial());
}

void AdEventListener::OnInterstitialRequestFailedCallback(const AdContext& ctx) {
    A::LogFulladsRequestFailed(Connection(), ctx.Location, Mediation());
    // The failure event brings only its context, so the reason is a fixed text here and in the
    // other failure handlers.
    DovetrailEvent::LogAdInterRequestFail("no Ads", UnitInterstitial());
}

void AdEventListener::OnInterstitialOpenedCallback(const AdContext& ctx) {
    // The opened event adds the song session id, which the finish, failure and click events of
    // interstitials do not send.
    LogSongAd(&A::LogFulladsShow, ctx, Mediation(), ctx.SongSessionId);
}

void AdEventListener::OnInterstitialShowSucceededCallback(const AdContext& ctx) {
    LogSongAd(&A::LogFulladsFinish, ctx, Mediation());
    DovetrailEvent::LogAdInterShowSuccess(Mediation(), UnitInterstitial(),
                                          ToAdPosition(AdType::Interstitial, ctx.Reward));
}

void AdEventListener::OnInterstitialShowFailedCallback(const AdContext& ctx) {
    LogSongAd(&A::LogFulladsShowFailed, ctx, Mediation());
    DovetrailEvent::LogAdInterShowFail("no Ads", ToAdPosition(AdType::Interstitial, ctx.Reward));
}

void AdEventListener::OnInterstitialClickedCallback(const AdContext& ctx) {
    LogSongAd(&A::LogFulladsClick, ctx, Mediation());
}

// Closing is reported to DovetrailEvent alone; AnalyticEventAd gets its finish event from the
// show-succeeded handler.
void AdEventListener::OnInterstitialClosedCallback(const AdContext& ctx) {
    Engine::Log::Info("OnInterstitialClosedCallback: {}", ctx.Location);
    DovetrailEvent::LogAdInterClose(Mediation(), ToAdPosition(AdType::Interstitial, ctx.Reward));
}

// Rewarded requests, unlike interstitial ones, go only to DovetrailEvent, as do the load results
// below.
void AdEventListener::OnRewardedVideoRequestCallback(const AdContext& ctx) {
    Engine::Log::Info("OnRewardedVideoRequestCallback: {}", ctx.Location);
    DovetrailEvent::LogAdRewardRequest(UnitRewarded());
}

void AdEventListener::OnRewardedVideoCallShowEvt(const AdContext& ctx) {
    // The reward is sent twice, plain and as a position label: "skin" and "rv_skin".
    DovetrailEvent::LogAdRewardButtonClick(ctx.Reward, ToAdPosition(AdType::Reward, ctx.Reward));
    DovetrailEvent::LogAdIsReady(UnitRewarded(), Service()->IsAdReady(AdType::Reward) ? 1 : 0);
    // Cleared for each new show, so a reward left over from an earlier video cannot count for this
    // one.
    isGetRewarded = false;
}

void AdEventListener::OnRewardedVideoReadyCallback(const AdContext& ctx) {
    // Rewarded song events append the reward after the shared parameters; the opened event also
    // appends the session id.
    LogSongAd(&A::LogVideoadsShowReady, ctx, Mediation(), ctx.Reward);
}

void AdEventListener::OnRewardedVideoNotReadyCallback(const AdContext& ctx) {
    LogSongAd(&A::LogVideoadsShowNotready, ctx, Mediation(), ctx.Reward);
}

void AdEventListener::OnRewardedVideoLoadedCallback(const AdContext& ctx) {
    DovetrailEvent::LogAdRewardRequestSuccess(UnitRewarded());
    Engine::Log::Info("OnRewardedVideoReadyCallback: {}", ctx.Location);
}

void AdEventListener::OnRewardedVideoLoadFailedCallback(const AdContext&) {
    DovetrailEvent::LogAdRewardRequestFail("no Ads", UnitRewarded());
}

void AdEventListener::OnRewardedVideoClickCallback(const AdContext& ctx) {
    LogSongAd(&A::LogVideoadsClick, ctx, Mediation(), ctx.Reward);
}

void AdEventListener::OnRewardedCallback(const AdContext& ctx) {
    LogSongAd(&A::LogVideoadsFinish, ctx, Mediation(), ctx.Reward);
    DovetrailEvent::LogAdRewardGiven(ctx.Reward);
    // Remembered for the closed handler, whose context does not say whether the reward was earned.
    isGetRewarded = true;
}

void AdEventListener::OnRewardedVideoOpenedCallback(const AdContext& ctx) {
    LogSongAd(&A::LogVideoadsShow, ctx, Mediation(), ctx.Reward, ctx.SongSessionId);
    DovetrailEvent::LogAdRewardShowSuccess(ctx.Reward, UnitRewarded(), ToAdPosition(AdType::Reward, ctx.Reward));
}

void AdEventListener::OnRewardedVideoClosedCallback(const AdContext& ctx) {
    Engine::Log::Info("OnRewardedVideoClosedCallback: {}", ctx.Location);
    // Reports true only if the reward event came before this close. With show, reward, close it
    // sends true; with show, close it sends false. The flag is then reset for the next video.
    DovetrailEvent::LogAdRewardClose(isGetRewarded);
    isGetRewarded = false;
}

void AdEventListener::OnRewardedVideoShowFailedCallback(const AdContext& ctx) {
    LogSongAd(&A::LogVideoadsShowFailed, ctx, Mediation(), ctx.Reward);
    // An unset location, recognised by its "NULL" text, is reported as "Result".
    DovetrailEvent::LogAdRewardShowFail("no Ads", ctx.Location == "NULL" ? std::string("Result") : ctx.Location);
}

}  // namespace Cadenzo
