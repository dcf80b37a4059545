/*
 * Plugs the trial table into the shared remote-table loading: the overrides supply the address,
 * debug switch and header style, and receive the parsed table. The parsing is static, so it runs
 * without an instance.
 */
#pragma once

#include "game/progression/remote_table_service.h"
#include "game/progression/trial_song_data.h"

#include <vector>

namespace Cadenzo {

/// Start-up service that reads the trial table (rows with a numeric song-start count, in table order).
class TrialSongManager final : public RemoteTableService {
public:
    static TrialSongManager* Instance() { return _instance.Get(); }
    const std::vector<TrialSongData>& TrialSongs() const { return _trialSongs; }

    static std::vector<TrialSongData> ParseRows(const GameKit::KeyedTable& table);

protected:
    void Awake() override { _instance = Engine::Handle<TrialSongManager>(this); }
    // Sets the same handle as Awake; with several objects, the last one to run either hook is what
    // Instance() returns.
    void BeforeLoad() override { _instance = Engine::Handle<TrialSongManager>(this); }
    std::string Url() const override;
    bool GMData::* DebugSwitch() const override { return &GMData::isUseTrialSongDebug; }
    GameKit::HeaderKeyStyle KeyStyle() const override { return GameKit::HeaderKeyStyle::LettersAndDigits; }
    // Replaces the whole list, so element references taken from TrialSongs() do not survive
    // another parse.
    void Parse(const GameKit::KeyedTable& table) override { _trialSongs = ParseRows(table); }

private:
    static inline Engine::Handle<TrialSongManager> _instance;
    std::vector<TrialSongData> _trialSongs;
};

}  // namespace Cadenzo
