/*
 * Runs a guide popup in two halves that share the set of lifted targets. Showing stores the
 * optional closing action, finds the targets, lifts them and starts the pop-in without waiting for
 * it. Hiding shrinks the panel, pauses, runs the action and only then restores the same targets
 * and forgets them. The two subclasses differ here only in which analytics event they send and at
 * which point of the show.
 */
#include "screens/progression/ui_guiding_popup.h"

#include "engine/animation/tween.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/analytics/analytic_event_user.h"
#include "game/player/user_data_profile.h"
#include "game/progression/level_data.h"

#include <algorithm>

namespace Cadenzo {

namespace {
constexpr float kPopSeconds = 0.2f;
constexpr double kPauseSeconds = 0.2;

}  // namespace

UIGuidingPopup::GuideFacts UIGuidingPopup::CurrentFacts() {
    GuideFacts facts;
    const UserDataProfile& profile = UserDataProfile::Instance();
    const LevelData& levels = LevelData::Instance();
    facts.userLevel = levels.StarToLevel(profile.TotalStar());
    facts.songPlay = profile.TotalSongStarted();
    facts.songUniquePlay = profile.TotalSongUniqueStarted();
    // The threshold is looked up for the level the player already has, not for the next one.
    facts.starsRequired = levels.LevelToStar(facts.userLevel);
    return facts;
}

Engine::Task<> UIGuidingPopup::BeforeShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken) {
    if (_popUpGuideTransform) _popUpGuideTransform->SetActive(false);
    // Without data (the top bar's way) nothing runs after the pop-out: an earlier show's action is not kept.
    const auto* action = args.empty() ? nullptr : args.TryGet<std::function<void()>>(0);
    _onShowComplete = action ? *action : nullptr;
    ReportBeforeShow();
    return Engine::Task<>::Completed();
}

Engine::Task<> UIGuidingPopup::AfterShow(Toolkit::UIView::ViewArgs, Engine::CancellationToken) {
    // Searched again on every show, and kept because BeforeHide must put back exactly the targets
    // that were lifted.
    _cachedTargetSet = GameKit::FTUE::FTUEGuidingTarget::FindAll(_targetId);
    ShowPopUpGuide().Forget();
    ReportAfterShow();
    return Engine::Task<>::Completed();
}

Engine::Task<> UIGuidingPopup::ShowPopUpGuide() {
    for (auto& target : _cachedTargetSet)
        if (target) target->ShowFTUEGuiding();
    if (!_popUpGuideTransform) co_return;
    _popUpGuideTransform->GetTransform().SetLocalScale(glm::vec3(0));
    _popUpGuideTransform->SetActive(true);
    // The targets are already lifted while the panel waits at scale zero. With a 0.2 s pause and a
    // 0.2 s pop, the panel reaches full size after about 0.4 s.
    co_await Engine::Delay(kPauseSeconds);
    if (!_popUpGuideTransform) co_return;
    auto tween = Engine::Tweens::Scale(_popUpGuideTransform->GetTransform(), glm::vec3(1), kPopSeconds);
    tween->SetEase(Engine::Ease::OutBack);
    co_await tween->Completion();
}

Engine::Task<> UIGuidingPopup::BeforeHide(Engine::CancellationToken) {
    if (_popUpGuideTransform) {
        auto tween = Engine::Tweens::Scale(_popUpGuideTransform->GetTransform(), glm::vec3(0), kPopSeconds);
        tween->SetEase(Engine::Ease::InBack);
        co_await tween->Completion();
    }
    // This pause runs even without a panel, so the action never fires in the same instant as the
    // hide request.
    co_await Engine::Delay(kPauseSeconds);
    if (_onShowComplete) _onShowComplete();
    for (auto& target : _cachedTargetSet)
        if (target) target->HideFTUEGuidingTarget();
    _cachedTargetSet.clear();
}

void UIGuidingStar::ReportAfterShow() {
    const GuideFacts f = CurrentFacts();
    AnalyticEventUser::LogLevelClick(f.userLevel, f.songPlay, f.songUniquePlay, f.starsRequired);
}

void UIGuidingDuetMode::ReportBeforeShow() {
    const GuideFacts f = CurrentFacts();
    AnalyticEventUser::LogDuetModeClick(f.userLevel, f.songPlay, f.songUniquePlay, f.starsRequired);
}

}  // namespace Cadenzo
