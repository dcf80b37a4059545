#pragma once

#include "engine/scene/component.h"
#include "engine/ui/layout_element.h"

namespace Engine {

/// Overrides the size a layout group gives its object, or takes it out of the layout.
class LayoutOverride final : public Component, public ILayoutSource {
public:
    /// Canvas units; negative: no preference (the object's own size counts). -1 by default.
    float preferredWidth = -1, preferredHeight = -1;
    /// Share of the leftover space along the group's axis; 0 by default.
    float flexibleWidth = 0, flexibleHeight = 0;
    /// Leaves the object where it is; false by default.
    bool ignoreLayout = false;

    glm::vec2 PreferredSize() const override { return {preferredWidth, preferredHeight}; }
};

}  // namespace Engine
