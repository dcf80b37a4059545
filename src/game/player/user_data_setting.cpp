/*
 * Changes the player's settings in memory and writes the whole file after each change. Loading
 * starts from the values the object holds at that moment, which serve as the fallback for a
 * damaged file. Music and vibration changes also raise an event, before the file is written.
 * Sensitivities carry a flag that tells a player's choice from a default, and the default setter
 * obeys it.
 */
#include "game/player/user_data_setting.h"

#include "engine/core/log.h"

namespace Cadenzo {

void UserDataSetting::Initialize() {
    // Taken before the load, since a load that fails midway may already have changed some members.
    // The fallback reads this snapshot back over them.
    const Engine::Json defaults = WriteSaveJson();
    GameKit::SaveLoadDataExtensions::LoadOrSetAside(
        *this, [&] { (void)GameKit::SaveJson::Read(defaults, *this, Engine::JsonReadPolicy::Fresh()); });
}

void UserDataSetting::Save() const {
    try {
        GameKit::SaveLoadDataExtensions::Save(*this);
    } catch (const GameKit::SaveFileError& error) {
        Engine::Log::Error("UserDataSetting: not saved, the previous file is kept: {}", error.what());
    }
}

void UserDataSetting::SetActiveMusic(bool isActive) {
    isMusicEnabled = isActive;
    _onMusicSettingChanged(isActive);
    Save();
}

void UserDataSetting::SetActiveVibration(bool isActive) {
    isVibrationEnabled = isActive;
    // Raised for switching off as well as on: it records that a choice was made, not which one.
    isVibrationSeted = true;
    _onVibrationSettingChanged(isActive);
    Save();
}

void UserDataSetting::SetTouchNormalSencitive(float value) {
    touchNormalSencitive = value;
    // From now on TryToSetDefaultTouchSencitivity leaves this value alone; the Duet value has its
    // own flag.
    isTouchSencitivityNormalSeted = true;
    Save();
}

void UserDataSetting::SetTouchDuetSencitive(float value) {
    touchDuetSencitive = value;
    isTouchSencitivityDuetSeted = true;
    Save();
}

// With Single chosen as 2.0 and Duet not chosen, defaults of 1.5 and 1.2 leave 2.0 and set 1.2.
// The flags stay down, so a later call can replace the default again.
void UserDataSetting::TryToSetDefaultTouchSencitivity(float single, float dual) {
    if (!isTouchSencitivityNormalSeted) {
        touchNormalSencitive = single;
        Engine::Log::Info("Set default touchNormalSencitive to {}", single);
    }
    if (!isTouchSencitivityDuetSeted) {
        touchDuetSencitive = dual;
        Engine::Log::Info("Set default touchDuetSencitive to {}", dual);
    }
    Save();
}

void UserDataSetting::SetIsShowTouchSensitivityScene(bool value) {
    isShowTouchSensitivityScene = value;
    Save();
}

void UserDataSetting::SetIsTouchSensitivity2Completed(bool value) {
    isTouchSensitivity2Completed = value;
    Save();
}

void UserDataSetting::SetTutorialCompleted() {
    isTutorialCompleted = true;
    // Raised too, because the start-up migration runs while this flag is down and would otherwise
    // look at this player again.
    isMirateTutorialCompleted = true;
    Save();
}

// Ends the migration without touching isTutorialCompleted, so a new player still counts as not
// having finished the tutorial.
void UserDataSetting::SetMirateTutorialCompleted() {
    isMirateTutorialCompleted = true;
    Save();
}

}  // namespace Cadenzo
