/*
 * Builds the mode config from its JSON resource and rewrites its per-run values in place whenever
 * a mode is applied. Applying replaces the scale and offsets rather than adding to them, so one
 * config serves run after run. The anchors read from the groups follow from that state, so lanes
 * are asked for after it is applied.
 */
#include "game/gameplay/game_mode_config.h"

#include "engine/core/json.h"
#include "engine/core/json_mapping.h"
#include "engine/core/log.h"
#include "engine/platform/resources.h"
#include "game/config/firebase_config.h"

#include <cmath>

namespace Cadenzo {

std::shared_ptr<GameModeConfig> GameModeConfig::Load(std::string_view resourcePath) {
    // Created before reading, so a failed load is logged and the caller still gets an object, not
    // null.
    auto config = std::make_shared<GameModeConfig>();
    if (auto text = Engine::Resources::LoadText(resourcePath)) {
        try {
            Engine::FromJson(Engine::Json::Parse(*text), *config, Engine::JsonReadPolicy::Fresh());
        } catch (const std::exception& error) {
            Engine::Log::Error("GameModeConfig: {}", error.what());
        }
    }
    return config;
}

void GameModeConfig::ApplyTouchConfig() {
    if (auto* source = ITouchSensitivitySource::Current()) {
        touchConfig.dragSencitiveNormal = source->TouchNormalSencitive();
        touchConfig.dragSencitiveDuet = source->TouchDuetSencitive();
    }
}

void GameModeConfig::ApplySetting(GameMode mode, float scaleFactor, float frameDisRatio) {
    ApplyTouchConfig();
    if (auto* remote = FirebaseConfig::Instance())
        touchConfig.swipeSencitive = remote->Data().GameConfig.SwipeSencitive;
    for (MapSetting* setting : {&singleMapSetting, &leftMapSetting, &rightMapSetting}) {
        setting->SetScaleFactor(scaleFactor);
        // SetOffset replaces, so this reset clears the spread of an earlier duet and must precede
        // ApplyDuetFrameDistance.
        setting->SetOffset(0);
    }
    if (mode == GameMode::Duet) ApplyDuetFrameDistance(frameDisRatio);
    gameMode = mode;
}

void GameModeConfig::ApplyDuetFrameDistance(float frameDisRatio) {
    const float sign = _duetFrameDistanceBase < 0 ? -1.f : 1.f;
    // With base 0.164 and ratio 1.5 the shift is 0.082: left moves by -0.041, right by 0.041.
    // Ratio 1 gives no shift; a negative base swaps the directions.
    const float shift = (frameDisRatio - 1) * std::fabs(_duetFrameDistanceBase);
    leftMapSetting.SetOffset(-shift / 2 * sign);
    rightMapSetting.SetOffset(shift / 2 * sign);
}

std::vector<float> GameModeConfig::GetDuetLane() const {
    std::vector<float> lanes = leftMapSetting.GetLanes();
    const std::vector<float> right = rightMapSetting.GetLanes();
    lanes.insert(lanes.end(), right.begin(), right.end());
    return lanes;
}

}  // namespace Cadenzo
