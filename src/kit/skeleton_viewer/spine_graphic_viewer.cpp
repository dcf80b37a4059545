#include "kit/skeleton_viewer/spine_graphic_viewer.h"

#include "engine/graphics/skeleton.h"

namespace Toolkit::SpinePreviewer {

void SpineGraphicViewer::SetSkeletonColor(const Engine::Color& color) {
    Engine::SkeletonGraphic* component = skeletonComponent();
    if (!component || !component->GetSkeleton()) return;
    for (auto& slot : component->GetSkeleton()->Slots()) slot.color = color;
}

}  // namespace Toolkit::SpinePreviewer
