/*
 * Builds the events of a song's life, from click and preview through start, fail and revive to
 * result, and sends them with the product mirror on. AddSong opens each event but song_claim by
 * emptying the shared set and writing the song values; the method then adds run, wallet or single
 * values and calls Send. Two choices in AddSong vary the song part: whether the theme goes along,
 * and whether the song's order is sent as text, as a number or not at all.
 */
#include "game/analytics/analytic_event_song.h"

#include "engine/platform/device.h"
#include "game/analytics/analytic_helper.h"

namespace Cadenzo {

// Reads the network state at the time of the call. The events themselves use the connection stored
// in the SongGroup, not this.
std::string AnalyticEventSong::GetConnection() { return Engine::Device::HasInternet() ? "online" : "offline"; }

// Must come first in an event, because it clears the set. With the theme and an order it writes
// ten values; song_replay, which has no order, gets nine.
void AnalyticEventSong::AddSong(const SongGroup& song, Order order, bool theme) {
    auto& p = _parameters;
    p.Clear();
    p.Add("song_id", song.songId);
    p.Add("song_name", song.songName);
    p.Add("song_difficulty", song.songDifficulty);
    if (theme) p.Add("theme", song.theme);
    p.Add("song_mode", song.songMode);
    p.Add("song_play_type", song.songPlayType);
    // Text and Number write the same key with a different type, and Order::None matches neither
    // test, so the key is then absent. Changing the choice for an event changes the type its
    // receivers see.
    if (order == Order::Text) p.Add("song_order", song.songOrder);
    if (order == Order::Number) p.Add("song_order", song.SongOrderNumber());
    p.Add("song_unlock_type", song.songUnlockType);
    p.Add("location", song.location);
    p.Add("connection", song.connection);
}

void AnalyticEventSong::Send(S eventName) { AnalyticHelper::LogEventNormal(eventName, _parameters, true); }

void AnalyticEventSong::LogSongClick(const SongGroup& song, const WalletGroup& wallet) {
    AddSong(song);
    wallet.AddTo(_parameters);
    Send("song_click");
}

// The session id is what ties this start to the fail, revive, quit, end and result events of the
// same song session.
void AnalyticEventSong::LogSongStart(const SongGroup& song, std::int32_t userLevel, S songSessionId) {
    AddSong(song);
    _parameters.Add("user_level", userLevel);
    _parameters.Add("song_session_id", songSessionId);
    Send("song_start");
}

// Sent at each call, as nothing here checks for uniqueness; the caller decides when it applies. It
// has no session id.
void AnalyticEventSong::LogSongStartUnique(const SongGroup& song, std::int32_t userLevel) {
    AddSong(song);
    _parameters.Add("user_level", userLevel);
    Send("song_start_unique");
}

void AnalyticEventSong::LogMeStart(const SongGroup& song, std::int32_t userLevel) {
    AddSong(song);
    _parameters.Add("user_level", userLevel);
    Send("me_start");
}

// Coins and skip-it items are passed as single numbers here rather than as a WalletGroup. Several
// neighbouring arguments share a type, so their order needs care.
void AnalyticEventSong::LogSongFail(const SongGroup& song, std::int32_t songStage, std::int32_t songScore,
                                    float songPlaytime, float songProgress, std::int32_t songLastNote,
                                    std::int32_t coinBalance, std::int32_t skipitBalance, S songSessionId) {
    AddSong(song);
    auto& p = _parameters;
    p.Add("song_stage", songStage);
    p.Add("song_score", songScore);
    p.Add("song_playtime", songPlaytime);
    p.Add("song_progress", songProgress);
    p.Add("song_last_note", songLastNote);
    p.Add("coin_balance", coinBalance);
    p.Add("skipit_balance", skipitBalance);
    p.Add("song_session_id", songSessionId);
    Send("song_fail");
}

// Carries both balances and the way of reviving, but no score or progress; those are in the fail
// event of the same session.
void AnalyticEventSong::LogSongRevive(const SongGroup& song, S songReviveType, std::int32_t coinBalance,
                                      std::int32_t skipitBalance, S songSessionId) {
    AddSong(song);
    auto& p = _parameters;
    p.Add("song_revive_type", songReviveType);
    p.Add("coin_balance", coinBalance);
    p.Add("skipit_balance", skipitBalance);
    p.Add("song_session_id", songSessionId);
    Send("song_revive");
}

// Has the same groups as the result event, but without the last note.
void AnalyticEventSong::LogSongEnd(const SongGroup& song, const RunGroup& run, const WalletGroup& wallet,
                                   S songSessionId) {
    AddSong(song);
    run.AddTo(_parameters);
    wallet.AddTo(_parameters);
    _parameters.Add("song_session_id", songSessionId);
    Send("song_end");
}

void AnalyticEventSong::LogSongResult(const SongGroup& song, const RunGroup& run, std::int32_t songLastNote,
                                      const WalletGroup& wallet, S songSessionId) {
    AddSong(song);
    run.AddTo(_parameters);
    _parameters.Add("song_last_note", songLastNote);
    wallet.AddTo(_parameters);
    _parameters.Add("song_session_id", songSessionId);
    Send("song_result");
}

// The values of song_result less the session id.
void AnalyticEventSong::LogSongResultUnique(const SongGroup& song, const RunGroup& run, std::int32_t songLastNote,
                                            const WalletGroup& wallet) {
    AddSong(song);
    run.AddTo(_parameters);
    _parameters.Add("song_last_note", songLastNote);
    wallet.AddTo(_parameters);
    Send("song_result_unique");
}

// Sends the song's order as a number, whereas song_result sends it as text.
void AnalyticEventSong::LogMeResult(const SongGroup& song, const RunGroup& run, std::int32_t songLastNote,
                                    const WalletGroup& wallet) {
    AddSong(song, Order::Number);
    run.AddTo(_parameters);
    _parameters.Add("song_last_note", songLastNote);
    wallet.AddTo(_parameters);
    Send("me_result");
}

// Like the fail event without the last note and the two balances.
void AnalyticEventSong::LogSongQuit(const SongGroup& song, std::int32_t songStage, std::int32_t songScore,
                                    float songPlaytime, float songProgress, S songSessionId) {
    AddSong(song);
    auto& p = _parameters;
    p.Add("song_stage", songStage);
    p.Add("song_score", songScore);
    p.Add("song_playtime", songPlaytime);
    p.Add("song_progress", songProgress);
    p.Add("song_session_id", songSessionId);
    Send("song_quit");
}

// The order has to be spelled out because the theme switch comes after it; false leaves the theme
// out.
void AnalyticEventSong::LogSongUnlock(const SongGroup& song, const WalletGroup& wallet) {
    AddSong(song, Order::Text, false);
    wallet.AddTo(_parameters);
    Send("song_unlock");
}

// A replay has no song_order key at all, rather than an empty one.
void AnalyticEventSong::LogSongReplay(const SongGroup& song) {
    AddSong(song, Order::None);
    Send("song_replay");
}

void AnalyticEventSong::LogSongPreview(const SongGroup& song) {
    AddSong(song, Order::Number);
    Send("song_preview");
}

// Adds the wallet to what song_preview sends; both give the order as a number.
void AnalyticEventSong::LogSongPreviewClick(const SongGroup& song, const WalletGroup& wallet) {
    AddSong(song, Order::Number);
    wallet.AddTo(_parameters);
    Send("song_preview_click");
}

// Writes its own shorter list, so it must clear the set itself. Theme, play type, unlock type and
// location are not sent, and a value added to AddSong will not reach this event.
void AnalyticEventSong::LogSongClaim(const SongGroup& song, S songClaimType, const WalletGroup& wallet) {
    auto& p = _parameters;
    p.Clear();
    p.Add("song_id", song.songId);
    p.Add("song_name", song.songName);
    p.Add("song_difficulty", song.songDifficulty);
    p.Add("song_mode", song.songMode);
    p.Add("song_order", song.songOrder);
    p.Add("song_claim_type", songClaimType);
    p.Add("connection", song.connection);
    wallet.AddTo(p);
    Send("song_claim");
}

}  // namespace Cadenzo
