#include "screens/ads/ui_skip_it_replacer.h"

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/visual_state_switcher.h"
#include "game/ads/ad_helper.h"
#include "game/player/user_data_api.h"
#include "game/player/user_data_profile.h"
#include "game/style/sprites.h"

#include <stdexcept>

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

GameKit::Layout::Node::Step SkipItLook(std::string iconPath) {
    return [iconPath = std::move(iconPath)](Engine::GameObject& object, const GameKit::Layout::BuildContext&) {
        Engine::GameObject* iconObject = iconPath.empty() ? &object : object.Find(iconPath);
        Engine::Image* icon = iconObject ? iconObject->GetComponent<Engine::Image>() : nullptr;
        if (!icon) throw std::logic_error("layout: '" + object.Name() + "' has no icon '" + iconPath + "'");
        auto& states = object.AddComponent<Engine::VisualStateSwitcher>();
        states.AddState(UISkipItReplacer::STAGE_NONSKIPIT)
            .sprites.emplace_back(Engine::Handle<Engine::Image>(*icon), Style::Sprite("icon_video").frame);
        states.AddState(UISkipItReplacer::STAGE_SKIPIT)
            .sprites.emplace_back(Engine::Handle<Engine::Image>(*icon), Style::Sprite("icon_ticket").frame);
        auto& replacer = object.AddComponent<UISkipItReplacer>();
        replacer._visualState = Engine::Handle<Engine::VisualStateSwitcher>(states);
        replacer.UpdateUIState();
    };
}

}  // namespace Cadenzo
