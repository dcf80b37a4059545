#pragma once

#include "engine/core/event.h"
#include "game/gameplay/game_mode.h"
#include "game/player/feature_level.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Cadenzo {

class GameStats;

/// What the catalogue and the progression rules read and change in the player's saved state. The player profile
/// implements it (app plugs it in); the rules never reach the profile any other way. Every change saves the
/// profile as the profile's own operation does.
class IPlayerProfileAccess {
public:
    virtual ~IPlayerProfileAccess() = default;

    // Songs.
    virtual bool IsSongBought(std::string_view songId, GameMode mode) const = 0;
    /// A best score above 0 in that mode.
    virtual bool IsSongPlayedYet(std::string_view songId, GameMode mode) const = 0;
    /// Any record of the song, bought or played, in either mode.
    virtual bool HasOwnSong(std::string_view songId) const = 0;
    virtual void BuySong(const std::string& songId, GameMode mode) = 0;
    /// Records a finished run as the song's progress in that mode.
    virtual void UpdateSongProgress(const std::string& songId, const GameStats& gameStats, GameMode mode) = 0;

    // The daily free song.
    /// Today's daily free song in Single mode.
    virtual bool IsDailyFreeSong(std::string_view songId, GameMode mode) const = 0;
    /// The stored daily free song id; empty when there is none.
    virtual std::string DailyFreeSongId() const = 0;
    /// When the stored daily free song was chosen (seconds since 1970 UTC); nothing when there is no record.
    virtual std::optional<std::int64_t> DailyFreeSongLastClaimEpoch() const = 0;
    virtual void UpdateDailyFreeSong(const std::string& songId) = 0;

    // Wallet and features.
    virtual void AddGold(int value) = 0;
    /// False, and nothing spent, when the balance is short.
    virtual bool TrySpendGold(int value) = 0;
    virtual void AddSkipit(int value) = 0;
    virtual void SetIsPaidUser(bool isPaid) = 0;
    virtual void AddFeature(FeatureLevel added) = 0;

    // Skins and avatars: the profile's own records only (not the table's free and default items).
    virtual bool IsSkinRecordUnlocked(std::string_view skinId) const = 0;
    virtual void UnlockSkin(const std::string& skinId) = 0;
    /// One more video watched toward the skin; the new count.
    virtual int IncrementSkinAdProgress(const std::string& skinId) = 0;
    virtual bool IsAvatarRecordUnlocked(std::string_view avatarId) const = 0;
    virtual void UnlockAvatar(const std::string& avatarId) = 0;
    virtual int IncrementAvatarAdProgress(const std::string& avatarId) = 0;
    virtual std::string EquippedAvatarId() const = 0;
    virtual void Save() = 0;
    /// Saves wait from here to the matching ReleaseSaves, which writes once if any waited: changes that belong
    /// together reach the disk in one write. Hold through SaveHold.
    virtual void HoldSaves() = 0;
    virtual void ReleaseSaves() = 0;

    // Counters and statistics.
    virtual int TotalSongStarted() const = 0;
    /// Starts in a mode in which the song had no score yet (the counter).
    virtual int TotalSongStartedUnique() const = 0;
    /// Songs that have a record (the records), not the counter above.
    virtual int TotalSongUniqueStarted() const = 0;
    virtual int AvgNormalScore() const = 0;
    virtual int AvgHardScore() const = 0;
    virtual int AvgExtremeScore() const = 0;
    /// Recently played song ids, newest last.
    virtual std::vector<std::string> RecentlySongIds() const = 0;

    // Home actions.
    virtual void QueueLevelUpgrade(int level) = 0;
    /// Raised with the old and the new total when stars are added.
    virtual Engine::Event<int, int>& OnTotalStarChanged() = 0;
};

/// The profile the rules use; none until the player-state start-up service has run.
class PlayerProfileAccess final {
public:
    static IPlayerProfileAccess* Get() { return _current.get(); }
    static void Set(std::shared_ptr<IPlayerProfileAccess> profile) { _current = std::move(profile); }

private:
    static inline std::shared_ptr<IPlayerProfileAccess> _current;
};

}  // namespace Cadenzo
