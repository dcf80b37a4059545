#pragma once

#include "engine/core/cancellation.h"
#include "engine/core/fields.h"
#include "engine/core/task.h"
#include "game/catalogue/song_config.h"
#include "game/config/firebase_config_data.h"
#include "game/progression/unlock_song_result.h"
#include "kit/assets/scriptable_singleton.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Cadenzo {

class GameStats;
class OfferManager;

/// The rules of the meta-game: the default mode, whether a song may be played and buying it with a video or coins,
/// the tune-box weights, daily coins, stars and medals, and the trial offer after a run. Everything it changes
/// lives in the player profile.
class GameData final : public GameKit::ScriptableSingleton<GameData> {
public:
    static constexpr std::string_view AssetPath = "GameData";
    static constexpr auto Fields() { return Engine::Fields(); }

    /// Logs the default mode and the duet condition once start-up is complete.
    void Initialize() const;
    GameMode DefaultGameMode() const { return IsDuetDefault() ? GameMode::Duet : GameMode::Single; }
    bool IsDuetDefault() const;
    /// Single becomes the default for the rest of the run (the duet tutorial song is missing).
    void FallbackDefaultGameToSingle() const;
    const GameConfigFirebase& GameConfig() const;
    const AdConfigFirebase& AdConfig() const;
    /// The offer service; null when there is none.
    OfferManager* OfferConfig() const;

    bool NeedScrollToPreviewSong() const { return _needScrollToPreviewSong; }
    void SetNeedScrollToPreviewSong(bool value) { _needScrollToPreviewSong = value; }

    /// The daily reward's coins for index 1, the daily bonus for every other index.
    static int GetDailyCoinRewardAmount(int dailyRewardIndex);
    /// A run's stars split into (stars up to 3, medals beyond).
    static std::pair<int, int> GetStarAndMedal(int starCollected);
    static std::pair<int, int> GetStarAndMedalFromGameStats(const GameStats& gameStats);

    /// Free, daily free or bought songs pass; an Ad lock asks for a rewarded video (or a skip-it item) and buys the
    /// song when it pays, a Gold lock spends coins. A cancelled token ends the wait; a purchase the video paid for
    /// is still made.
    static Engine::Task<UnlockSongResult> TryToUnlockSong(const SongConfig& song, GameMode mode, std::string location,
                                                          Engine::CancellationToken token = {});
    /// The same from home; on success the run already played counts as the song's progress.
    static Engine::Task<UnlockSongResult> TryToUnlockSongAndUpdateStats(const SongConfig& song, GameMode mode,
                                                                        const GameStats& gameStats,
                                                                        Engine::CancellationToken token = {});

    /// The trial song to offer after a run with `score`, and the tier's position.
    bool TryShowTrialReward(int score, const SongConfig& lastSongPlayed, const SongConfig*& songReward,
                            int& trialIndex) const;

    /// [extreme, hard, normal] percentages from the player's average scores.
    std::vector<int> GetWeightedRandomTuneBox() const;

private:
    static Engine::Task<UnlockSongResult> UnlockThen(const SongConfig& song, GameMode mode,
                                                     std::function<void()> onUnlocked, Engine::CancellationToken token);

    bool _needScrollToPreviewSong = true;
};

}  // namespace Cadenzo
