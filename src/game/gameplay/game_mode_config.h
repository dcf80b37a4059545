#pragma once

#include "engine/core/fields.h"
#include "game/gameplay/game_mode.h"
#include "game/gameplay/map_setting.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Cadenzo {

/// The lane layout and touch thresholds of the modes; every song start overwrites what it applies.
class GameModeConfig final {
public:
    GameMode gameMode = GameMode::Single;
    TouchConfig touchConfig;
    MapSetting singleMapSetting;
    MapSetting leftMapSetting;
    MapSetting rightMapSetting;
    /// How far the duet halves move apart per unit of extra frame ratio.
    float _duetFrameDistanceBase = 0.164f;

    /// The shipped "GameModeConfig" resource; the defaults above when it is missing or unreadable.
    static std::shared_ptr<GameModeConfig> Load(std::string_view resourcePath = "GameModeConfig");

    /// Drag factors from the player's settings, the swipe threshold from remote values, the lane scale on all
    /// three groups, the duet spreading, and the mode.
    void ApplySetting(GameMode mode, float scaleFactor, float frameDisRatio);
    void ApplyDuetFrameDistance(float frameDisRatio);
    /// Left group's lanes, then the right group's.
    std::vector<float> GetDuetLane() const;
    /// Copies the two drag factors from the player's settings.
    void ApplyTouchConfig();

    static constexpr auto Fields() {
        using T = GameModeConfig;
        return Engine::Fields(Engine::Field("gameMode", &T::gameMode), Engine::Field("touchConfig", &T::touchConfig),
                              Engine::Field("singleMapSetting", &T::singleMapSetting),
                              Engine::Field("leftMapSetting", &T::leftMapSetting),
                              Engine::Field("rightMapSetting", &T::rightMapSetting),
                              Engine::Field("_duetFrameDistanceBase", &T::_duetFrameDistanceBase));
    }
};

/// Where the drag factors come from: the player's touch settings. Until the player data plugs in, the
/// factors stay as loaded.
class ITouchSensitivitySource {
public:
    virtual ~ITouchSensitivitySource() = default;
    virtual float TouchNormalSencitive() const = 0;
    virtual float TouchDuetSencitive() const = 0;

    static ITouchSensitivitySource* Current() { return _current; }
    static void SetCurrent(ITouchSensitivitySource* source) { _current = source; }

private:
    static inline ITouchSensitivitySource* _current = nullptr;
};

}  // namespace Cadenzo
