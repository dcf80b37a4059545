#pragma once

#include "kit/debug_panel/gm_actionables.h"

#include <functional>
#include <type_traits>

namespace Engine {
class GameObject;
}

namespace GameKit::GM {

/// The templates of a GM panel's controls: each builds one control's object tree under a parent and answers the
/// control. A missing template means no control of that kind.
struct GMGuiConcept {
    template <class C>
    using Template = std::function<C&(Engine::GameObject& parent)>;

    Template<ButtonActionable> ButtonPrefab;
    Template<GMCommandActionable> GMCommandPrefab;
    Template<ToggleActionable> TogglePrefab;
    Template<InputFieldActionable> InputFieldPrefab;
    Template<DropdownOptionsActionable> DropdownPrefab;

    /// The template for control type C (empty when none is set).
    template <class C>
    const Template<C>& GetConceptByType() const {
        if constexpr (std::is_same_v<C, ButtonActionable>)
            return ButtonPrefab;
        else if constexpr (std::is_same_v<C, GMCommandActionable>)
            return GMCommandPrefab;
        else if constexpr (std::is_same_v<C, ToggleActionable>)
            return TogglePrefab;
        else if constexpr (std::is_same_v<C, InputFieldActionable>)
            return InputFieldPrefab;
        else
            return DropdownPrefab;
    }

    /// The kit's own look: plain rows built with the layout builder.
    static GMGuiConcept Default();
};

}  // namespace GameKit::GM
