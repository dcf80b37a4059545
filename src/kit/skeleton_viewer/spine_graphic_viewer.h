#pragma once

#include "engine/core/life.h"
#include "engine/graphics/color.h"
#include "kit/skeleton_viewer/spine_viewer.h"

namespace Toolkit::SpinePreviewer {

/// Shows the character among the UI. The engine draws skeletons with one renderer for world and interface alike,
/// so this viewer drives the skeleton renderer on its object (placed by its canvas's sorting layer and order); it
/// does not build on creation: its owner calls SetFormEntry and BuildDefault.
class SpineGraphicViewer final : public SpineViewer {
public:
    Engine::Handle<Engine::SkeletonRenderer> skeletonGraphic;
    /// Whether the component may draw through several canvas renderers; kept for the owner, true by default.
    bool _isAllowMutipleCanvas = true;

    Engine::SkeletonRenderer* skeletonComponent() override;
    Engine::AnimationState* currentAnimationState() override;
    void UpdateSpineView() override;
    void ChangeSpineAsset(std::shared_ptr<const Engine::SkeletonData> asset) override;
    void SetInitalSkin(const std::string& skin) override { _initialSkin = skin; }
    /// Tints every slot until the next change of look.
    void SetSkeletonColor(const Engine::Color& color);

private:
    std::string _initialSkin;
};

}  // namespace Toolkit::SpinePreviewer
