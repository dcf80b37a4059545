/*
 * Nearly every method looks up the profile or the settings through UserDataAPI at the moment of
 * the call and forwards to it, so no player data is cached here apart from the text of the last
 * song id. Work meant for the home screen is handed to ProcessingDataInHome instead, and the trial
 * reward also consults the song catalogue and GameData.
 */
#include "game/flow/profile_run.h"

#include "game/catalogue/song_config.h"
#include "game/catalogue/song_data_config_asset.h"
#include "game/player/processing_data_in_home.h"
#include "game/player/song_inventory_data.h"
#include "game/player/user_data_api.h"
#include "game/player/user_data_profile.h"
#include "game/player/user_data_setting.h"
#include "game/progression/game_data.h"

namespace Cadenzo {

namespace {
UserDataProfile& Profile() { return UserDataAPI::Instance().Profile(); }
UserDataSetting& Setting() { return UserDataAPI::Instance().Setting(); }
}  // namespace

float ProfileRun::TouchNormalSencitive() const { return Setting().TouchNormalSencitive(); }
float ProfileRun::TouchDuetSencitive() const { return Setting().TouchDuetSencitive(); }

EquippedLook ProfileRun::Equipped() const {
    const EquippedData& equipped = Profile().GetEquippedData();
    // The skin is optional in the stored data; a missing one is reported as an empty string.
    return {equipped.skinId.value_or(""), equipped.themeId};
}

const std::string& ProfileRun::LastSongIdPlayed() const {
    // The interface returns a reference, so the id is copied into a member that outlives the call.
    // Each call overwrites it: a caller that must keep the earlier id has to copy it first.
    _lastSong = std::string(Profile().LastSongIdPlayed());
    return _lastSong;
}

void ProfileRun::SetLastSongIdPlayed(const std::string& songId) { Profile().SetLastSongIdPlayed(songId); }
void ProfileRun::IncrementTotalSongStarted(const std::string& songId, GameMode mode) {
    Profile().IncrementTotalSongStarted(songId, mode);
}
int ProfileRun::TotalSongStarted() const { return Profile().TotalSongStarted(); }
bool ProfileRun::IsSongPlayedYet(const std::string& songId, GameMode mode) const {
    return Profile().IsSongPlayedYet(songId, mode);
}
void ProfileRun::SetCanUpdateData(bool canUpdate) {
    // The profile holds a callable, not a flag. The lambda captures the value by copy, so the
    // answer stays fixed until this method is called again.
    Profile().CanUpdateData = [canUpdate] { return canUpdate; };
}
void ProfileRun::AddGold(int value) { Profile().AddGold(value); }
bool ProfileRun::IsZigZagHintShowed() const { return Profile().GetTutorialJourney().IsZigZagHintShowed; }
bool ProfileRun::IsSwipeHintShowed() const { return Profile().GetTutorialJourney().IsSwipeHintShowed; }
void ProfileRun::SetHintsShowed(bool zigZag, bool swipe) {
    TutorialJourney& journey = Profile().GetTutorialJourney();
    // Flags are only raised here: passing true and false marks the zigzag hint and leaves the
    // swipe hint as it was. One save follows both.
    if (zigZag) journey.IsZigZagHintShowed = true;
    if (swipe) journey.IsSwipeHintShowed = true;
    Profile().Save();
}
bool ProfileRun::IsTouchSensitivity2Completed() const { return Setting().IsTouchSensitivity2Completed(); }
void ProfileRun::SetIsTouchSensitivity2Completed(bool value) { Setting().SetIsTouchSensitivity2Completed(value); }
bool ProfileRun::IsFirstTimeRating() const { return Profile().GetRatingData().isFirstTimeRating; }
bool ProfileRun::IsRated() const { return Profile().GetRatingData().isRated; }
int ProfileRun::RatingCheckCount() const { return Profile().GetRatingData().ratingCheckCount; }
void ProfileRun::IncrementRatingCheckCount() { Profile().IncrementRatingCheckCount(); }
void ProfileRun::ResetRatingCheckCount() { Profile().ResetRatingCheckCount(); }
bool ProfileRun::IsShowTouchSensitivityScene() const { return Setting().IsShowTouchSensitivityScene(); }
void ProfileRun::SetIsShowTouchSensitivityScene(bool value) { Setting().SetIsShowTouchSensitivityScene(value); }
void ProfileRun::CreateRatingProcess() { ProcessingDataInHome::CreateRatingProcess(); }
void ProfileRun::CreateTouchSencitivityProcess() { ProcessingDataInHome::CreateTouchSencitivityProcess(); }
void ProfileRun::CreateRewardSongTrialProcess(const std::string& songId, GameMode mode, const GameStats& stats) {
    ProcessingDataInHome::CreateRewardSongTrialProcess(songId, mode, stats);
}

bool ProfileRun::TryQueueTrialReward(int score, const IPlayableSong& song) {
    auto* catalogue = SongDataConfigAsset::Instance();
    const SongConfig* config = catalogue ? catalogue->GetSongConfig(song.SongId()) : nullptr;
    // Without a catalogue, or for a song it does not hold, nothing is queued and the caller gets
    // false.
    if (!config) return false;
    const SongConfig* reward = nullptr;
    int trialIndex = 0;
    // The call fills reward and trialIndex. Since reward starts as null, a positive answer that
    // names no song is also treated as no reward.
    if (!GameData::Instance().TryShowTrialReward(score, *config, reward, trialIndex) || !reward) return false;
    ProcessingDataInHome::CreateTrialRewardProcess(reward->songId, trialIndex);
    return true;
}

std::optional<SongStatsData> ProfileRun::GetSongRecord(const std::string& songId, GameMode mode) const {
    const SongInventoryData* song = Profile().GetSongData(songId);
    // An empty result means the player has no entry for the song at all; with an entry, the answer
    // is whatever it gives for the mode.
    if (!song) return std::nullopt;
    return song->GetStatsByMode(mode);
}

WalletGroup ProfileRun::Wallet() const {
    const UserDataProfile& profile = Profile();
    // The level is worked out from the star total on each call, so the two agree without being
    // stored together.
    return {UserLevel(profile.TotalStar()), profile.TotalStar(), profile.Gold(), profile.Skipit()};
}

CountGroup ProfileRun::Counts() const { return {Profile().TotalSongStarted(), Profile().TotalSongUniqueStarted()}; }

SongStatsData ProfileRun::UpdateSongProgress(const std::string& songId, const GameStats& stats, GameMode mode) {
    return Profile().UpdateSongProgress(songId, stats, mode);
}

}  // namespace Cadenzo
