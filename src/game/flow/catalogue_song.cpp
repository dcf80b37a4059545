/*
 * Adapts a catalogue entry to the interface a run plays through, answering from the copy it holds.
 * Names, skin and theme pass straight through, while difficulty, note speeds and content depend on
 * the game mode.
 */
#include "game/flow/catalogue_song.h"

#include "engine/audio/audio_clip.h"
#include "game/catalogue/song_config.h"

namespace Cadenzo {

CatalogueSong::CatalogueSong(const SongConfig& song) : _song(std::make_shared<SongConfig>(song)) {}

const std::string& CatalogueSong::SongId() const { return _song->songId; }
const std::string& CatalogueSong::SongName() const { return _song->songName; }
const std::string& CatalogueSong::Skin() const { return _song->skin; }
const std::string& CatalogueSong::Theme() const { return _song->theme; }
const std::string& CatalogueSong::UnlockType() const { return _song->unlockType; }

int CatalogueSong::DifficultyIndex(GameMode mode) const {
    const SongDifficulty difficulty = _song->GetDifficultyEnumByMode(mode);
    // The tutorial difficulty reports index 0 whatever its enum value; any other difficulty
    // reports its enum value.
    return difficulty == SongDifficulty::tutorial ? 0 : static_cast<int>(difficulty);
}

std::string CatalogueSong::DifficultyString(GameMode mode) const { return _song->GetDifficultyStringByMode(mode); }

std::vector<float> CatalogueSong::GetSpeedNotes(GameMode mode) const { return _song->GetSpeedNotes(mode); }

Engine::Task<SongContent> CatalogueSong::GetContentAndClipAsync(GameMode mode) const {
    // Duet has its own content; the other modes share the plain load.
    SongConfig::Content content =
        co_await (mode == GameMode::Duet ? _song->GetContentDuetAndClipAsync() : _song->GetContentAndClipAsync());
    SongContent out;
    out.ok = content.ok;
    out.clip = content.clip;
    // Without a text the chart stays empty, while ok still carries what the load reported.
    if (content.text) out.chart = *content.text;
    co_return out;
}

}  // namespace Cadenzo
