#include "kit/skeleton_viewer/spine_graphic_viewer.h"

#include "engine/graphics/skeleton.h"
#include "engine/scene/game_object.h"

namespace Toolkit::SpinePreviewer {

Engine::SkeletonRenderer* SpineGraphicViewer::skeletonComponent() {
    if (!skeletonGraphic)
        skeletonGraphic =
            Engine::Handle<Engine::SkeletonRenderer>(GetGameObject().GetComponent<Engine::SkeletonRenderer>());
    return skeletonGraphic.Get();
}

Engine::AnimationState* SpineGraphicViewer::currentAnimationState() {
    Engine::SkeletonRenderer* component = skeletonComponent();
    return component ? component->GetState() : nullptr;
}

void SpineGraphicViewer::UpdateSpineView() {
    Engine::SkeletonRenderer* component = skeletonComponent();
    if (!component || !component->GetSkeleton() || !component->GetState()) return;
    component->GetState()->Apply(*component->GetSkeleton());
    component->GetSkeleton()->UpdateWorldTransforms();
}

void SpineGraphicViewer::ChangeSpineAsset(std::shared_ptr<const Engine::SkeletonData> asset) {
    Engine::SkeletonRenderer* component = skeletonComponent();
    if (!component) return;
    component->SetData(MakePrivateCopy(asset));
    if (!_initialSkin.empty() && component->GetSkeleton()) {
        component->GetSkeleton()->SetSkin(_initialSkin);
        component->GetSkeleton()->SetToSetupPose();
    }
}

void SpineGraphicViewer::SetSkeletonColor(const Engine::Color& color) {
    Engine::SkeletonRenderer* component = skeletonComponent();
    if (!component || !component->GetSkeleton()) return;
    for (auto& slot : component->GetSkeleton()->Slots()) slot.color = color;
}

}  // namespace Toolkit::SpinePreviewer
