/*
 * Builds the ad events and hands them to the dispatcher. Each event method runs the same path: a
 * helper empties the one shared parameter set and writes the common values, the method adds what
 * is special to its event, and Send passes name and set on. Full-screen and video show events
 * start from nine values, requests and open ads from three, and the impression event writes a list
 * of its own. The clearing step must come first and Send last, since values left in the set would
 * otherwise travel with the next event.
 */
#include "game/analytics/analytic_event_ad.h"

#include "engine/platform/device.h"
#include "game/analytics/analytic_helper.h"

namespace Cadenzo {

// Asks the device at each call, so the text describes that moment and is not remembered between
// events.
std::string AnalyticEventAd::GetConnection() { return Engine::Device::HasInternet() ? "online" : "offline"; }

// Starts a new event. Without the Clear, an openads_show sent after a videoads_click would still
// carry the song values and the reward of the click. Anything added before this call is lost.
void AnalyticEventAd::Three(S connection, S location, S mediation) {
    _parameters.Clear();
    _parameters.Add("connection", connection);
    _parameters.Add("location", location);
    _parameters.Add("mediation", mediation);
}

// Goes through Three, which does the clearing, then adds the six song values. Call it once per
// event and before any extra value. The arguments are all text views, so the compiler does not
// notice two that are swapped.
void AnalyticEventAd::Nine(S connection, S location, S mediation, S songId, S songName, S songMode, S songPlayType,
                           S songOrder, S songUnlockType) {
    Three(connection, location, mediation);
    _parameters.Add("song_id", songId);
    _parameters.Add("song_name", songName);
    _parameters.Add("song_mode", songMode);
    _parameters.Add("song_play_type", songPlayType);
    _parameters.Add("song_order", songOrder);
    _parameters.Add("song_unlock_type", songUnlockType);
}

// The false keeps these events out of the product mirror. The set has to be complete by now, as it
// goes out as it stands.
void AnalyticEventAd::Send(std::string_view eventName) {
    AnalyticHelper::LogEventNormal(eventName, _parameters, false);
}

// The three full-screen request events carry only the common values and differ in nothing but
// their names; no song value goes with them.
void AnalyticEventAd::LogFulladsRequest(S connection, S location, S mediation) {
    Three(connection, location, mediation);
    Send("fullads_request");
}
void AnalyticEventAd::LogFulladsRequestSuccess(S connection, S location, S mediation) {
    Three(connection, location, mediation);
    Send("fullads_request_success");
}
void AnalyticEventAd::LogFulladsRequestFailed(S connection, S location, S mediation) {
    Three(connection, location, mediation);
    Send("fullads_request_failed");
}
// Sends the same nine values as fullads_show_notready, so the two can be told apart by name alone.
void AnalyticEventAd::LogFulladsShowReady(S connection, S location, S mediation, S songId, S songName, S songMode,
                                          S songPlayType, S songOrder, S songUnlockType) {
    Nine(connection, location, mediation, songId, songName, songMode, songPlayType, songOrder, songUnlockType);
    Send("fullads_show_ready");
}
void AnalyticEventAd::LogFulladsShowNotready(S connection, S location, S mediation, S songId, S songName, S songMode,
                                             S songPlayType, S songOrder, S songUnlockType) {
    Nine(connection, location, mediation, songId, songName, songMode, songPlayType, songOrder, songUnlockType);
    Send("fullads_show_notready");
}
// The one full-screen event that also names the song session. The id is added after Nine, because
// Nine would wipe it.
void AnalyticEventAd::LogFulladsShow(S connection, S location, S mediation, S songId, S songName, S songMode,
                                     S songPlayType, S songOrder, S songUnlockType, S songSessionId) {
    Nine(connection, location, mediation, songId, songName, songMode, songPlayType, songOrder, songUnlockType);
    _parameters.Add("song_session_id", songSessionId);
    Send("fullads_show");
}
void AnalyticEventAd::LogFulladsFinish(S connection, S location, S mediation, S songId, S songName, S songMode,
                                       S songPlayType, S songOrder, S songUnlockType) {
    Nine(connection, location, mediation, songId, songName, songMode, songPlayType, songOrder, songUnlockType);
    Send("fullads_finish");
}
// Reports that a show failed, but carries no cause: the values are the same nine as for a finished
// show.
void AnalyticEventAd::LogFulladsShowFailed(S connection, S location, S mediation, S songId, S songName, S songMode,
                                           S songPlayType, S songOrder, S songUnlockType) {
    Nine(connection, location, mediation, songId, songName, songMode, songPlayType, songOrder, songUnlockType);
    Send("fullads_show_failed");
}
void AnalyticEventAd::LogFulladsClick(S connection, S location, S mediation, S songId, S songName, S songMode,
                                      S songPlayType, S songOrder, S songUnlockType) {
    Nine(connection, location, mediation, songId, songName, songMode, songPlayType, songOrder, songUnlockType);
    Send("fullads_click");
}
// The video events all add the reward to the nine values, ten in total here. It follows Nine for
// the same reason as any extra value: the clearing happens in there.
void AnalyticEventAd::LogVideoadsShowReady(S connection, S location, S mediation, S songId, S songName, S songMode,
                                           S songPlayType, S songOrder, S songUnlockType, S reward) {
    Nine(connection, location, mediation, songId, songName, songMode, songPlayType, songOrder, songUnlockType);
    _parameters.Add("reward", reward);
    Send("videoads_show_ready");
}
void AnalyticEventAd::LogVideoadsShowNotready(S connection, S location, S mediation, S songId, S songName, S songMode,
                                              S songPlayType, S songOrder, S songUnlockType, S reward) {
    Nine(connection, location, mediation, songId, songName, songMode, songPlayType, songOrder, songUnlockType);
    _parameters.Add("reward", reward);
    Send("videoads_show_notready");
}
// The longest of the show events with eleven values: the nine, the reward and the song session id.
// The other video events leave the session id out.
void AnalyticEventAd::LogVideoadsShow(S connection, S location, S mediation, S songId, S songName, S songMode,
                                      S songPlayType, S songOrder, S songUnlockType, S reward, S songSessionId) {
    Nine(connection, location, mediation, songId, songName, songMode, songPlayType, songOrder, songUnlockType);
    _parameters.Add("reward", reward);
    _parameters.Add("song_session_id", songSessionId);
    Send("videoads_show");
}
void AnalyticEventAd::LogVideoadsFinish(S connection, S location, S mediation, S songId, S songName, S songMode,
                                        S songPlayType, S songOrder, S songUnlockType, S reward) {
    Nine(connection, location, mediation, songId, songName, songMode, songPlayType, songOrder, songUnlockType);
    _parameters.Add("reward", reward);
    Send("videoads_finish");
}
// Takes the reward that was on offer as an argument like the other video events; as with
// full-screen ads, no cause of the failure is sent.
void AnalyticEventAd::LogVideoadsShowFailed(S connection, S location, S mediation, S songId, S songName, S songMode,
                                            S songPlayType, S songOrder, S songUnlockType, S reward) {
    Nine(connection, location, mediation, songId, songName, songMode, songPlayType, songOrder, songUnlockType);
    _parameters.Add("reward", reward);
    Send("videoads_show_failed");
}
void AnalyticEventAd::LogVideoadsClick(S connection, S location, S mediation, S songId, S songName, S songMode,
                                       S songPlayType, S songOrder, S songUnlockType, S reward) {
    Nine(connection, location, mediation, songId, songName, songMode, songPlayType, songOrder, songUnlockType);
    _parameters.Add("reward", reward);
    Send("videoads_click");
}

// Open ads have no song values; ads_type is the fourth and last value in each of their three
// events.
void AnalyticEventAd::LogOpenadsRequest(S connection, S location, S mediation, S adsType) {
    Three(connection, location, mediation);
    _parameters.Add("ads_type", adsType);
    Send("openads_request");
}
void AnalyticEventAd::LogOpenadsRequestFailed(S connection, S location, S mediation, S adsType) {
    Three(connection, location, mediation);
    _parameters.Add("ads_type", adsType);
    Send("openads_request_failed");
}
void AnalyticEventAd::LogOpenadsShow(S connection, S location, S mediation, S adsType) {
    Three(connection, location, mediation);
    _parameters.Add("ads_type", adsType);
    Send("openads_show");
}
// Does not use Three, so it has to clear the set itself, and connection, location and mediation
// are not sent. The value goes in as a number while the rest is text, and the currency belongs
// beside it to give it meaning. Note the key "appsflyerid", written without an underscore before
// "id", unlike "oxu_device_id".
void AnalyticEventAd::LogAdImpression(S adFormat, S adPlatform, S adSource, S adUnitName, S oxuDeviceId, S appsflyerId,
                                      double value, S currency, S reward) {
    _parameters.Clear();
    _parameters.Add("ad_format", adFormat);
    _parameters.Add("ad_platform", adPlatform);
    _parameters.Add("ad_source", adSource);
    _parameters.Add("ad_unit_name", adUnitName);
    _parameters.Add("oxu_device_id", oxuDeviceId);
    _parameters.Add("appsflyerid", appsflyerId);
    _parameters.Add("value", value);
    _parameters.Add("currency", currency);
    _parameters.Add("reward", reward);
    Send("ad_impression");
}

}  // namespace Cadenzo
