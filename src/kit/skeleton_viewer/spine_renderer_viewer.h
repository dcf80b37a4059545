#pragma once

#include "engine/core/life.h"
#include "kit/skeleton_viewer/spine_viewer.h"

namespace Toolkit::SpinePreviewer {

/// Shows the character in the world through the skeleton renderer on its object.
class SpineRendererViewer : public SpineViewer {
public:
    /// The object's skeleton renderer; looked up when missing.
    Engine::Handle<Engine::SkeletonRenderer> skeletonAnimation;

    Engine::SkeletonRenderer* skeletonComponent() override;
    Engine::AnimationState* currentAnimationState() override;
    void UpdateSpineView() override;
    void ChangeSpineAsset(std::shared_ptr<const Engine::SkeletonData> asset) override;
    void SetInitalSkin(const std::string& skin) override { _initialSkin = skin; }

protected:
    void Awake() override;

private:
    std::string _initialSkin;
};

}  // namespace Toolkit::SpinePreviewer
