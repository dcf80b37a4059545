#pragma once

#include "kit/skeleton_viewer/spine_component_viewer.h"

namespace Toolkit::SpinePreviewer {

/// Shows the character in the world through the skeleton renderer on its object.
class SpineRendererViewer : public SpineComponentViewer {
protected:
    void Awake() override;
};

}  // namespace Toolkit::SpinePreviewer
