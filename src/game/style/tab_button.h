#pragma once

// A tab that presses like the other buttons of the house look.

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/visual_state_switcher.h"
#include "game/style/button_interactive.h"
#include "game/style/widgets.h"
#include "kit/layout/node.h"
#include "kit/widgets/ui_tab.h"

namespace Cadenzo::Style {

/// Makes `node` a tab of kind `Tab` (a GameKit::UITab) that is also a button: the Button comes before the tab on
/// the object, so it takes the pointer, presses like every other button and its click reports the tab's id to the
/// tab's group. With `clickSound` false the owner plays the sound itself.
template <class Tab = GameKit::UITab>
GameKit::Layout::Node TabButton(GameKit::Layout::Node node, bool clickSound = true) {
    return std::move(node)
        .template With<Engine::Button>()
        .template With<ButtonInteractive>([clickSound](ButtonInteractive& b) { b._useSFXOnTouch = clickSound; })
        .template With<Tab>()
        .Then([](Engine::GameObject& o, const GameKit::Layout::BuildContext&) {
            auto* tab = o.GetComponent<Tab>();
            o.GetComponent<Engine::Button>()->onClick.Add([tab] { tab->OnTabSelected.Invoke(tab->TabId()); }, tab);
        });
}

/// Gives a built tab its "Off" and "On" looks, "On" showing its part "Lit", as the tab's visual state.
inline void LightWhenOn(Engine::GameObject& o, GameKit::UITab& tab) {
    States({{"Off", {}}, {"On", {"Lit"}}})(o, {});
    tab._visualState = Engine::Handle<Engine::VisualStateSwitcher>(o.GetComponent<Engine::VisualStateSwitcher>());
}

}  // namespace Cadenzo::Style
