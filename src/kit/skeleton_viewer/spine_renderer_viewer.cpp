#include "kit/skeleton_viewer/spine_renderer_viewer.h"

#include "engine/graphics/skeleton.h"
#include "engine/scene/game_object.h"

namespace Toolkit::SpinePreviewer {

Engine::SkeletonRenderer* SpineRendererViewer::skeletonComponent() {
    if (!skeletonAnimation)
        skeletonAnimation =
            Engine::Handle<Engine::SkeletonRenderer>(GetGameObject().GetComponent<Engine::SkeletonRenderer>());
    return skeletonAnimation.Get();
}

Engine::AnimationState* SpineRendererViewer::currentAnimationState() {
    Engine::SkeletonRenderer* component = skeletonComponent();
    return component ? component->GetState() : nullptr;
}

void SpineRendererViewer::UpdateSpineView() {
    Engine::SkeletonRenderer* component = skeletonComponent();
    if (!component || !component->GetSkeleton() || !component->GetState()) return;
    component->GetState()->Apply(*component->GetSkeleton());
    component->GetSkeleton()->UpdateWorldTransforms();
}

void SpineRendererViewer::ChangeSpineAsset(std::shared_ptr<const Engine::SkeletonData> asset) {
    Engine::SkeletonRenderer* component = skeletonComponent();
    if (!component) return;
    component->SetData(MakePrivateCopy(asset));
    if (!_initialSkin.empty() && component->GetSkeleton()) {
        component->GetSkeleton()->SetSkin(_initialSkin);
        component->GetSkeleton()->SetToSetupPose();
    }
}

void SpineRendererViewer::Awake() {
    if (_buildOnAwake) BuildDefault();
}

}  // namespace Toolkit::SpinePreviewer
