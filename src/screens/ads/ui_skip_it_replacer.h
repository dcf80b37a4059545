#pragma once

#include "engine/scene/component.h"
#include "game/player/feature_level.h"
#include "kit/layout/node.h"

#include <string>

namespace Engine {
class VisualStateSwitcher;
}

namespace Cadenzo {

/// On a button that asks for a rewarded video: shows "SkipIt" while a skip-it item would pay instead (the player has
/// the feature and at least one item), else "NonSkipIt", and follows every change while the button is on screen.
class UISkipItReplacer : public Engine::Component {
public:
    static constexpr const char* STAGE_SKIPIT = "SkipIt";
    static constexpr const char* STAGE_NONSKIPIT = "NonSkipIt";

    /// May be empty: then nothing changes.
    Engine::Handle<Engine::VisualStateSwitcher> _visualState;

    virtual void UpdateUIState() { ApplyBaseState(); }
    void OnFeatureChanged(FeatureLevel) { UpdateUIState(); }
    void OnSkipitChanged(int) { UpdateUIState(); }

protected:
    void ApplyBaseState();
    void OnEnable() override;
    void OnDisable() override;
};

/// The revive popup's ad button: its state changes only when the popup refreshes it.
class UISkipItReplacerOnRivive final : public UISkipItReplacer {
public:
    static constexpr const char* STAGE_ABAD = "SkipIt_AB_Ad";
    static constexpr const char* STAGE_NONABAD = "NonSkipIt_AB_Ad";

    void UpdateUIState() override {}
    void ShowStageABAd(bool isAbAd);
};

/// Layout step for a button that asks for a rewarded video: the icon at `iconPath` under it (the button itself when
/// empty) shows the video while a video would play and a skip-it ticket while an item would pay, switched by a
/// replacer on the button.
GameKit::Layout::Node::Step SkipItLook(std::string iconPath = "Icon");
/// The same look for the revive popup's ad button, with the ad-only layout's two states beside the base ones and a
/// `UISkipItReplacerOnRivive` that only the popup drives.
GameKit::Layout::Node::Step ReviveSkipItLook(std::string iconPath = "Icon");

}  // namespace Cadenzo
