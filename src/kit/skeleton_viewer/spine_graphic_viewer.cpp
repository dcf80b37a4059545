/*
 * Passes a tint to the object's skeleton graphic, and does nothing when there is none.
 */
#include "kit/skeleton_viewer/spine_graphic_viewer.h"

#include "engine/graphics/skeleton.h"

namespace Toolkit::SpinePreviewer {

void SpineGraphicViewer::SetSkeletonColor(const Engine::Color& color) {
    if (Engine::SkeletonGraphic* component = skeletonComponent()) component->SetColor(color);
}

}  // namespace Toolkit::SpinePreviewer
