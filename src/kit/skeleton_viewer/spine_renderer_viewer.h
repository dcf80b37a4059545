#pragma once

#include "kit/skeleton_viewer/spine_component_viewer.h"

namespace Toolkit::SpinePreviewer {

/// Shows the character in the world through the skeleton renderer on its object.
class SpineRendererViewer : public SpineComponentViewer<Engine::SkeletonRenderer> {
public:
    /// The object's skeleton renderer; looked up when missing.
    Engine::Handle<Engine::SkeletonRenderer> skeletonAnimation;

protected:
    void Awake() override;
    Engine::Handle<Engine::SkeletonRenderer>& ComponentField() override { return skeletonAnimation; }
};

}  // namespace Toolkit::SpinePreviewer
