// Coins, skip-it items, stars, features and the play counters.

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "game/player/user_data_profile.h"

#include <algorithm>

namespace Cadenzo {

// Also takes negative amounts, which is how TrySpendGold pays. It sets no lower limit itself; the
// balance check is in TrySpendGold.
void UserDataProfile::AddGold(int value) {
    _gold += value;
    OnGoldChanged(_gold);
    Save();
}

// All or nothing: with 30 coins and a price of 50 the balance stays at 30 and the shortage is 20.
// With 50 or more the price is taken and the shortage is 0.
bool UserDataProfile::TrySpendGold(int value, int& goldShortage) {
    if (_gold < value) {
        goldShortage = value - _gold;
        return false;
    }
    AddGold(-value);
    goldShortage = 0;
    return true;
}

void UserDataProfile::AddSkipit(int value) {
    // Never drops below zero: 2 items and a change of -5 leave 0.
    _skipit = std::max(0, _skipit + value);
    OnSkipitChanged(_skipit);
    Save();
}

// Listeners get the old and the new total. The total is then copied into the statistics, which are
// part of the cloud document, and the profile is marked dirty.
void UserDataProfile::AddStar(int value) {
    const int old = _totalStar;
    _totalStar = old + value;
    OnTotalStarChanged(old, _totalStar);
    _generalStatisticsData.SetTotalStar(*this, _totalStar);
    SetDirty(true);
    Save();
}

void UserDataProfile::AddFeature(FeatureLevel added) {
    Engine::Log::Info("AddFeature {}", Engine::EnumToString(added));
    // Combined with the present level, so features already held are kept.
    _featureLevel = _featureLevel | added;
    OnFeatureChanged(_featureLevel);
    Save();
}

void UserDataProfile::SetIsPaidUser(bool isPaid) {
    _isPaidUser = isPaid;
    Save();
}

void UserDataProfile::SetLastSongIdPlayed(const std::string& songId) {
    _lastSongIdPlayed = songId;
    Save();
}

void UserDataProfile::IncrementTotalSongStarted(const std::string& songId, GameMode mode) {
    ++_totalSongStarted;
    // The total counts each start; the unique counter rises only while the song has not been
    // played in this mode.
    if (!IsSongPlayedYet(songId, mode)) ++_totalSongStartedUnique;
    Save();
}

}  // namespace Cadenzo
