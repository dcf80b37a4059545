/*
 * Drives the home shell's top bar from two singletons, the player's profile and the level table.
 * The view parks the bar above its place before a show and slides it down afterwards, while the
 * two components paint the counters and the star progress. Each class subscribes to profile events
 * in OnEnable and removes the same handlers in OnDisable. Handlers for stars and features mostly
 * ignore the values they are sent and read the profile again, so a repaint shows the current
 * state.
 */
#include "screens/home/ui_top_bar.h"

#include "engine/animation/tween.h"
#include "engine/core/text_format.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/visual_state_switcher.h"
#include "game/navigation/game_ui_manager.h"
#include "game/navigation/ui_view_name.h"
#include "game/player/user_data_profile.h"
#include "game/progression/level_data.h"
#include "screens/social/ui_avatar.h"

#include <algorithm>

namespace Cadenzo {

namespace {
// Null while the profile singleton does not exist. Callers test the result, so the bar can be
// enabled, painted and disabled without a profile.
UserDataProfile* Profile() { return UserDataProfile::IsInstanceNull() ? nullptr : &UserDataProfile::Instance(); }
// The level is derived from the star total and not read as a stored value; it is 0 when the
// profile or the level table is missing.
int PlayerLevel() {
    const UserDataProfile* profile = Profile();
    return profile && !LevelData::IsInstanceNull() ? LevelData::Instance().StarToLevel(profile->TotalStar()) : 0;
}
}  // namespace

Engine::Task<> UITopBar::BeforeShow(Toolkit::UIView::ViewArgs, Engine::CancellationToken) {
    // This has to happen before the view appears, otherwise the bar would be seen in place and
    // then jump up. AfterShow brings it back to {0, 0}.
    if (topRectTransform) Engine::RectOf(*topRectTransform).anchoredPosition = {0, kHiddenOffset};
    SetUIState();
    // The disc follows the equipped avatar from when it wakes; the catalogue may have arrived after that.
    if (avatar) avatar->OnAvatarEquippedChanged({});
    return Engine::Task<>::Completed();
}

Engine::Task<> UITopBar::AfterShow(Toolkit::UIView::ViewArgs, Engine::CancellationToken token) {
    co_await Engine::Delay(0.5, token);
    // The handle is tested after the wait, not before it, because the object may have gone during
    // that half second.
    if (!topRectTransform) co_return;
    auto tween = Engine::Tweens::MoveAnchored(*topRectTransform, {0, 0}, duration);
    // Awaiting the tween keeps the show unfinished until the bar is in place, about 0.8 s in all
    // with the default duration of 0.3.
    co_await tween->Completion();
}

void UITopBar::OnEnable() {
    if (UserDataProfile* profile = Profile()) profile->OnFeatureChanged.Add(this, &UITopBar::OnFeatureChanged);
}

void UITopBar::OnDisable() {
    if (UserDataProfile* profile = Profile()) profile->OnFeatureChanged.Remove(this, &UITopBar::OnFeatureChanged);
}

void UITopBar::OnFeatureChanged(FeatureLevel) { SetUIState(); }

// Picks one state from each of two independent switchers. With coins but no skip-it feature, for
// example, the first gets HasCoinANonSkipIt; with no profile both flags are false and it gets
// NonCoinANonSkipIt.
void UITopBar::SetUIState() {
    const UserDataProfile* profile = Profile();
    const bool coin = profile && profile->HasCoinFeature();
    const bool skipit = profile && profile->HasSkipitFeature();
    if (visualState)
        visualState->SetState(coin ? (skipit ? HasCoinAHasSkipIt : HasCoinANonSkipIt)
                                   : (skipit ? NonCoinAHasSkipIt : NonCoinANonSkipIt));
    const bool levels = !LevelData::IsInstanceNull() && LevelData::Instance().HasLevelUpgrade();
    if (levelVisualState) levelVisualState->SetState(levels ? HAS_LEVEL_UPGRADE : NON_LEVEL_UPGRADE);
}

void UITopBar::ShowOwnerProfile() {
    UserDataProfile* profile = Profile();
    if (GameUIManager* router = GameUIManager::Instance(); router && profile)
        router->PushView(std::string(UIViewName::UIProfileUser), {profile->GetGeneralStatisticsData(), true});
}

void UITopBar::OnShowGuidingStar() {
    if (GameUIManager* router = GameUIManager::Instance()) router->PushView(std::string(UIViewName::UIGuidingStar));
}

void TopMenu::OnEnable() {
    // Paint first: the events report only later changes, so whatever changed while this was
    // disabled would otherwise stay stale.
    UpdateUI();
    if (UserDataProfile* profile = Profile()) {
        profile->OnTotalStarChanged.Add(this, &TopMenu::UpdateStarUI);
        profile->OnGoldChanged.Add(this, &TopMenu::UpdateGoldUI);
        profile->OnSkipitChanged.Add(this, &TopMenu::UpdateSkipitUI);
    }
}

void TopMenu::OnDisable() {
    if (UserDataProfile* profile = Profile()) {
        profile->OnTotalStarChanged.Remove(this, &TopMenu::UpdateStarUI);
        profile->OnGoldChanged.Remove(this, &TopMenu::UpdateGoldUI);
        profile->OnSkipitChanged.Remove(this, &TopMenu::UpdateSkipitUI);
    }
}

void TopMenu::UpdateUI() {
    const UserDataProfile* profile = Profile();
    UpdateLevelUI(0);
    UpdateGoldUI(profile ? profile->Gold() : 0);
    UpdateSkipitUI(profile ? profile->Skipit() : 0);
}

// The argument is ignored, which is why callers pass 0; PlayerLevel works the number out again
// from the stars.
void TopMenu::UpdateLevelUI(int) {
    if (levelText) levelText->SetText("Level " + std::to_string(PlayerLevel()));
}

void TopMenu::UpdateGoldUI(int gold) {
    if (goldText) goldText->SetText(Engine::FormatGrouped(std::int64_t(gold)));
}

void TopMenu::UpdateSkipitUI(int skipit) {
    if (skipitText) skipitText->SetText(Engine::FormatGrouped(std::int64_t(skipit)));
}

void TopMenu::OpenSetting() {
    if (GameUIManager* router = GameUIManager::Instance()) router->PushView(std::string(UIViewName::UISetting));
}

void StarLevelUI::OnEnable() {
    if (UserDataProfile* profile = Profile()) profile->OnTotalStarChanged.Add(this, &StarLevelUI::OnTotalStarChanged);
    UpdateStarUI();
}

void StarLevelUI::OnDisable() {
    if (UserDataProfile* profile = Profile())
        profile->OnTotalStarChanged.Remove(this, &StarLevelUI::OnTotalStarChanged);
}

float StarLevelUI::Fill(int total, int currentUnlock, int nextUnlock) {
    // Equal unlock values would make the division below divide by zero.
    if (nextUnlock == currentUnlock) return 0;
    return std::clamp(float(total - currentUnlock) / float(nextUnlock - currentUnlock), 0.f, 1.f);
}

// The argument is ignored and the total comes from the profile. The rows of the current and the
// following level bound the progress.
void StarLevelUI::UpdateStarUI(int) {
    const UserDataProfile* profile = Profile();
    const int total = profile ? profile->TotalStar() : 0;
    const LevelRewardData* cur = nullptr;
    const LevelRewardData* next = nullptr;
    if (!LevelData::IsInstanceNull()) {
        const int level = LevelData::Instance().StarToLevel(total);
        cur = LevelData::Instance().GetLevelConfigByLevel(level);
        next = LevelData::Instance().GetLevelConfigByLevel(level + 1);
    }
    // Progress needs both rows. On the last level there is no following one, so the text changes
    // and the bar is full.
    if (!cur || !next) {
        if (txtStarLv) txtStarLv->SetText("Max Level");
        if (imgStarFill) imgStarFill->fillAmount = 1;
        return;
    }
    if (txtStarLv) txtStarLv->SetText(std::to_string(total) + " / " + std::to_string(next->StarUnlock));
    // The text counts from zero but the bar counts from the current level's unlock: with 130 stars
    // between unlocks of 100 and 200 the text is "130 / 200" and the fill is 0.3, not 0.65.
    if (imgStarFill) imgStarFill->fillAmount = Fill(total, cur->StarUnlock, next->StarUnlock);
}

}  // namespace Cadenzo
