/*
 * Gives game code one static call for each moment in a song's life, from click and start through
 * fail, revive and result to unlock, preview and claim. Callers pass value groups for the song,
 * the run and the wallet, plus loose values where no group fits. The private helpers split the
 * work into adding the song's fields and sending under an event name, around one parameter
 * dictionary that the whole class shares.
 */
#pragma once

#include "game/analytics/event_groups.h"
#include "sdk/analytics/parameters.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Cadenzo {

/// The song events. Each sends every time, to the event and the product service, through the dispatcher. Where an
/// event sends "song_order" as an integer it is SongGroup::SongOrderNumber (-1 for "NULL").
class AnalyticEventSong final {
public:
    using S = std::string_view;

    /// "online" when any internet is reachable, else "offline".
    static std::string GetConnection();

    static void LogSongClick(const SongGroup& song, const WalletGroup& wallet);
    static void LogSongStart(const SongGroup& song, std::int32_t userLevel, S songSessionId);
    static void LogSongStartUnique(const SongGroup& song, std::int32_t userLevel);
    static void LogMeStart(const SongGroup& song, std::int32_t userLevel);
    // Whole numbers and floats convert into each other silently here, and the coin balance stands
    // right before the skipit balance, so swapped arguments still compile.
    static void LogSongFail(const SongGroup& song, std::int32_t songStage, std::int32_t songScore, float songPlaytime,
                            float songProgress, std::int32_t songLastNote, std::int32_t coinBalance,
                            std::int32_t skipitBalance, S songSessionId);
    static void LogSongRevive(const SongGroup& song, S songReviveType, std::int32_t coinBalance,
                              std::int32_t skipitBalance, S songSessionId);
    static void LogSongEnd(const SongGroup& song, const RunGroup& run, const WalletGroup& wallet, S songSessionId);
    static void LogSongResult(const SongGroup& song, const RunGroup& run, std::int32_t songLastNote,
                              const WalletGroup& wallet, S songSessionId);
    static void LogSongResultUnique(const SongGroup& song, const RunGroup& run, std::int32_t songLastNote,
                                    const WalletGroup& wallet);
    static void LogMeResult(const SongGroup& song, const RunGroup& run, std::int32_t songLastNote,
                            const WalletGroup& wallet);
    static void LogSongQuit(const SongGroup& song, std::int32_t songStage, std::int32_t songScore, float songPlaytime,
                            float songProgress, S songSessionId);
    /// Without "theme".
    static void LogSongUnlock(const SongGroup& song, const WalletGroup& wallet);
    /// Without "song_order".
    static void LogSongReplay(const SongGroup& song);
    static void LogSongPreview(const SongGroup& song);
    static void LogSongPreviewClick(const SongGroup& song, const WalletGroup& wallet);
    static void LogSongClaim(const SongGroup& song, S songClaimType, const WalletGroup& wallet);

private:
    // How "song_order" goes out: as text, as the integer form, or not at all.
    enum class Order { Text, Number, None };
    // With the song alone, the order goes as text and the theme is included; an event that differs
    // has to say so.
    static void AddSong(const SongGroup& song, Order order = Order::Text, bool theme = true);
    static void Send(S eventName);

    static inline Sdk::Parameters _parameters;
};

}  // namespace Cadenzo
