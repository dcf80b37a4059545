/*
 * Picks the song that is free for the local day and renews the pick after each midnight. RunAsync
 * waits until the catalogue, the remote settings and the song table are done, calls
 * ChooseForToday, sleeps for SecondsToNextLocalMidnight and starts over. ChooseForToday writes a
 * new pick to the player profile and reads the earlier one from there, so nothing is remembered
 * here between rounds.
 */
#include "game/progression/daily_free_song_check.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/catalogue/player_profile_access.h"
#include "game/catalogue/song_data_config_asset.h"
#include "game/progression/daily_free_song_manager.h"
#include "kit/time/timer.h"
#include "kit/time/timer_extension.h"

#include <fmt/format.h>

namespace Cadenzo {
namespace {

// A null handle counts as not done, so RunAsync goes on waiting instead of dereferencing it.
bool IsDone(const Engine::Handle<GameKit::ServiceInitBase>& service) {
    return service && service->ServiceState() == GameKit::ServiceState::DONE;
}

const SongConfig* PickOne(const std::vector<const SongConfig*>& songs) {
    if (songs.empty()) return nullptr;
    // The index stays in bounds only while Range leaves out its upper limit: 3 songs must give 0,
    // 1 or 2.
    return songs[std::size_t(Engine::Random::Shared().Range(0, int(songs.size())))];
}

}  // namespace

// The extra 0.1 s puts the wake-up past midnight, so that the next choice is made for the new day:
// half a second before midnight gives 0.6.
double DailyFreeSongCheck::SecondsToNextLocalMidnight(Engine::DateTime utcNow) {
    return GameKit::TimerExtension::GetTimeToNextLocalMidnight(utcNow).TotalSeconds() + 0.1;
}

bool DailyFreeSongCheck::ChooseForToday() {
    IPlayerProfileAccess* profile = PlayerProfileAccess::Get();
    SongDataConfigAsset* catalogue = SongDataConfigAsset::Instance();
    if (!profile || !catalogue) return false;
    const Engine::DateTime now = GameKit::Timer::CurrentLocalTime();
    const DailyFreeSongManager* table = DailyFreeSongManager::Instance();

    // The day's row goes before the stored song, so it replaces even a song drawn earlier the same
    // day.
    if (const DailyFreeSongItemData* row = table ? table->GetSongByDate(now) : nullptr) {
        Engine::Log::Info("GetDailyFreeSongFromConfig dailyFreeSong.SongId" + row->SongId);
        profile->UpdateDailyFreeSong(row->SongId);
        return true;
    }
    Engine::Log::Info("GetDailyFreeSongFromConfig no daily free song found");

    const std::string stored = profile->DailyFreeSongId();
    // A missing claim time, or one from another day, falls through to a new draw; a match leaves
    // the profile untouched.
    if (const auto epoch = profile->DailyFreeSongLastClaimEpoch();
        epoch &&
        GameKit::TimerExtension::IsSameDay(GameKit::TimerExtension::FromEpochToLocalDateTime(*epoch), now, false))
        return true;

    // The limit counts songs looked at, not songs accepted: with 10, of which 7 are rejected, the
    // draw is among 3.
    const int top = table ? table->DailyFSTop() : 10;
    std::vector<const SongConfig*> candidates;
    int looked = 0;
    for (const SongConfig* song : catalogue->GetSongDataByMode(GameMode::Single)) {
        if (looked++ >= top) break;
        if (song->songId != stored && SongDataConfigAsset::IsSongNotUnlock(*song, GameMode::Single))
            candidates.push_back(song);
    }
    if (const SongConfig* song = PickOne(candidates)) {
        profile->UpdateDailyFreeSong(song->songId);
        Engine::Log::Info("UpdateDailyFreeSong TOP " + song->songName + " " + song->songId);
        return true;
    }
    // Unlike the first draw, this one does not leave out the stored song.
    if (const SongConfig* song = PickOne(catalogue->GetSongNotUnlock(GameMode::Single))) {
        profile->UpdateDailyFreeSong(song->songId);
        return true;
    }
    if (const SongConfig* song = catalogue->RandomSongConfig(GameMode::Single, {stored})) {
        profile->UpdateDailyFreeSong(song->songId);
        return true;
    }
    Engine::Log::Error("No song found to update daily free song");
    return false;
}

Engine::Task<> DailyFreeSongCheck::RunAsync(GameKit::ServiceInitBase& owner,
                                            Engine::Handle<GameKit::ServiceInitBase> songManager,
                                            Engine::Handle<GameKit::ServiceInitBase> remoteConfig) {
    for (;;) {
        // The lambdas refer to handles that the coroutine's frame holds by value, so they stay
        // valid across each wait.
        co_await Engine::Until([&] { return IsDone(songManager); });
        co_await Engine::Until([&] { return IsDone(remoteConfig); });
        co_await Engine::Until([] {
            const DailyFreeSongManager* table = DailyFreeSongManager::Instance();
            return table && table->ServiceState() == GameKit::ServiceState::DONE;
        });
        if (!ChooseForToday()) co_return;

        const double span = SecondsToNextLocalMidnight(GameKit::Timer::CurrentUtcTime());
        Engine::Log::Info(fmt::format("CheckDailyFreeSongAsync duration{0}", span - 1.1));
        // The frame loop's own time, a sum of frame times in a double (a float would lose whole seconds over a
        // day); time during which the game is suspended does not count, and the time scale does not matter.
        co_await Engine::DelayRealtime(span);
    }
}

}  // namespace Cadenzo
