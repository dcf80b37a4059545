#pragma once

#include "game/analytics/event_groups.h"
#include "sdk/analytics/parameters.h"

#include <string_view>

namespace Cadenzo {

/// The funnel events: a new player's steps through loading, the tutorial and the first curved and swipe tiles.
/// Most are sent once per install (the dispatcher keeps the set); the fail and continue steps every time. "Song
/// basics" are the first four values of the SongGroup: id, name, difficulty, theme. Times are seconds.
class AnalyticEventFunnel final {
public:
    static void LogLoadingStart(float loadingTime);
    static void LogLoadingEnd(float loadingTime);
    static void LogTutorialSingle(float loadingTime);
    static void LogTutorialLong(float loadingTime);
    static void LogTutorialZigzag(const SongGroup& song, const CountGroup& count);
    static void LogTutorialSwipe(const SongGroup& song, const CountGroup& count);
    static void LogSongAP(float loadingTime);
    static void LogSongStartTutorial(const SongGroup& song, float loadingTime, float loadingDurationSongStart);
    static void LogSong15s();
    static void LogSong30s();
    static void LogSong45s();
    static void LogPause(const SongGroup& song);
    static void LogQuit(const SongGroup& song, const RunGroup& run);
    static void LogSongFail(const SongGroup& song, const MissGroup& miss);
    static void LogContinue(const SongGroup& song, const MissGroup& miss);
    static void LogSongEndTutorial(const SongGroup& song, const RunGroup& run, float loadingTime,
                                   float loadingDurationSongStart);
    static void LogSongResultTutorial(const SongGroup& song, const RunGroup& run, float loadingTime,
                                      float loadingDurationSongStart);
    static void LogSongStartZigzag(const SongGroup& song, const CountGroup& count);
    static void LogSongFailZigzag(const SongGroup& song, const MissGroup& miss);
    static void LogContinueZigzag(const SongGroup& song, const MissGroup& miss);
    static void LogSongEndZigzag(const SongGroup& song, const RunGroup& run);
    static void LogSongResultZigzag(const SongGroup& song, const RunGroup& run, const CountGroup& count);
    static void LogSongStartSwipe(const SongGroup& song, const CountGroup& count);
    static void LogSongFailSwipe(const SongGroup& song, const MissGroup& miss);
    static void LogContinueSwipe(const SongGroup& song, const MissGroup& miss);
    static void LogSongEndSwipe(const SongGroup& song, const RunGroup& run);
    static void LogSongResultSwipe(const SongGroup& song, const RunGroup& run, const CountGroup& count);

private:
    static void Basics(const SongGroup& song);
    static void LoadingTimeOnly(std::string_view name, float loadingTime);
    static void Once(std::string_view name);
    static void Every(std::string_view name);

    static inline Sdk::Parameters _parameters;
};

}  // namespace Cadenzo
