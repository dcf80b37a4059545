#pragma once

#include "engine/graphics/skeleton.h"
#include "engine/ui/graphic.h"

#include <glm/glm.hpp>

#include <memory>

namespace Engine {

/// A skeleton drawn on a canvas: its pose goes into the canvas mesh each frame, fitted into the object's
/// rectangle (the setup pose's bounds over every skin centred, aspect kept) and clipped by the masks above it like
/// any picture. Its animations advance in real time while the object is active, so a hidden screen costs nothing;
/// animations crossfade over 0.2 s unless a mix says otherwise.
class SkeletonGraphic final : public Graphic, public SkeletonPlayer {
public:
    SkeletonGraphic() { raycastTarget = false; }

    void SetData(std::shared_ptr<const SkeletonData> data) override;
    void BuildMesh(UiMesh& mesh, Color tint) const override;

protected:
    void Update() override;

private:
    /// The setup pose's bounds in skeleton pixels: lower left and upper right.
    glm::vec2 _boundsMin{0}, _boundsMax{0};
};

}  // namespace Engine
