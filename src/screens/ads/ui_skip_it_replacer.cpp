/*
 * Switches a button's icon between a ticket and a video, depending on whether a skip-it item can
 * be used. A layout step made by `Look` finds the icon, adds a switcher with the named states and
 * puts a replacer on the button to drive it. The base replacer then refreshes on enable and on the
 * profile's feature and skip-it events. The revive variant overrides that refresh with nothing and
 * changes state only through `ShowStageABAd`.
 */
#include "screens/ads/ui_skip_it_replacer.h"

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/visual_state_switcher.h"
#include "game/ads/ad_helper.h"
#include "game/player/user_data_api.h"
#include "game/player/user_data_profile.h"
#include "game/style/sprites.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace Cadenzo {

namespace {
// Null while there is no `UserDataAPI`; enabling and disabling then leave out the event handling.
UserDataProfile* Profile() {
    UserDataAPI* api = UserDataAPI::Static();
    return api ? &api->Profile() : nullptr;
}
}  // namespace

void UISkipItReplacer::ApplyBaseState() {
    if (Engine::VisualStateSwitcher* states = _visualState.Get())
        states->SetState(AdHelper::CanUseSkipit() ? STAGE_SKIPIT : STAGE_NONSKIPIT);
}

// The refresh comes first because events raised while the component was disabled were not heard.
// It does not depend on the profile being there.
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

// Sets the state directly, since `UpdateUIState` does nothing in this class. For example, `isAbAd`
// true with no usable item gives "NonSkipIt_AB_Ad", and false in the same situation gives
// "NonSkipIt".
void UISkipItReplacerOnRivive::ShowStageABAd(bool isAbAd) {
    if (!isAbAd) {
        ApplyBaseState();
        return;
    }
    if (Engine::VisualStateSwitcher* states = _visualState.Get())
        states->SetState(AdHelper::CanUseSkipit() ? STAGE_ABAD : STAGE_NONABAD);
}

namespace {
/// Adds the states to the button (each swaps its icon to a video or a ticket) and a replacer of type `Replacer`
/// that drives them.
template <class Replacer>
GameKit::Layout::Node::Step Look(std::string iconPath, std::vector<std::pair<const char*, bool>> states) {
    // The step runs after this function has returned, so it owns its path and state list.
    return [iconPath = std::move(iconPath), states = std::move(states)](Engine::GameObject& object,
                                                                        const GameKit::Layout::BuildContext&) {
        Engine::GameObject* iconObject = iconPath.empty() ? &object : object.Find(iconPath);
        Engine::Image* icon = iconObject ? iconObject->GetComponent<Engine::Image>() : nullptr;
        // Fails while the layout is being built, naming the button and the path, rather than
        // leaving a button whose icon could not switch.
        if (!icon) throw std::logic_error("layout: '" + object.Name() + "' has no icon '" + iconPath + "'");
        auto& switcher = object.AddComponent<Engine::VisualStateSwitcher>();
        // The flag of each pair picks the sprite: true for the ticket, false for the video.
        for (const auto& [name, ticket] : states)
            switcher.AddState(name).sprites.emplace_back(Engine::Handle<Engine::Image>(*icon),
                                                         Style::Sprite(ticket ? "icon_ticket" : "icon_video").frame);
        auto& replacer = object.AddComponent<Replacer>();
        replacer._visualState = Engine::Handle<Engine::VisualStateSwitcher>(switcher);
        // A refresh made before the handle is set finds it empty and does nothing, so the first
        // state is applied here. For the revive replacer this call is empty, and the popup has to
        // choose the state.
        replacer.UpdateUIState();
    };
}
}  // namespace

GameKit::Layout::Node::Step SkipItLook(std::string iconPath) {
    return Look<UISkipItReplacer>(std::move(iconPath),
                                  {{UISkipItReplacer::STAGE_NONSKIPIT, false}, {UISkipItReplacer::STAGE_SKIPIT, true}});
}

GameKit::Layout::Node::Step ReviveSkipItLook(std::string iconPath) {
    return Look<UISkipItReplacerOnRivive>(std::move(iconPath), {{UISkipItReplacer::STAGE_NONSKIPIT, false},
                                                                {UISkipItReplacer::STAGE_SKIPIT, true},
                                                                {UISkipItReplacerOnRivive::STAGE_NONABAD, false},
                                                                {UISkipItReplacerOnRivive::STAGE_ABAD, true}});
}

}  // namespace Cadenzo
