/*
 * Sends the steps a new player passes through, from loading to the first curved and swipe tiles.
 * Each method clears the shared parameter set, directly or through a helper, adds the value groups
 * its step needs, and ends in Once or Every. That last call decides how often the step can be
 * reported: the fail and continue steps use Every, the rest use Once. A group's AddTo only adds,
 * so it must come after the clearing.
 */
#include "game/analytics/analytic_event_funnel.h"

#include "game/analytics/analytic_helper.h"

namespace Cadenzo {

// Clears the set before adding, so it has to be the first call of an event; a group added earlier
// would be lost.
void AnalyticEventFunnel::Basics(const SongGroup& song) {
    _parameters.Clear();
    _parameters.Add("song_id", song.songId);
    _parameters.Add("song_name", song.songName);
    _parameters.Add("song_difficulty", song.songDifficulty);
    _parameters.Add("theme", song.theme);
}

// This method keeps no record itself. The dispatcher holds back repeats, so callers may report a
// step each time it is reached.
void AnalyticEventFunnel::Once(std::string_view name) { AnalyticHelper::LogEventFunnel(name, _parameters, true); }
// Takes the ordinary route with no once-per-install limit; the true switches the product mirror
// on, which the ad events leave off.
void AnalyticEventFunnel::Every(std::string_view name) { AnalyticHelper::LogEventNormal(name, _parameters, true); }

// Does the whole event for steps that happen without song values: clear, one time in seconds, send
// once.
void AnalyticEventFunnel::LoadingTimeOnly(std::string_view name, float loadingTime) {
    _parameters.Clear();
    _parameters.Add("loading_time", loadingTime);
    Once(name);
}

void AnalyticEventFunnel::LogLoadingStart(float loadingTime) { LoadingTimeOnly("FN_Loading_Start", loadingTime); }
void AnalyticEventFunnel::LogLoadingEnd(float loadingTime) { LoadingTimeOnly("FN_Loading_End", loadingTime); }
void AnalyticEventFunnel::LogTutorialSingle(float loadingTime) { LoadingTimeOnly("FN_Tutorial_Single", loadingTime); }
void AnalyticEventFunnel::LogTutorialLong(float loadingTime) { LoadingTimeOnly("FN_Tutorial_Long", loadingTime); }
void AnalyticEventFunnel::LogSongAP(float loadingTime) { LoadingTimeOnly("FN_Song_AP", loadingTime); }

// The count group follows the four song basics; the swipe tutorial sends the same values under its
// own name.
void AnalyticEventFunnel::LogTutorialZigzag(const SongGroup& song, const CountGroup& count) {
    Basics(song);
    count.AddTo(_parameters);
    Once("FN_Tutorial_Zigzag");
}

void AnalyticEventFunnel::LogTutorialSwipe(const SongGroup& song, const CountGroup& count) {
    Basics(song);
    count.AddTo(_parameters);
    Once("FN_Tutorial_Swipe");
}

// Both times are floats side by side, so a swapped pair would compile and be sent under the wrong
// keys.
void AnalyticEventFunnel::LogSongStartTutorial(const SongGroup& song, float loadingTime,
                                               float loadingDurationSongStart) {
    Basics(song);
    _parameters.Add("loading_time", loadingTime);
    _parameters.Add("loading_duration_song_start", loadingDurationSongStart);
    Once("FN_Song_Start_Tutorial");
}

// The three time marks have no values, yet the set must still be emptied, or the mark would go out
// with the values of the event before it.
void AnalyticEventFunnel::LogSong15s() {
    _parameters.Clear();
    Once("FN_Song_15s");
}
void AnalyticEventFunnel::LogSong30s() {
    _parameters.Clear();
    Once("FN_Song_30s");
}
void AnalyticEventFunnel::LogSong45s() {
    _parameters.Clear();
    Once("FN_Song_45s");
}

void AnalyticEventFunnel::LogPause(const SongGroup& song) {
    Basics(song);
    Once("FN_Pause");
}

// Goes through Once, so only the first quit of an install is reported, with the state of that run.
void AnalyticEventFunnel::LogQuit(const SongGroup& song, const RunGroup& run) {
    Basics(song);
    run.AddTo(_parameters);
    Once("FN_Quit");
}

// Goes through Every, so a player who fails three times yields three events.
void AnalyticEventFunnel::LogSongFail(const SongGroup& song, const MissGroup& miss) {
    Basics(song);
    miss.AddTo(_parameters);
    Every("FN_Song_Fail");
}

void AnalyticEventFunnel::LogContinue(const SongGroup& song, const MissGroup& miss) {
    Basics(song);
    miss.AddTo(_parameters);
    Every("FN_Continue");
}

// Sends the same values as the tutorial result step; only the names differ, and each is counted
// once on its own.
void AnalyticEventFunnel::LogSongEndTutorial(const SongGroup& song, const RunGroup& run, float loadingTime,
                                             float loadingDurationSongStart) {
    Basics(song);
    run.AddTo(_parameters);
    _parameters.Add("loading_time", loadingTime);
    _parameters.Add("loading_duration_song_start", loadingDurationSongStart);
    Once("FN_Song_End_Tutorial");
}

void AnalyticEventFunnel::LogSongResultTutorial(const SongGroup& song, const RunGroup& run, float loadingTime,
                                                float loadingDurationSongStart) {
    Basics(song);
    run.AddTo(_parameters);
    _parameters.Add("loading_time", loadingTime);
    _parameters.Add("loading_duration_song_start", loadingDurationSongStart);
    Once("FN_Song_Result_Tutorial");
}

// The five zigzag steps and the five swipe steps below have matching value groups. A value added
// to one side does not appear in the other unless it is added there too.
void AnalyticEventFunnel::LogSongStartZigzag(const SongGroup& song, const CountGroup& count) {
    Basics(song);
    count.AddTo(_parameters);
    Once("FN_Song_Start_Zigzag");
}
void AnalyticEventFunnel::LogSongFailZigzag(const SongGroup& song, const MissGroup& miss) {
    Basics(song);
    miss.AddTo(_parameters);
    Every("FN_Song_Fail_Zigzag");
}
void AnalyticEventFunnel::LogContinueZigzag(const SongGroup& song, const MissGroup& miss) {
    Basics(song);
    miss.AddTo(_parameters);
    Every("FN_Continue_Zigzag");
}
void AnalyticEventFunnel::LogSongEndZigzag(const SongGroup& song, const RunGroup& run) {
    Basics(song);
    run.AddTo(_parameters);
    Once("FN_Song_End_Zigzag");
}
// The result step carries the run and the count group, while the end step carries the run alone.
void AnalyticEventFunnel::LogSongResultZigzag(const SongGroup& song, const RunGroup& run, const CountGroup& count) {
    Basics(song);
    run.AddTo(_parameters);
    count.AddTo(_parameters);
    Once("FN_Song_Result_Zigzag");
}

void AnalyticEventFunnel::LogSongStartSwipe(const SongGroup& song, const CountGroup& count) {
    Basics(song);
    count.AddTo(_parameters);
    Once("FN_Song_Start_Swipe");
}
void AnalyticEventFunnel::LogSongFailSwipe(const SongGroup& song, const MissGroup& miss) {
    Basics(song);
    miss.AddTo(_parameters);
    Every("FN_Song_Fail_Swipe");
}
// Can be sent repeatedly, like the swipe fail step it follows, and with the same groups.
void AnalyticEventFunnel::LogContinueSwipe(const SongGroup& song, const MissGroup& miss) {
    Basics(song);
    miss.AddTo(_parameters);
    Every("FN_Continue_Swipe");
}
void AnalyticEventFunnel::LogSongEndSwipe(const SongGroup& song, const RunGroup& run) {
    Basics(song);
    run.AddTo(_parameters);
    Once("FN_Song_End_Swipe");
}
void AnalyticEventFunnel::LogSongResultSwipe(const SongGroup& song, const RunGroup& run, const CountGroup& count) {
    Basics(song);
    run.AddTo(_parameters);
    count.AddTo(_parameters);
    Once("FN_Song_Result_Swipe");
}

}  // namespace Cadenzo
