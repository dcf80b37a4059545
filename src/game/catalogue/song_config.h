#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/fields.h"
#include "engine/core/task.h"
#include "engine/graphics/sprite.h"
#include "game/catalogue/case_insensitive_set.h"
#include "game/catalogue/song_difficulty.h"
#include "game/gameplay/game_mode.h"
#include "kit/tables/item_cloud.h"
#include "kit/tables/record_callback.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Cadenzo {

/// One row of the song catalogue: identity, names, difficulty, content locations and the lock and price of each
/// mode. Rows come from the song table and belong to the catalogue for the life of the process; everyone else
/// holds references. The record fetches its own content through the web loader and keeps none of it.
class SongConfig final : public GameKit::IItemCloud, public GameKit::IRecordCallback {
public:
    static constexpr std::string_view UNLOCK_TYPE_FREE = "free";
    static constexpr std::string_view UNLOCK_TYPE_AD = "ad";
    static constexpr std::string_view UNLOCK_TYPE_GOLD = "gold";

    /// The load position of the last row read in this process; the first row read gets 0. Never reset.
    static inline int SONG_INDEX_COUNT = -1;

    SongConfig();

    std::string songId;
    std::string songName;
    std::string author;
    SongDifficulty difficulty = SongDifficulty::normal;
    std::string midiUrl;
    std::string mp3Url;
    std::string songCover;
    std::string previewUrl;
    /// Single-mode speeds, ";"-separated decimals.
    std::string speedNote;
    int unlockLevel = 0;
    /// ";"-separated lock tokens ("ad", "gold"); anything else is free.
    std::string unlockType;
    /// Coins, for a gold lock.
    int unlockValue = 0;
    std::string mp3Preview;
    /// Theme and skin the song is always played with; empty: the player's own.
    std::string theme;
    std::string skin;
    /// ";"-separated genres.
    std::string genre;
    std::string duetMidi;
    std::string duetMp3;
    std::string duetSpeed;
    SongDifficulty duetDifficulty = SongDifficulty::normal;
    std::string duetUnlockType;
    int duetUnlockValue = 0;

    // Derived once the row is read.
    int index = 0;
    SongUnlockType songUnlockTypeEnum = SongUnlockType::Free;
    SongUnlockType duetSongUnlockTypeEnum = SongUnlockType::Free;
    CaseInsensitiveSet Genres;
    CaseInsensitiveSet Authors;

    /// Songs whose files are among the copies shipped with the game.
    std::vector<std::string> SONG_EMBED_ID;

    const std::string& itemID() const override { return songId; }
    /// Index, lock values, genre and author sets. A difficulty outside normal, hard, extreme and tutorial reads as
    /// normal: it would index past the scoring profiles.
    void OnRecordDeserialize() override;

    SongDifficulty GetDifficultyEnumByMode(GameMode mode) const;
    /// Tutorial reads as normal.
    SongDifficulty GetDifficultyByMode(GameMode mode) const;
    /// "normal", "hard" or "extreme".
    std::string GetDifficultyStringByMode(GameMode mode) const;
    /// Single always; Duet with both a duet chart and duet audio.
    bool HasDataAtMode(GameMode mode) const;
    /// The mode's speeds; [3] with an error log when the list is absent or a piece does not parse.
    std::vector<float> GetSpeedNotes(GameMode mode) const;
    /// Exactly Free; in Single also today's daily free song.
    bool IsFreeLock(GameMode mode) const;
    bool IsAdLock(GameMode mode) const;
    bool IsGoldLock(GameMode mode) const;
    bool IsAdAndGoldLock(GameMode mode) const;
    int GetUnlockValueByMode(GameMode mode) const;
    std::pair<std::string, int> GetUnlockByMode(GameMode mode) const;
    SongUnlockType GetUnlockTypeEnumByMode(GameMode mode) const {
        return mode == GameMode::Duet ? duetSongUnlockTypeEnum : songUnlockTypeEnum;
    }

    struct Content {
        bool ok = false;
        std::shared_ptr<Engine::AudioClip> clip;
        std::shared_ptr<const std::string> text;
    };
    /// Audio and chart of Single mode, loaded side by side; ok when both arrived.
    Engine::Task<Content> GetContentAndClipAsync() const;
    Engine::Task<Content> GetContentDuetAndClipAsync() const;
    Engine::Task<std::shared_ptr<Engine::AudioClip>> GetAudioClipAsync(std::string url, GameMode mode) const;
    Engine::Task<std::shared_ptr<const std::string>> GetContentAsync(std::string url, GameMode mode) const;
    Engine::Task<std::shared_ptr<Engine::AudioClip>> GetPreviewAudioClipAsync() const;
    Engine::Task<std::shared_ptr<Engine::Sprite>> GetSongCoverAsync() const;
    /// The cover sprite when the web loader already holds it in memory, so that it can show in this frame; null
    /// otherwise (nothing is fetched).
    std::shared_ptr<Engine::Sprite> CachedSongCover() const;

    /// The lock value of a token text: "ad" and "gold" exactly, split on ";".
    static SongUnlockType ParseUnlockType(std::string_view text);

    static constexpr auto Fields() {
        using T = SongConfig;
        using Engine::Field;
        return Engine::Fields(
            Field("songId", &T::songId), Field("songName", &T::songName), Field("author", &T::author),
            Field("difficulty", &T::difficulty), Field("midiUrl", &T::midiUrl), Field("mp3Url", &T::mp3Url),
            Field("songCover", &T::songCover), Field("previewUrl", &T::previewUrl), Field("speedNote", &T::speedNote),
            Field("unlockLevel", &T::unlockLevel), Field("unlockType", &T::unlockType),
            Field("unlockValue", &T::unlockValue), Field("mp3Preview", &T::mp3Preview), Field("theme", &T::theme),
            Field("skin", &T::skin), Field("genre", &T::genre), Field("duetMidi", &T::duetMidi),
            Field("duetMp3", &T::duetMp3), Field("duetSpeed", &T::duetSpeed),
            Field("duetDifficulty", &T::duetDifficulty), Field("duetUnlockType", &T::duetUnlockType),
            Field("duetUnlockValue", &T::duetUnlockValue), Field("index", &T::index));
    }

private:
    bool IsEmbedded() const;
    /// Both loads are running already; waits for the two.
    static Engine::Task<Content> LoadContent(Engine::Task<std::shared_ptr<Engine::AudioClip>> clip,
                                             Engine::Task<std::shared_ptr<const std::string>> text);
};

}  // namespace Cadenzo
