#pragma once

#include "engine/graphics/color.h"
#include "engine/ui/skeleton_graphic.h"
#include "kit/skeleton_viewer/spine_component_viewer.h"

namespace Toolkit::SpinePreviewer {

/// Shows the character among the interface through the skeleton graphic on its object, drawn in its canvas's
/// order and clipped like any picture. It does not build on creation: its owner calls SetFormEntry and
/// BuildDefault.
class SpineGraphicViewer final : public SpineComponentViewer<Engine::SkeletonGraphic> {
public:
    /// The object's skeleton graphic; looked up when missing.
    Engine::Handle<Engine::SkeletonGraphic> skeletonGraphic;
    /// Whether the component may draw through several canvas renderers; kept for the owner, true by default. A
    /// canvas here draws every graphic of its tree, so there is nothing to apply.
    bool _isAllowMutipleCanvas = true;

    /// Tints the whole figure through the component's own colour, which changes of look leave alone.
    void SetSkeletonColor(const Engine::Color& color);

protected:
    Engine::Handle<Engine::SkeletonGraphic>& ComponentField() override { return skeletonGraphic; }
};

}  // namespace Toolkit::SpinePreviewer
