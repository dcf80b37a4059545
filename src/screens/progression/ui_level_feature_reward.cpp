/*
 * Plays a level-up as a chain of steps that run one after another. AfterShow silences the
 * background music, checks and stores the data, then starts the chain without waiting for it. For
 * each step that accepts its data, the one shared button is rewired to complete that step, the
 * listener is told the target id, and the chain waits for the step to end. AfterHide brings the
 * music back.
 */
#include "screens/progression/ui_level_feature_reward.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "game/navigation/game_ui_manager.h"
#include "game/navigation/ui_view_name.h"
#include "game/sound/game_sound.h"
#include "game/sound/sound_fx_general.h"
#include "screens/progression/level_guiding_steps.h"

namespace Cadenzo {

// Gives nullptr both for a type without a step and for a step missing from the list; Perform skips
// the reward in either case.
GameKit::FTUE::FTUEGuidingPerform* UILevelFeatureReward::GetRewardGuidingPerform(GameItemType type) const {
    switch (type) {
        case GameItemType::COIN:
            return GetGuidingPerform<RewardLevelFTUE>();
        case GameItemType::SKIN:
            return GetGuidingPerform<RewardSkinFTUE>();
        case GameItemType::SKIPIT:
            return GetGuidingPerform<RewardSkipitFTUE>();
        default:
            return nullptr;
    }
}

Engine::Task<> UILevelFeatureReward::AfterShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken) {
    if (SoundFXGeneral* sfx = GameSound::GeneralSFX()) sfx->PlayLevelUp();
    GameSound::MuteBGM(true);
    // Drops listeners left from an earlier show, so a tap does nothing until a step takes the
    // button.
    if (_button) _button->onClick.Clear();
    if (args.empty()) {
        Engine::Log::Error("UILevelFeatureReward: args is null");
        Hide();
        return Engine::Task<>::Completed();
    }
    const auto* row = args.TryGet<LevelRewardData>(0);
    if (!row) {
        Engine::Log::Error("UILevelFeatureReward: level reward config is null");
        Hide();
        return Engine::Task<>::Completed();
    }
    featureLevelConfig = *row;
    // The popup serves every level-up: data without a callback runs the chain without the last show's one.
    const auto* callback = args.size() >= 3 ? args.TryGet<std::function<void(const std::string&)>>(2) : nullptr;
    OnGuidingPerforming = callback ? *callback : nullptr;
    Perform().Forget();
    return Engine::Task<>::Completed();
}

Engine::Task<> UILevelFeatureReward::Perform() {
    using Step = Engine::Handle<GameKit::FTUE::FTUEGuidingPerform>;
    co_await PerformGuiding(Step(GetGuidingPerform<UpgradeLevelFTUE>()), featureLevelConfig);
    // The loop is suspended while a step plays, so it walks its own copy and not the member, which
    // another show may assign.
    const std::vector<RewardData> rewards = featureLevelConfig.ItemRewards;
    for (const RewardData& reward : rewards) {
        GameKit::FTUE::FTUEGuidingPerform* step = GetRewardGuidingPerform(reward.ItemType);
        if (!step) continue;
        LevelRewardData one;
        one.LevelId = featureLevelConfig.LevelId;
        // A step receives one reward at a time: a row with coins and a skin leads to two calls,
        // both with the same level id.
        one.ItemRewards = {reward};
        co_await PerformGuiding(Step(step), std::move(one));
    }
    co_await PerformGuiding(Step(GetGuidingPerform<FeatureLevelFTUE>()), featureLevelConfig);
    if (_button) _button->onClick.Clear();
    Hide();
}

Engine::Task<> UILevelFeatureReward::PerformGuiding(Engine::Handle<GameKit::FTUE::FTUEGuidingPerform> step,
                                                    LevelRewardData config) {
    // Perform takes no argument, so this check is the only point here where the step is handed its
    // data. A refused step leaves the button and the listener untouched.
    if (!step || !step->CanPerformByConfig(std::any(config))) co_return;
    if (_button) {
        // Without the clear, a tap would also complete the steps that had the button before.
        _button->onClick.Clear();
        _button->onClick.Add([step] {
            if (step) step->DoCompletePerform();
        });
    }
    if (OnGuidingPerforming) OnGuidingPerforming(step->TargetId());
    co_await step->Perform();
}

Engine::Task<> UILevelFeatureReward::AfterHide(Engine::CancellationToken) {
    co_await Engine::Delay(0.1);
    GameUIManager* router = GameUIManager::Instance();
    // If the popup is open again after the short wait, the music stays muted for that new show.
    if (!router || !router->IsShowingView(std::string(UIViewName::UILevelFeatureReward))) GameSound::MuteBGM(false);
}

}  // namespace Cadenzo
