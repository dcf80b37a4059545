#include "screens/ads/ui_skip_it_replacer.h"

#include "engine/ui/visual_state_switcher.h"
#include "game/ads/ad_helper.h"
#include "game/player/user_data_api.h"
#include "game/player/user_data_profile.h"

namespace Cadenzo {

namespace {
UserDataProfile* Profile() {
    UserDataAPI* api = UserDataAPI::Static();
    return api ? &api->Profile() : nullptr;
}
}  // namespace

void UISkipItReplacer::ApplyBaseState() {
    if (Engine::VisualStateSwitcher* states = _visualState.Get())
        states->SetState(AdHelper::CanUseSkipit() ? STAGE_SKIPIT : STAGE_NONSKIPIT);
}

void UISkipItReplacer::OnEnable() {
    UpdateUIState();
    if (UserDataProfile* profile = Profile()) {
        profile->OnFeatureChanged.AddOnce(this, &UISkipItReplacer::OnFeatureChanged);
        profile->OnSkipitChanged.AddOnce(this, &UISkipItReplacer::OnSkipitChanged);
    }
}

void UISkipItReplacer::OnDisable() {
    if (UserDataProfile* profile = Profile()) {
        profile->OnFeatureChanged.Remove(this, &UISkipItReplacer::OnFeatureChanged);
        profile->OnSkipitChanged.Remove(this, &UISkipItReplacer::OnSkipitChanged);
    }
}

void UISkipItReplacerOnRivive::ShowStageABAd(bool isAbAd) {
    if (!isAbAd) {
        ApplyBaseState();
        return;
    }
    if (Engine::VisualStateSwitcher* states = _visualState.Get())
        states->SetState(AdHelper::CanUseSkipit() ? STAGE_ABAD : STAGE_NONABAD);
}

}  // namespace Cadenzo
