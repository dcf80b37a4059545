#pragma once

#include "game/navigation/guiding_target_id.h"
#include "game/progression/level_reward_data.h"
#include "kit/views/ui_view.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Button;
}

namespace GameKit::FTUE {
class FTUEGuidingPerform;
}

namespace Cadenzo {

/// The level-up popup ("UILevelFeatureReward"): presents a claimed level row as a chain of guiding steps, the new
/// level, each item reward that has a step and the unlocked feature, and hides itself at the end. It grants nothing.
/// Data: element 0 the claimed `LevelRewardData`; element 2 an optional `std::function<void(const std::string&)>`
/// told each step's target id before the step runs.
class UILevelFeatureReward final : public Toolkit::UIView::UIView {
public:
    static constexpr const char* FEATURE_TARGET_ID = GuidingTargetId::FeatureLevel;

    std::vector<Engine::Handle<GameKit::FTUE::FTUEGuidingPerform>> _ftueGuidingPerforms;
    Engine::Handle<Engine::Button> _button;
    LevelRewardData featureLevelConfig;
    std::function<void(const std::string&)> OnGuidingPerforming;

    Engine::Task<> AfterShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken token) override;
    Engine::Task<> AfterHide(Engine::CancellationToken token) override;

    /// The first step of class T, or nullptr.
    template <class T>
    GameKit::FTUE::FTUEGuidingPerform* GetGuidingPerform() const {
        for (auto& step : _ftueGuidingPerforms)
            if (step && dynamic_cast<T*>(step.Get())) return step.Get();
        return nullptr;
    }
    GameKit::FTUE::FTUEGuidingPerform* GetRewardGuidingPerform(GameItemType type) const;

private:
    Engine::Task<> Perform();
    Engine::Task<> PerformGuiding(Engine::Handle<GameKit::FTUE::FTUEGuidingPerform> step, LevelRewardData config);
};

Toolkit::UIView::UIView* BuildUILevelFeatureReward(Engine::GameObject& root);

}  // namespace Cadenzo
