#pragma once

#include "engine/graphics/color.h"
#include "kit/skeleton_viewer/spine_component_viewer.h"

namespace Toolkit::SpinePreviewer {

/// Shows the character among the UI. The engine draws skeletons with one renderer for world and interface alike,
/// so this viewer drives the skeleton renderer on its object (placed by its canvas's sorting layer and order); it
/// does not build on creation: its owner calls SetFormEntry and BuildDefault.
class SpineGraphicViewer final : public SpineComponentViewer {
public:
    /// Whether the component may draw through several canvas renderers; kept for the owner, true by default.
    bool _isAllowMutipleCanvas = true;

    /// Tints every slot until the next change of look.
    void SetSkeletonColor(const Engine::Color& color);
};

}  // namespace Toolkit::SpinePreviewer
