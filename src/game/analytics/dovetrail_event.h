/*
 * Fixes the names and argument lists of the ad, content-loading and guide events in one place. A
 * public sender fills the private dictionary and then sends it under one of the name constants, in
 * that order, because the dictionary is shared by all senders. Ad and load events are sent within
 * the call, while a guide step may be sent later from a coroutine. A few methods have empty bodies
 * and send nothing.
 */
#pragma once

#include "engine/core/task.h"
#include "game/ads/ad_type.h"
#include "sdk/analytics/parameters.h"

#include <cstdint>
#include <string_view>

namespace Cadenzo {

/// The second event schema: ad, content-loading and new-player guide events, handed straight to the product
/// analytics service (no queue, no count, not to the event service).
class DovetrailEvent final {
public:
    using S = std::string_view;

    // The guide steps in order, from "1" to "8". They are texts because the step is sent as a text
    // value under "step", so comparing them as numbers needs a conversion first.
    static constexpr S NU_GUIDE_OPEN_AP = "1";
    static constexpr S NU_GUIDE_LOAD_BEGIN = "2";
    static constexpr S NU_GUIDE_LOAD_SUCCESS = "3";
    static constexpr S NU_GUIDE_LOAD_TUTORIAL_SONG = "4";
    static constexpr S NU_GUIDE_LOAD_TUTORIAL_SONG_SUCCESS = "5";
    static constexpr S NU_GUIDE_TUTORIAL_POPUP = "6";
    static constexpr S NU_GUIDE_GAME_START = "7";
    static constexpr S NU_GUIDE_GAME_END = "8";

    // Tags for song files: content and clip, each in a plain and a duet form. The load methods
    // take any text as their type, so the compiler does not check that one of these is used.
    static constexpr S LOAD_TYPE_SONG_CONTENT = "song_content_json";
    static constexpr S LOAD_TYPE_SONG_CLIP = "song_clip_mp3";
    static constexpr S LOAD_TYPE_SONG_DUET_CONTENT = "song_duet_content_json";
    static constexpr S LOAD_TYPE_SONG_DUET_CLIP = "song_duet_clip_mp3";

    // Part of a stored key: "_" and the ad format are appended to it. Changing it would leave the
    // old counts unread, and each format would start again at 1.
    static constexpr S COUNT_ALL_PREFIX = "CountAll_MAX_CACHE";

    // Event names exactly as the product service receives them, including the mixed case of
    // "ad_isReady". Changing a text here makes the service see a different event, apart from the
    // data already collected under the old name.
    static constexpr S AD_MEDIATION_INIT_SUCCESS = "ad_mediation_init_success";
    static constexpr S AD_IS_READY = "ad_isReady";
    static constexpr S AD_INTER_REQUEST = "ad_inter_request";
    static constexpr S AD_INTER_REQUEST_SUCCESS = "ad_inter_request_success";
    static constexpr S AD_INTER_REQUEST_FAIL = "ad_inter_request_fail";
    static constexpr S AD_INTER_SHOULDSHOW = "ad_inter_shouldshow";
    static constexpr S AD_INTER_SHOW_SUCCESS = "ad_inter_show_success";
    static constexpr S AD_INTER_SHOW_FAIL = "ad_inter_show_fail";
    static constexpr S AD_INTER_CLOSE = "ad_inter_close";
    static constexpr S AD_REWARD_BUTTON_SHOW = "ad_reward_button_show";
    static constexpr S AD_REWARD_BUTTON_CLICK = "ad_reward_button_click";
    static constexpr S AD_REWARD_REQUEST = "ad_reward_request";
    static constexpr S AD_REWARD_REQUEST_SUCCESS = "ad_reward_request_success";
    static constexpr S AD_REWARD_REQUEST_FAIL = "ad_reward_request_fail";
    static constexpr S AD_REWARD_SHOW_SUCCESS = "ad_reward_show_success";
    static constexpr S AD_REWARD_SHOW_FAIL = "ad_reward_show_fail";
    static constexpr S AD_REWARD_CLOSE = "ad_reward_close";
    static constexpr S AD_REWARD_GIVEN = "ad_reward_given";
    static constexpr S AD_OPEN_REQUEST = "ad_open_request";
    static constexpr S AD_OPEN_REQUEST_SUCCESS = "ad_open_request_success";
    static constexpr S AD_OPEN_REQUEST_FAIL = "ad_open_request_fail";
    static constexpr S AD_OPEN_SHOULDSHOW = "ad_open_shouldshow";
    static constexpr S AD_OPEN_SHOW_SUCCESS = "ad_open_show_success";
    static constexpr S AD_OPEN_SHOW_FAIL = "ad_open_show_fail";
    static constexpr S AD_OPEN_CLOSE = "ad_open_close";
    static constexpr S AD_IMPRESSION = "ad_impression";
    static constexpr S LOAD_BEGIN = "load_begin";
    static constexpr S LOAD_SUCCESS = "load_success";
    static constexpr S LOAD_FAIL = "load_fail";
    static constexpr S NU_GUIDE = "nu_guide";

    static void LogAdMediationInitSuccess();
    // The result goes out as an integer, next to the unit ID as text.
    static void LogAdIsReady(S unitID, std::int32_t result);
    static void LogAdInterRequest(S unitID);
    static void LogAdInterRequestSuccess(S unitID);
    static void LogAdInterRequestFail(S errorMessage, S unitID);
    static void LogAdInterShouldshow(S type, S adposition);
    static void LogAdInterShowSuccess(S type, S unitID, S adposition);
    static void LogAdInterShowFail(S errorMessage, S adpositon);
    static void LogAdInterClose(S type, S adposition);
    // Empty body: a call compiles, but no event is sent.
    static void LogAdRewardButtonShow(S) {}
    static void LogAdRewardButtonClick(S type, S adposition);
    static void LogAdRewardRequest(S unitID);
    static void LogAdRewardRequestSuccess(S unitID);
    static void LogAdRewardRequestFail(S errorMessage, S unitID);
    static void LogAdRewardShowSuccess(S type, S unitID, S adposition);
    static void LogAdRewardShowFail(S errorMessage, S adpositon);
    // Takes no type or position, so the event tells only whether the ad was finished.
    static void LogAdRewardClose(bool isFinish);
    static void LogAdRewardGiven(S type);
    static void LogAdOpenRequest();
    static void LogAdOpenRequestSuccess();
    static void LogAdOpenRequestFail(S errorMessage);
    static void LogAdOpenShouldshow(S type);
    static void LogAdOpenShowSuccess(S type);
    static void LogAdOpenShowFail(S errorMessage, S adpositon);
    static void LogAdOpenClose(S type);
    /// One paid impression, counted per ad format in the preferences ("CountAll_MAX_CACHE_" + format).
    static void LogAdImpression(double adrevenue, S unitID, S adposition, S adnetwork, S adformat, AdType adType);
    static void LogLoadBegin(S type, S id);
    static void LogLoadSuccess(S type, S id);
    static void LogLoadFail(S type, S id, S errorMessage);
    /// Sent on the first launch only, once the player data is there; returns at once.
    static void LogNuGuide(S step);
    // Takes the string by value so that the coroutine owns it across the wait. Awaiting this
    // directly holds the caller until the player data exists; LogNuGuide starts it and does not
    // wait.
    static Engine::Task<> LogNuGuideAsync(std::string step);
    // Empty as well; neither the name nor the parameters are used.
    static void Log(S, const Sdk::Parameters&) {}

private:
    // Uses the dictionary as it stands and does not clear it afterwards; the next fill does that.
    static void Track(S eventName);
    // Text values only; an empty list leaves the dictionary empty.
    static void Pairs(std::initializer_list<std::pair<S, S>> pairs);

    // One dictionary for all events of the class, with no lock, so filling and sending must not
    // overlap between threads or across a coroutine's suspension.
    static inline Sdk::Parameters _parameters;
};

}  // namespace Cadenzo
