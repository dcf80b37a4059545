/*
 * Declares the adapter that lets code written against the profile interface work on the real
 * profile. It holds one reference and no state of its own, so several adapters over one profile
 * give the same answers.
 */
#pragma once

#include "game/catalogue/player_profile_access.h"

namespace Cadenzo {

// A forward declaration is enough for a reference member and keeps the profile's header out of
// every file that includes this one.
class UserDataProfile;

/// The catalogue's and the rules' view of the player profile. The profile must outlive it (the player-state entry
/// keeps it for the process).
class UserDataProfileAccess final : public IPlayerProfileAccess {
public:
    // Taking a reference means there is no null state to check; explicit prevents a profile from
    // turning into an adapter unnoticed.
    explicit UserDataProfileAccess(UserDataProfile& profile) : _profile(profile) {}

    /// Installs the view of the loaded profile; nothing when the player state is not loaded yet.
    static void InstallFromUserData();

    bool IsSongBought(std::string_view songId, GameMode mode) const override;
    bool IsSongPlayedYet(std::string_view songId, GameMode mode) const override;
    bool HasOwnSong(std::string_view songId) const override;
    void BuySong(const std::string& songId, GameMode mode) override;
    void UpdateSongProgress(const std::string& songId, const GameStats& gameStats, GameMode mode) override;
    bool IsDailyFreeSong(std::string_view songId, GameMode mode) const override;
    std::string DailyFreeSongId() const override;
    std::optional<std::int64_t> DailyFreeSongLastClaimEpoch() const override;
    void UpdateDailyFreeSong(const std::string& songId) override;
    void AddGold(int value) override;
    // False means the profile refused the spending; the size of the shortage is not available
    // here.
    bool TrySpendGold(int value) override;
    void AddSkipit(int value) override;
    void SetIsPaidUser(bool isPaid) override;
    void AddFeature(FeatureLevel added) override;
    bool IsSkinRecordUnlocked(std::string_view skinId) const override;
    void UnlockSkin(const std::string& skinId) override;
    int IncrementSkinAdProgress(const std::string& skinId) override;
    bool IsAvatarRecordUnlocked(std::string_view avatarId) const override;
    void UnlockAvatar(const std::string& avatarId) override;
    int IncrementAvatarAdProgress(const std::string& avatarId) override;
    std::string EquippedAvatarId() const override;
    void Save() override;
    void HoldSaves() override;
    void ReleaseSaves() override;
    int TotalSongStarted() const override;
    int TotalSongStartedUnique() const override;
    int TotalSongUniqueStarted() const override;
    int AvgNormalScore() const override;
    int AvgHardScore() const override;
    int AvgExtremeScore() const override;
    std::vector<std::string> RecentlySongIds() const override;
    void QueueLevelUpgrade(int level) override;
    // Hands out the profile's own event, so subscriptions stay with the profile even if this
    // adapter is replaced.
    Engine::Event<int, int>& OnTotalStarChanged() override;

private:
    // Not owned. Being a reference, it cannot be pointed at another profile; a different profile
    // needs a new adapter.
    UserDataProfile& _profile;
};

}  // namespace Cadenzo
