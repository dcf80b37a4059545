/*
 * Offers one static method per ad event, so callers need no object and pass everything an event
 * carries as arguments. The methods share a single parameter set that each of them empties, fills
 * and sends before it returns, so one event has to be finished before the next begins. Almost all
 * arguments are string views in a row; the compiler accepts them in any order, and callers must
 * keep to the order declared here.
 */
#pragma once

#include "sdk/analytics/parameters.h"

#include <string>
#include <string_view>

namespace Cadenzo {

/// The ad events of the event service ("fullads_", "videoads_", "openads_"). Each goes through the dispatcher
/// with the product mirror off. The nine arguments are connection, location, mediation, songId, songName,
/// songMode, songPlayType, songOrder, songUnlockType.
class AnalyticEventAd final {
public:
    using S = std::string_view;

    /// "online" when any internet is reachable, else "offline".
    static std::string GetConnection();

    // The request events take just the first three of the common arguments, in the same order as
    // the longer events.
    static void LogFulladsRequest(S connection, S location, S mediation);
    static void LogFulladsRequestSuccess(S connection, S location, S mediation);
    static void LogFulladsRequestFailed(S connection, S location, S mediation);
    static void LogFulladsShowReady(S connection, S location, S mediation, S songId, S songName, S songMode,
                                    S songPlayType, S songOrder, S songUnlockType);
    static void LogFulladsShowNotready(S connection, S location, S mediation, S songId, S songName, S songMode,
                                       S songPlayType, S songOrder, S songUnlockType);
    // Unlike the other full-screen events, this one takes the session id as a tenth argument.
    static void LogFulladsShow(S connection, S location, S mediation, S songId, S songName, S songMode, S songPlayType,
                               S songOrder, S songUnlockType, S songSessionId);
    static void LogFulladsFinish(S connection, S location, S mediation, S songId, S songName, S songMode,
                                 S songPlayType, S songOrder, S songUnlockType);
    static void LogFulladsShowFailed(S connection, S location, S mediation, S songId, S songName, S songMode,
                                     S songPlayType, S songOrder, S songUnlockType);
    static void LogFulladsClick(S connection, S location, S mediation, S songId, S songName, S songMode, S songPlayType,
                                S songOrder, S songUnlockType);
    // In the video events the reward comes right after the nine common arguments.
    static void LogVideoadsShowReady(S connection, S location, S mediation, S songId, S songName, S songMode,
                                     S songPlayType, S songOrder, S songUnlockType, S reward);
    static void LogVideoadsShowNotready(S connection, S location, S mediation, S songId, S songName, S songMode,
                                        S songPlayType, S songOrder, S songUnlockType, S reward);
    // The reward comes before the session id; swapping them compiles and files each under the
    // other's key.
    static void LogVideoadsShow(S connection, S location, S mediation, S songId, S songName, S songMode, S songPlayType,
                                S songOrder, S songUnlockType, S reward, S songSessionId);
    static void LogVideoadsFinish(S connection, S location, S mediation, S songId, S songName, S songMode,
                                  S songPlayType, S songOrder, S songUnlockType, S reward);
    static void LogVideoadsShowFailed(S connection, S location, S mediation, S songId, S songName, S songMode,
                                      S songPlayType, S songOrder, S songUnlockType, S reward);
    static void LogVideoadsClick(S connection, S location, S mediation, S songId, S songName, S songMode,
                                 S songPlayType, S songOrder, S songUnlockType, S reward);
    // Open ad events take the three common arguments and then the kind of ad.
    static void LogOpenadsRequest(S connection, S location, S mediation, S adsType);
    static void LogOpenadsRequestFailed(S connection, S location, S mediation, S adsType);
    static void LogOpenadsShow(S connection, S location, S mediation, S adsType);
    // Stands apart from the common arguments and has its own list; the value is the only number
    // among the ad events.
    static void LogAdImpression(S adFormat, S adPlatform, S adSource, S adUnitName, S oxuDeviceId, S appsflyerId,
                                double value, S currency, S reward);

private:
    // Empties the set and writes the first three values, so it may run only at the start of an
    // event.
    static void Three(S connection, S location, S mediation);
    // Calls Three and adds the six song values; do not call both for one event.
    static void Nine(S connection, S location, S mediation, S songId, S songName, S songMode, S songPlayType,
                     S songOrder, S songUnlockType);
    // Leaves the set as it is; the next event clears it on its way in.
    static void Send(std::string_view eventName);

    // One object for the whole program, however many files include this header. No lock guards it,
    // so calls from two threads at once would mix their values.
    static inline Sdk::Parameters _parameters;
};

}  // namespace Cadenzo
