/*
 * Finds the skeleton component on the viewer's object and drives its pose and data. The other
 * methods reach it through skeletonComponent, which keeps the found component in a handle and
 * searches again when that handle is empty.
 */
#include "kit/skeleton_viewer/spine_component_viewer.h"

#include "engine/graphics/skeleton.h"
#include "engine/scene/game_object.h"

namespace Toolkit::SpinePreviewer {

Engine::SkeletonRenderer* SpineComponentViewer::skeletonComponent() {
    if (!skeletonAnimation)
        skeletonAnimation =
            Engine::Handle<Engine::SkeletonRenderer>(GetGameObject().GetComponent<Engine::SkeletonRenderer>());
    return skeletonAnimation.Get();
}

Engine::AnimationState* SpineComponentViewer::currentAnimationState() {
    Engine::SkeletonRenderer* component = skeletonComponent();
    return component ? component->GetState() : nullptr;
}

void SpineComponentViewer::UpdateSpineView() {
    Engine::SkeletonRenderer* component = skeletonComponent();
    if (!component || !component->GetSkeleton() || !component->GetState()) return;
    // The animation state poses the bones first; the world transforms are then computed from that
    // pose, so the order matters.
    component->GetState()->Apply(*component->GetSkeleton());
    component->GetSkeleton()->UpdateWorldTransforms();
}

void SpineComponentViewer::ChangeSpineAsset(std::shared_ptr<const Engine::SkeletonData> asset) {
    Engine::SkeletonRenderer* component = skeletonComponent();
    if (!component) return;
    component->SetData(MakePrivateCopy(asset));
    if (!_initialSkin.empty() && component->GetSkeleton()) {
        // The skin comes before the setup pose, so that the reset takes its attachments from the
        // new skin.
        component->GetSkeleton()->SetSkin(_initialSkin);
        component->GetSkeleton()->SetToSetupPose();
    }
}

}  // namespace Toolkit::SpinePreviewer
