#pragma once

#include "engine/scene/component.h"

namespace Engine {

class GameObject;

/// Alpha and interaction switches for a subtree. Nested groups multiply their alphas and combine their switches.
class CanvasGroup final : public Component {
public:
    /// 0 to 1; 1 by default.
    float alpha = 1;
    /// false disables the widgets below; true by default.
    bool interactable = true;
    /// false lets taps pass through the subtree (a view that is hiding); true by default.
    bool blocksRaycasts = true;

    struct Effective {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    /// The combined state of the enabled groups on `object` and its ancestors.
    static Effective Of(const GameObject& object);
};

}  // namespace Engine
