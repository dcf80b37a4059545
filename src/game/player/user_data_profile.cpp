/*
 * Handles the profile's load, copy, save and cloud mark. _songDict points into _songDatas, so load
 * and assignment both rebuild it after replacing the list.
 */
#include "game/player/user_data_profile.h"

#include "engine/core/log.h"
#include "kit/saves/cache_utils.h"

#include <tuple>

namespace Cadenzo {

void UserDataProfile::Initialize() {
    // What the profile held before the file was read (the asset's values): a damaged file starts from these again.
    const Engine::Json defaults = WriteSaveJson();
    GameKit::SaveLoadDataExtensions::LoadOrSetAside(
        *this, [&] { (void)GameKit::SaveJson::Read(defaults, *this, Engine::JsonReadPolicy::Fresh()); });
    // Counted after the load, which would otherwise overwrite it; a saved count of 1 becomes 2
    // here, and IsNewUser turns false.
    ++_sessionPlayCount;
    RebuildSongDictionary();
    CheckDailyRewardResetNextDay().Forget();
    Engine::Log::Info("UserDataProfile: Initialize : {}", _generalStatisticsData.IsCollectedData() ? "True" : "False");
    Engine::Log::Info("UserDataProfile: Initialize : {}", _generalStatisticsData.UserName());
}

UserDataProfile& UserDataProfile::operator=(const UserDataProfile& other) {
    if (this == &other) return *this;
    std::apply([&](const auto&... field) { ((this->*(field.member) = other.*(field.member)), ...); }, Fields());
    RebuildSongDictionary();
    return *this;
}

void UserDataProfile::RebuildSongDictionary() {
    _songDict.clear();
    // The first record of an id wins; later duplicates stay in the list.
    for (auto& song : _songDatas) _songDict.try_emplace(song.songId, &song);
}

void UserDataProfile::Save() const {
    if (_saveHolds > 0) {
        _saveWaiting = true;
        return;
    }
    // Cleared before the write, so a failed save is not tried again by a later ReleaseSaves alone.
    _saveWaiting = false;
    try {
        GameKit::SaveLoadDataExtensions::Save(*this);
    } catch (const GameKit::SaveFileError& error) {
        Engine::Log::Error("UserDataProfile: not saved, the previous file is kept: {}", error.what());
    }
}

void UserDataProfile::ReleaseSaves() {
    // With two holds open, the first release only lowers the count from 2 to 1; a release without
    // a hold does nothing.
    if (_saveHolds > 0 && --_saveHolds == 0 && _saveWaiting) Save();
}

void UserDataProfile::SetDirty(bool isDirty) {
    if (_isDirty == isDirty) return;
    _isDirty = isDirty;
    if (isDirty) ++_clientVersion;
}

}  // namespace Cadenzo
