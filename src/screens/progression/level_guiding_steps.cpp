/*
 * Runs the steps of the level-up popup: each one checks whether a reward row has something for it,
 * fills in its text or picture, and slides its parts across the screen. CanPerformByConfig does
 * the check and the painting together, and false means the step has nothing to present. Parts must
 * be parked off the right edge before Guiding, because the entrance starts from wherever they
 * stand. The coin, skip-it and skin steps park them at the end of a successful check, the level
 * and feature steps in OnEnable.
 */
#include "screens/progression/level_guiding_steps.h"

#include "engine/core/log.h"
#include "engine/core/text_format.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/catalogue/player_skin_config.h"
#include "game/catalogue/skin_data.h"
#include "game/progression/game_data.h"
#include "game/progression/level_reward_data.h"
#include "game/style/sprites.h"
#include "kit/skeleton_viewer/spine_graphic_viewer.h"
#include "screens/collection/skin_preview.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

namespace Cadenzo {

namespace {
// Returns a pointer into the row's own list, valid only while the row lives unchanged. With
// several rewards of one type the first wins: coins of 100 and then 50 show as 100.
const RewardData* FirstReward(const LevelRewardData& row, GameItemType type) {
    auto it = std::find_if(row.ItemRewards.begin(), row.ItemRewards.end(),
                           [type](const RewardData& r) { return r.ItemType == type; });
    return it == row.ItemRewards.end() ? nullptr : &*it;
}

void SetText(const Engine::Handle<Engine::Label>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}
}  // namespace

const LevelRewardData* SlideGuidingStep::RowOf(const std::any& config) {
    // The pointer form of any_cast gives nullptr for an empty config or another type, where the
    // reference form would throw. The result points into `config` itself.
    return std::any_cast<LevelRewardData>(&config);
}

float SlideGuidingStep::OffScreenX(const Engine::GameObject& part) {
    const Engine::Canvas* canvas = part.GetComponentInParent<Engine::Canvas>();
    const Engine::RectData* rect = part.GetTransform().Rect();
    const float halfWidth = canvas ? canvas->Size().x / 2 : 540;
    const float partWidth = rect ? std::max(rect->sizeDelta.x, rect->rect.z) : 0;
    // Half the canvas plus half the part clears the edge for a centred part. A canvas 1080 wide
    // and a part 300 wide give 690, so the minimum of 1200 holds; 2800 and 400 give 1600.
    return std::max(kOffRightX, halfWidth + partWidth / 2);
}

void SlideGuidingStep::PutPartsOffRight() {
    // Tweens still running would go on moving the parts after they are parked, so they are killed
    // first.
    for (Engine::TweenPtr& tween : _tweens)
        if (tween) tween->Kill();
    _tweens.clear();
    for (Part& part : _parts)
        if (part.object) part.object->GetTransform().EnsureRect().anchoredPosition.x = OffScreenX(*part.object);
}

Engine::Task<> SlideGuidingStep::Guiding() { return Slide(true); }
Engine::Task<> SlideGuidingStep::AfterGuiding() { return Slide(false); }

// Part k starts 0.2 s after the one before it and moves for 0.5 s: two parts finish at 0.7 s,
// three at 0.9 s. An empty handle is skipped but keeps its index, so the later parts keep their
// delays. The exit goes to the mirrored position on the left.
Engine::Task<> SlideGuidingStep::Slide(bool entrance) {
    _tweens.clear();
    for (std::size_t k = 0; k < _parts.size(); ++k) {
        Part& part = _parts[k];
        if (!part.object) continue;
        const float y = part.object->GetTransform().EnsureRect().anchoredPosition.y;
        auto tween = Engine::Tweens::MoveAnchored(
            *part.object, {entrance ? part.inPlaceX : -OffScreenX(*part.object), y}, kSlideSeconds);
        // OutBack overshoots the place slightly and settles; InBack draws back a little before
        // leaving.
        tween->SetEase(entrance ? Engine::Ease::OutBack : Engine::Ease::InBack).SetDelay(kStaggerSeconds * float(k));
        _tweens.push_back(tween);
    }
    // A lone part is awaited through its own tween, so its step can pass 0 for both times. With
    // several parts the constructor's times decide how long to wait, and they need adjusting when
    // parts are added.
    if (_parts.size() == 1) {
        if (!_tweens.empty()) co_await _tweens.front()->Completion();
    } else {
        co_await Engine::Delay(entrance ? _entranceSeconds : _exitSeconds);
    }
}

bool UpgradeLevelFTUE::CanPerformByConfig(const std::any& config) {
    const LevelRewardData* row = RowOf(config);
    if (!row) return false;
    SetText(_levelText, fmt::format(LEVEL_UPGRADE_TEXT, row->LevelId));
    return true;
}

Engine::Task<> UpgradeLevelFTUE::Guiding() {
    co_await Engine::Delay(0.1);
    // The base class is named explicitly; a plain Guiding() would call this override again without
    // end.
    co_await SlideGuidingStep::Guiding();
}

bool RewardLevelFTUE::CanPerformByConfig(const std::any& config) {
    const LevelRewardData* row = RowOf(config);
    const RewardData* coins = row ? FirstReward(*row, GameItemType::COIN) : nullptr;
    if (!coins) return false;
    SetText(_textCoinReward, Engine::FormatGrouped(std::int64_t(coins->Amount)));
    PutPartsOffRight();
    return true;
}

bool RewardSkipitFTUE::CanPerformByConfig(const std::any& config) {
    const LevelRewardData* row = RowOf(config);
    const RewardData* items = row ? FirstReward(*row, GameItemType::SKIPIT) : nullptr;
    if (!items) return false;
    SetText(_textSkipitReward, Engine::FormatGrouped(std::int64_t(items->Amount)));
    PutPartsOffRight();
    return true;
}

bool RewardSkinFTUE::CanPerformByConfig(const std::any& config) {
    const LevelRewardData* row = RowOf(config);
    const RewardData* skin = row ? FirstReward(*row, GameItemType::SKIN) : nullptr;
    // A skin the player was already granted is not presented again.
    if (!skin || skin->RewardId.empty() || skin->GrantedBefore) return false;
    const PlayerSkinConfig* config_ = SkinData::Instance().GetSkin(skin->RewardId);
    if (!config_) {
        Engine::Log::Error("Skin config not found: " + skin->RewardId);
        return false;
    }
    const auto showFigure = [this](bool figure) {
        if (_skinSpineGraphic) _skinSpineGraphic->GetGameObject().SetActive(figure);
        if (_skinImage) _skinImage->GetGameObject().SetActive(!figure);
    };
    if (config_->isSpine) {
        if (_skinSpineGraphic) showFigure(true);
        if (!ShowSkinFigure(_skinSpineGraphic, *config_, _idleLoopRunning)) {
            Engine::Log::Error("Skin asset not found: " + config_->skinAsset);
            return false;
        }
    } else {
        // The sprite is looked up before anything is switched, so a missing picture leaves the
        // figure and the image as they were.
        const Style::UiSprite* sprite = SkinPreview(*config_);
        if (!sprite) {
            Engine::Log::Error("Skin asset not found: " + config_->skinAsset);
            return false;
        }
        showFigure(false);
        if (_skinImage) Style::Apply(*_skinImage, *sprite);
    }
    PutPartsOffRight();
    return true;
}

std::string FeatureLevelFTUE::SpacedName(std::string_view name) {
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // The character functions are undefined for negative values, which a plain char can hold,
        // hence the unsigned copies.
        const unsigned char c = static_cast<unsigned char>(name[i]);
        const unsigned char before = i ? static_cast<unsigned char>(name[i - 1]) : 0;
        // Each capital is judged by the character before it, so a run of capitals is split too:
        // "ABTest" becomes "A B Test". The first letter never gets a space, and an existing space
        // is not doubled.
        if (i && std::isupper(c) && (std::isalnum(before) || before == '_')) out += ' ';
        out += name[i];
    }
    return out;
}

bool FeatureLevelFTUE::CanPerformByConfig(const std::any& config) {
    const LevelRewardData* row = RowOf(config);
    // The row is tested first because the flag test reads through it. Other features in the same
    // row do not matter here.
    if (!row || !HasFlag(row->FeatureReward, FeatureLevel::DualMode) || GameData::Instance().IsDuetDefault())
        return false;
    SetText(_textFeature, fmt::format("Congrats! You unlocked\n{0}", SpacedName("DualMode")));
    return true;
}

}  // namespace Cadenzo
