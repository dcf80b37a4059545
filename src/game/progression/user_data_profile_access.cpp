/*
 * Connects the profile interface used by the catalogue and the rules to the player's real profile.
 * Calls go straight through to the profile, or to its daily-song or general-statistics data, and
 * nothing is cached here, so each read sees the current state. Level upgrades are the exception:
 * they go to the home-screen process queue.
 */
#include "game/progression/user_data_profile_access.h"

#include "game/player/processing_data_in_home.h"
#include "game/player/user_data_api.h"
#include "game/player/user_data_profile.h"

namespace Cadenzo {

void UserDataProfileAccess::InstallFromUserData() {
    // Each successful call installs a fresh adapter around the same kind of reference. With no
    // player state this call leaves the installed access as it was, so it has to be called again
    // after loading.
    if (UserDataAPI* api = UserDataAPI::Static())
        PlayerProfileAccess::Set(std::make_shared<UserDataProfileAccess>(api->Profile()));
}

bool UserDataProfileAccess::IsSongBought(std::string_view songId, GameMode mode) const {
    return _profile.IsSongBought(songId, mode);
}
bool UserDataProfileAccess::IsSongPlayedYet(std::string_view songId, GameMode mode) const {
    return _profile.IsSongPlayedYet(songId, mode);
}
bool UserDataProfileAccess::HasOwnSong(std::string_view songId) const { return _profile.HasOwnSong(songId); }
void UserDataProfileAccess::BuySong(const std::string& songId, GameMode mode) { _profile.BuySong(songId, mode); }
void UserDataProfileAccess::UpdateSongProgress(const std::string& songId, const GameStats& gameStats, GameMode mode) {
    _profile.UpdateSongProgress(songId, gameStats, mode);
}
bool UserDataProfileAccess::IsDailyFreeSong(std::string_view songId, GameMode mode) const {
    return _profile.IsDailyFreeSong(songId, mode);
}
std::string UserDataProfileAccess::DailyFreeSongId() const {
    // A missing id becomes the empty string, so callers test for empty rather than for an absent
    // value.
    return _profile.GetDailyFreeSongData().songId.value_or(std::string());
}
std::optional<std::int64_t> UserDataProfileAccess::DailyFreeSongLastClaimEpoch() const {
    // No default is filled in for the claim time; the caller has to handle an empty optional.
    return _profile.GetDailyFreeSongData().lastClaimEpoch;
}
void UserDataProfileAccess::UpdateDailyFreeSong(const std::string& songId) { _profile.UpdateDailyFreeSong(songId); }
void UserDataProfileAccess::AddGold(int value) { _profile.AddGold(value); }
bool UserDataProfileAccess::TrySpendGold(int value) {
    // The profile also reports how much gold is missing, but this interface has no place for it:
    // the amount is dropped and the caller learns only whether the spending succeeded.
    int shortage = 0;
    return _profile.TrySpendGold(value, shortage);
}
void UserDataProfileAccess::AddSkipit(int value) { _profile.AddSkipit(value); }
void UserDataProfileAccess::SetIsPaidUser(bool isPaid) { _profile.SetIsPaidUser(isPaid); }
void UserDataProfileAccess::AddFeature(FeatureLevel added) { _profile.AddFeature(added); }
bool UserDataProfileAccess::IsSkinRecordUnlocked(std::string_view skinId) const {
    // Only the profile's own unlock record is asked; no price or catalogue rule is applied at this
    // level.
    return _profile.IsSkinUnlocked(skinId);
}
void UserDataProfileAccess::UnlockSkin(const std::string& skinId) { _profile.UnlockSkin(skinId); }
int UserDataProfileAccess::IncrementSkinAdProgress(const std::string& skinId) {
    return _profile.IncrementSkinAdProgress(skinId);
}
bool UserDataProfileAccess::IsAvatarRecordUnlocked(std::string_view avatarId) const {
    return _profile.IsAvatarUnlocked(avatarId);
}
void UserDataProfileAccess::UnlockAvatar(const std::string& avatarId) { _profile.UnlockAvatar(avatarId); }
int UserDataProfileAccess::IncrementAvatarAdProgress(const std::string& avatarId) {
    return _profile.IncrementAvatarAdProgress(avatarId);
}
std::string UserDataProfileAccess::EquippedAvatarId() const { return _profile.GetGeneralStatisticsData().AvatarId(); }
void UserDataProfileAccess::Save() { _profile.Save(); }
// Holding and releasing are passed on one for one. No count is kept here, so pairing the calls is
// up to the caller.
void UserDataProfileAccess::HoldSaves() { _profile.HoldSaves(); }
void UserDataProfileAccess::ReleaseSaves() { _profile.ReleaseSaves(); }
int UserDataProfileAccess::TotalSongStarted() const { return _profile.TotalSongStarted(); }
// This counter and the next have nearly the same name but are separate profile calls; keep each
// bound to its namesake.
int UserDataProfileAccess::TotalSongStartedUnique() const { return _profile.TotalSongStartedUnique(); }
int UserDataProfileAccess::TotalSongUniqueStarted() const { return _profile.TotalSongUniqueStarted(); }
int UserDataProfileAccess::AvgNormalScore() const { return _profile.GetGeneralStatisticsData().AvgNormalScore(); }
int UserDataProfileAccess::AvgHardScore() const { return _profile.GetGeneralStatisticsData().AvgHardScore(); }
int UserDataProfileAccess::AvgExtremeScore() const { return _profile.GetGeneralStatisticsData().AvgExtremeScore(); }
std::vector<std::string> UserDataProfileAccess::RecentlySongIds() const {
    return _profile.GetGeneralStatisticsData().RecentlySongIds();
}
// Static call: it does not touch the wrapped profile.
void UserDataProfileAccess::QueueLevelUpgrade(int level) { ProcessingDataInHome::CreateLevelUpgradeProcess(level); }
Engine::Event<int, int>& UserDataProfileAccess::OnTotalStarChanged() { return _profile.OnTotalStarChanged; }

}  // namespace Cadenzo
