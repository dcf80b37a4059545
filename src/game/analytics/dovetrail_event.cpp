/*
 * Turns ad, content-loading and player-guide moments into product-analytics events. Nearly every
 * method clears and fills the shared dictionary, then sends it under a fixed name, with nothing in
 * between that could let another event change it. The paid impression also keeps a running count
 * in the preferences, and the guide step first waits in a coroutine for the player data.
 */
#include "game/analytics/dovetrail_event.h"

#include "engine/platform/preferences.h"
#include "game/ads/ad_event_listener.h"
#include "game/analytics/analytics_backends.h"
#include "game/analytics/player_analytics_facts.h"

namespace Cadenzo {

// Sends whatever the dictionary holds at that moment, so a caller must fill it, or at least clear
// it, first.
void DovetrailEvent::Track(S eventName) { AnalyticsBackends::Product().Track(eventName, _parameters); }

void DovetrailEvent::LogAdImpression(double adrevenue, S unitID, S adposition, S adnetwork, S adformat, AdType adType) {
    auto& prefs = AnalyticsBackends::Preferences();
    const std::string key = std::string(COUNT_ALL_PREFIX) + "_" + std::string(adformat);
    // The stored value is the number of impressions so far, with 0 for a format not seen before.
    // If 4 is stored, this event carries "countAll" 5 and 5 is written back below.
    const auto count = static_cast<std::int32_t>(prefs.GetInt(key, 0)) + 1;
    // Filled by hand rather than through Pairs, because the count and the revenue are numbers and
    // Pairs takes only text.
    _parameters.Clear();
    _parameters.Add("countAll", count);
    _parameters.Add("adrevenue", adrevenue);
    _parameters.Add("unitID", unitID);
    // The position is not sent as given; it is first mapped together with the ad type.
    _parameters.Add("adposition", AdEventListener::ToAdPosition(adType, adposition));
    _parameters.Add("adnetwork", adnetwork);
    _parameters.Add("adformat", adformat);
    Track(AD_IMPRESSION);
    prefs.SetInt(key, count);
    // Saved with each impression, not on pause as the event counters are, so the count does not
    // depend on a later pause.
    prefs.Save();
}

// Replaces the whole dictionary with these text pairs. Values of other types have to be added
// after the call, since the clear would remove them.
void DovetrailEvent::Pairs(std::initializer_list<std::pair<S, S>> pairs) {
    _parameters.Clear();
    for (const auto& [key, value] : pairs) _parameters.Add(key, value);
}

void DovetrailEvent::LogAdMediationInitSuccess() {
    // The empty list only clears, so the last event's parameters do not go out with this one.
    Pairs({});
    Track(AD_MEDIATION_INIT_SUCCESS);
}
void DovetrailEvent::LogAdIsReady(S unitID, std::int32_t result) {
    Pairs({{"unitID", unitID}});
    // Added after Pairs because it is an integer and must survive the clear.
    _parameters.Add("result", result);
    Track(AD_IS_READY);
}
void DovetrailEvent::LogAdInterRequest(S unitID) {
    Pairs({{"unitID", unitID}});
    Track(AD_INTER_REQUEST);
}
void DovetrailEvent::LogAdInterRequestSuccess(S unitID) {
    Pairs({{"unitID", unitID}});
    Track(AD_INTER_REQUEST_SUCCESS);
}
void DovetrailEvent::LogAdInterRequestFail(S errorMessage, S unitID) {
    Pairs({{"errorMessage", errorMessage}, {"unitID", unitID}});
    Track(AD_INTER_REQUEST_FAIL);
}
void DovetrailEvent::LogAdInterShouldshow(S type, S adposition) {
    Pairs({{"type", type}, {"adposition", adposition}});
    Track(AD_INTER_SHOULDSHOW);
}
void DovetrailEvent::LogAdInterShowSuccess(S type, S unitID, S adposition) {
    Pairs({{"type", type}, {"unitID", unitID}, {"adposition", adposition}});
    Track(AD_INTER_SHOW_SUCCESS);
}
void DovetrailEvent::LogAdInterShowFail(S errorMessage, S adpositon) {
    Pairs({{"errorMessage", errorMessage}, {"adpositon", adpositon}});
    Track(AD_INTER_SHOW_FAIL);
}
void DovetrailEvent::LogAdInterClose(S type, S adposition) {
    Pairs({{"type", type}, {"adposition", adposition}});
    Track(AD_INTER_CLOSE);
}
void DovetrailEvent::LogAdRewardButtonClick(S type, S adposition) {
    Pairs({{"type", type}, {"adposition", adposition}});
    Track(AD_REWARD_BUTTON_CLICK);
}
void DovetrailEvent::LogAdRewardRequest(S unitID) {
    Pairs({{"unitID", unitID}});
    Track(AD_REWARD_REQUEST);
}
void DovetrailEvent::LogAdRewardRequestSuccess(S unitID) {
    Pairs({{"unitID", unitID}});
    Track(AD_REWARD_REQUEST_SUCCESS);
}
void DovetrailEvent::LogAdRewardRequestFail(S errorMessage, S unitID) {
    Pairs({{"errorMessage", errorMessage}, {"unitID", unitID}});
    Track(AD_REWARD_REQUEST_FAIL);
}
void DovetrailEvent::LogAdRewardShowSuccess(S type, S unitID, S adposition) {
    Pairs({{"type", type}, {"unitID", unitID}, {"adposition", adposition}});
    Track(AD_REWARD_SHOW_SUCCESS);
}
void DovetrailEvent::LogAdRewardShowFail(S errorMessage, S adpositon) {
    Pairs({{"errorMessage", errorMessage}, {"adpositon", adpositon}});
    Track(AD_REWARD_SHOW_FAIL);
}
void DovetrailEvent::LogAdRewardClose(bool isFinish) {
    // Goes out as the text "true" or "false", not as a bool, because the pairs hold only text.
    Pairs({{"isFinish", isFinish ? "true" : "false"}});
    Track(AD_REWARD_CLOSE);
}
void DovetrailEvent::LogAdRewardGiven(S type) {
    Pairs({{"type", type}});
    Track(AD_REWARD_GIVEN);
}
// The open-ad request events carry no unit ID, unlike those for the inter and reward ads.
void DovetrailEvent::LogAdOpenRequest() {
    Pairs({});
    Track(AD_OPEN_REQUEST);
}
void DovetrailEvent::LogAdOpenRequestSuccess() {
    Pairs({});
    Track(AD_OPEN_REQUEST_SUCCESS);
}
void DovetrailEvent::LogAdOpenRequestFail(S errorMessage) {
    Pairs({{"errorMessage", errorMessage}});
    Track(AD_OPEN_REQUEST_FAIL);
}
void DovetrailEvent::LogAdOpenShouldshow(S type) {
    Pairs({{"type", type}});
    Track(AD_OPEN_SHOULDSHOW);
}
void DovetrailEvent::LogAdOpenShowSuccess(S type) {
    Pairs({{"type", type}});
    Track(AD_OPEN_SHOW_SUCCESS);
}
void DovetrailEvent::LogAdOpenShowFail(S errorMessage, S adpositon) {
    Pairs({{"errorMessage", errorMessage}, {"adpositon", adpositon}});
    Track(AD_OPEN_SHOW_FAIL);
}
void DovetrailEvent::LogAdOpenClose(S type) {
    Pairs({{"type", type}});
    Track(AD_OPEN_CLOSE);
}
// Begin, success and fail all carry the same two keys, so the events of one load can be matched by
// type and id.
void DovetrailEvent::LogLoadBegin(S type, S id) {
    Pairs({{"type", type}, {"id", id}});
    Track(LOAD_BEGIN);
}
void DovetrailEvent::LogLoadSuccess(S type, S id) {
    Pairs({{"type", type}, {"id", id}});
    Track(LOAD_SUCCESS);
}
void DovetrailEvent::LogLoadFail(S type, S id, S errorMessage) {
    Pairs({{"type", type}, {"id", id}, {"errorMessage", errorMessage}});
    Track(LOAD_FAIL);
}

// The view is copied into a string because the coroutine may resume long after the caller's text
// is gone.
void DovetrailEvent::LogNuGuide(S step) { LogNuGuideAsync(std::string(step)).Forget(); }

Engine::Task<> DovetrailEvent::LogNuGuideAsync(std::string step) {
    // The player data may not exist yet early in start-up, when the first guide steps happen, so
    // the step waits here instead of being lost.
    co_await Engine::Until([] { return PlayerAnalyticsFacts::Current() != nullptr; });
    // Can only be asked after the wait; for a player who is not new, the step ends here without an
    // event.
    if (!PlayerAnalyticsFacts::Current()->IsNewUser()) co_return;
    // Filled after the wait, not before, as other events would overwrite the shared dictionary in
    // the meantime. No suspension lies between this and the send.
    Pairs({{"step", step}});
    Track(NU_GUIDE);
}

}  // namespace Cadenzo
