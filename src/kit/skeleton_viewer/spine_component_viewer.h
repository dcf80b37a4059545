#pragma once

#include "engine/core/life.h"
#include "kit/skeleton_viewer/spine_viewer.h"

namespace Toolkit::SpinePreviewer {

/// A viewer that drives the skeleton renderer on its own object; the world and interface viewers differ only in
/// how they are set up.
class SpineComponentViewer : public SpineViewer {
public:
    /// The object's skeleton renderer; looked up when missing.
    Engine::Handle<Engine::SkeletonRenderer> skeletonAnimation;

    Engine::SkeletonRenderer* skeletonComponent() override;
    Engine::AnimationState* currentAnimationState() override;
    void UpdateSpineView() override;
    void ChangeSpineAsset(std::shared_ptr<const Engine::SkeletonData> asset) override;
    void SetInitalSkin(const std::string& skin) override { _initialSkin = skin; }

private:
    std::string _initialSkin;
};

}  // namespace Toolkit::SpinePreviewer
