/*
 * Stands in for the player's saved profile with public containers and counters that a test fills
 * beforehand and reads afterwards. Song records are keyed by id and mode together, so single and
 * duet stay separate. InstalledProfile creates a fresh fake, registers it as the profile the game
 * code reaches, and unregisters it on destruction. The totals and averages are plain values set by
 * the test, not derived from the recorded runs.
 */
#pragma once

#include "game/catalogue/player_profile_access.h"
#include "game/gameplay/game_stats.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Cadenzo::Testing {

/// A player profile in memory, installed for the life of the object.
class FakePlayerProfile final : public IPlayerProfileAccess {
public:
    using Key = std::pair<std::string, GameMode>;

    std::set<Key> bought;
    // Having an entry and having played are different things: a score of 0 makes the song owned
    // for HasOwnSong but not played for IsSongPlayedYet.
    std::map<Key, int> scores;
    std::string dailyFreeSongId;
    // Empty until a daily song is chosen through UpdateDailyFreeSong or a test sets it; setting
    // only dailyFreeSongId leaves it empty.
    std::optional<std::int64_t> dailyFreeEpoch;
    std::vector<std::string> dailyFreeUpdates;
    int gold = 0;
    int skipit = 0;
    bool paid = false;
    FeatureLevel features = FeatureLevel::None;
    std::set<std::string> skins, avatars;
    std::map<std::string, int> skinVideos, avatarVideos;
    std::string avatarId;
    int saves = 0;
    int totalSongStarted = 0;
    int totalSongStartedUnique = 0;
    int avgNormal = 0, avgHard = 0, avgExtreme = 0;
    std::vector<int> queuedLevels;
    std::vector<std::string> recent;
    // Grows in step with progressScores, so the same index in both lists belongs to the same call.
    std::vector<std::string> progressUpdates;
    std::vector<int> progressScores;
    Engine::Event<int, int> totalStarChanged;

    bool IsSongBought(std::string_view id, GameMode mode) const override {
        return bought.contains({std::string(id), mode});
    }
    bool IsSongPlayedYet(std::string_view id, GameMode mode) const override {
        const auto it = scores.find({std::string(id), mode});
        return it != scores.end() && it->second > 0;
    }
    bool HasOwnSong(std::string_view id) const override {
        // A record in either mode is enough, whether it is a purchase or a score entry.
        for (GameMode mode : {GameMode::Single, GameMode::Duet})
            if (bought.contains({std::string(id), mode}) || scores.contains({std::string(id), mode})) return true;
        return false;
    }
    void BuySong(const std::string& id, GameMode mode) override { bought.insert({id, mode}); }
    void UpdateSongProgress(const std::string& id, const GameStats& run, GameMode mode) override {
        progressUpdates.push_back(id);
        progressScores.push_back(run.ScoreInt());
        // Marks the song as played with a fixed 1 and replaces any earlier score. The run's real
        // score is found in progressScores.
        scores[{id, mode}] = 1;
    }
    bool IsDailyFreeSong(std::string_view id, GameMode mode) const override {
        // The test for an empty id keeps a song without an id from matching when no daily song is
        // set. Duet is never free this way.
        return mode == GameMode::Single && !dailyFreeSongId.empty() && id == dailyFreeSongId;
    }
    std::string DailyFreeSongId() const override { return dailyFreeSongId; }
    std::optional<std::int64_t> DailyFreeSongLastClaimEpoch() const override { return dailyFreeEpoch; }
    void UpdateDailyFreeSong(const std::string& id) override {
        dailyFreeSongId = id;
        dailyFreeUpdates.push_back(id);
        // Without a clock function the choice is stamped 0, so the time is present but not
        // meaningful.
        dailyFreeEpoch = epochNow ? epochNow() : 0;
    }
    void AddGold(int value) override { gold += value; }
    bool TrySpendGold(int value) override {
        // Spends the full amount or nothing: 40 coins against 100 return false and stay 40, while
        // an exact amount leaves 0.
        if (gold < value) return false;
        gold -= value;
        return true;
    }
    void AddSkipit(int value) override { skipit += value; }
    void SetIsPaidUser(bool isPaid) override { paid = isPaid; }
    // Adds to the features already held instead of replacing them.
    void AddFeature(FeatureLevel added) override { features = features | added; }
    bool IsSkinRecordUnlocked(std::string_view id) const override { return skins.contains(std::string(id)); }
    void UnlockSkin(const std::string& id) override { skins.insert(id); }
    // A first call creates the count at 0 and returns 1. Counting does not unlock the skin; the
    // caller has to do that through UnlockSkin.
    int IncrementSkinAdProgress(const std::string& id) override { return ++skinVideos[id]; }
    bool IsAvatarRecordUnlocked(std::string_view id) const override { return avatars.contains(std::string(id)); }
    void UnlockAvatar(const std::string& id) override { avatars.insert(id); }
    int IncrementAvatarAdProgress(const std::string& id) override { return ++avatarVideos[id]; }
    std::string EquippedAvatarId() const override { return avatarId; }
    void Save() override { ++saves; }
    // Saves are not deferred here, so a Save between hold and release is counted at once.
    void HoldSaves() override {}
    void ReleaseSaves() override {}
    int TotalSongStarted() const override { return totalSongStarted; }
    int TotalSongStartedUnique() const override { return totalSongStartedUnique; }
    // Counts pairs of id and mode, so a song recorded in both modes adds two. It is independent of
    // the totalSongStartedUnique field.
    int TotalSongUniqueStarted() const override { return int(scores.size()); }
    int AvgNormalScore() const override { return avgNormal; }
    int AvgHardScore() const override { return avgHard; }
    int AvgExtremeScore() const override { return avgExtreme; }
    std::vector<std::string> RecentlySongIds() const override { return recent; }
    void QueueLevelUpgrade(int level) override { queuedLevels.push_back(level); }
    Engine::Event<int, int>& OnTotalStarChanged() override { return totalStarChanged; }

    /// What UpdateDailyFreeSong stamps as the choice's time.
    std::function<std::int64_t()> epochNow;
};

/// Installs a fresh fake profile for a test's life.
struct InstalledProfile {
    std::shared_ptr<FakePlayerProfile> profile = std::make_shared<FakePlayerProfile>();
    InstalledProfile() { PlayerProfileAccess::Set(profile); }
    // Clearing the registration keeps this test's profile from being seen by the next one.
    ~InstalledProfile() { PlayerProfileAccess::Set(nullptr); }
    FakePlayerProfile* operator->() const { return profile.get(); }
};

}  // namespace Cadenzo::Testing
