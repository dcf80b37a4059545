#pragma once

#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "game/player/player_settings.h"
#include "kit/assets/scriptable_singleton.h"
#include "kit/saves/save_load_data.h"

#include <string>
#include <string_view>

namespace Cadenzo {

/// The player's settings: sound, vibration, drag sensitivities and the one-time flags of the tutorial and the
/// calibration. One per process, kept in the save file "UserDataSetting"; every setter writes the file before it
/// returns (a failed write is logged and the old file kept). Main thread only.
class UserDataSetting final : public GameKit::ScriptableSingleton<UserDataSetting>,
                              public GameKit::SaveLoadRecord<UserDataSetting>,
                              public IPlayerSettings {
public:
    static constexpr std::string_view AssetPath = "UserDataSetting";
    static constexpr std::string_view FILE_NAME = "UserDataSetting";

    std::string FileName() const override { return std::string(FILE_NAME); }
    /// Loads the settings file into this object; a damaged file is set aside and the defaults kept.
    void Initialize() override;
    /// Writes the whole file now; a failure is logged and the old file kept.
    void Save() const;

    bool IsVibrationEnabled() const override { return isVibrationEnabled; }
    bool IsMusicEnabled() const override { return isMusicEnabled; }
    /// Drag sensitivity of the figure in Single mode.
    float TouchNormalSencitive() const { return touchNormalSencitive; }
    /// Drag sensitivity in Duet mode.
    float TouchDuetSencitive() const { return touchDuetSencitive; }
    bool IsShowTouchSensitivityScene() const { return isShowTouchSensitivityScene; }
    bool IsTouchSencitivityNormalSeted() const { return isTouchSencitivityNormalSeted; }
    bool IsTouchSencitivityDuetSeted() const { return isTouchSencitivityDuetSeted; }
    bool IsTutorialCompleted() const { return isTutorialCompleted; }
    bool IsMirateTutorialCompleted() const { return isMirateTutorialCompleted; }
    bool IsTouchSensitivity2Completed() const { return isTouchSensitivity2Completed; }
    bool IsVibrationSeted() const { return isVibrationSeted; }

    void SetActiveMusic(bool isActive) override;
    /// Also notes that the switch has been set once.
    void SetActiveVibration(bool isActive) override;
    /// Also notes that the player chose it, so start-up defaults no longer replace it.
    void SetTouchNormalSencitive(float value);
    void SetTouchDuetSencitive(float value);
    /// The remote defaults, for each sensitivity the player has not chosen; saves in every case.
    void TryToSetDefaultTouchSencitivity(float single, float dual);
    void SetIsShowTouchSensitivityScene(bool value);
    void SetIsTouchSensitivity2Completed(bool value);
    /// Also marks the tutorial migration done.
    void SetTutorialCompleted();
    void SetMirateTutorialCompleted();

    Engine::Event<bool>& OnMusicSettingChanged() override { return _onMusicSettingChanged; }
    Engine::Event<bool>& OnVibrationSettingChanged() { return _onVibrationSettingChanged; }

    static constexpr auto Fields() {
        using S = UserDataSetting;
        return Engine::Fields(Engine::Field("isVibrationEnabled", &S::isVibrationEnabled),
                              Engine::Field("isMusicEnabled", &S::isMusicEnabled),
                              Engine::Field("touchNormalSencitive", &S::touchNormalSencitive),
                              Engine::Field("touchDuetSencitive", &S::touchDuetSencitive),
                              Engine::Field("isShowTouchSensitivityScene", &S::isShowTouchSensitivityScene),
                              Engine::Field("isTouchSencitivityNormalSeted", &S::isTouchSencitivityNormalSeted),
                              Engine::Field("isTouchSencitivityDuetSeted", &S::isTouchSencitivityDuetSeted),
                              Engine::Field("isTutorialCompleted", &S::isTutorialCompleted),
                              Engine::Field("isMirateTutorialCompleted", &S::isMirateTutorialCompleted),
                              Engine::Field("isTouchSensitivity2Completed", &S::isTouchSensitivity2Completed),
                              Engine::Field("isVibrationSeted", &S::isVibrationSeted));
    }

private:
    // Saved, in file order, under their own names.
    bool isVibrationEnabled = true;
    bool isMusicEnabled = true;
    float touchNormalSencitive = 1.15f;
    float touchDuetSencitive = 1.15f;
    bool isShowTouchSensitivityScene = false;
    bool isTouchSencitivityNormalSeted = false;
    bool isTouchSencitivityDuetSeted = false;
    bool isTutorialCompleted = false;
    bool isMirateTutorialCompleted = false;
    bool isTouchSensitivity2Completed = false;
    bool isVibrationSeted = false;

    Engine::Event<bool> _onVibrationSettingChanged;
    Engine::Event<bool> _onMusicSettingChanged;
};

}  // namespace Cadenzo
