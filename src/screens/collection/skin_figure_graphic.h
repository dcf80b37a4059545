#pragma once

#include "engine/core/task.h"
#include "engine/ui/graphic.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace Engine {
class AnimationState;
class Skeleton;
class SkeletonData;
}  // namespace Engine

namespace Cadenzo {

/// A skeletal skin drawn among the interface: the skeleton's pose goes into the canvas mesh each frame, fitted
/// into the object's rectangle (its setup pose's bounds centred, aspect kept) and clipped by the masks above it
/// like any picture. Its animations advance in real time while the object is active, so a hidden tab costs
/// nothing.
class SkinFigureGraphic final : public Engine::Graphic {
public:
    SkinFigureGraphic();
    ~SkinFigureGraphic() override;

    /// Shows this skeleton in its setup pose; null shows nothing.
    void SetData(std::shared_ptr<const Engine::SkeletonData> data);
    /// The skeleton's animations, or nullptr before SetData.
    Engine::AnimationState* State() { return _state.get(); }
    /// The skeleton shown, or nullptr.
    const Engine::SkeletonData* Data() const { return _data.get(); }
    /// Shows the figure skeleton of a skin asset and starts its idle loop; false (and nothing changed) when it does
    /// not load. The figure is fitted to its box by its own bounds, so the skin table's anchor offset, meant for a
    /// figure placed by its feet, is not added.
    bool ShowSkin(const std::string& skinAsset);
    /// Plays the idle for as long as the graphic lives: a short flourish ("idle3" or "idle4") and back to the
    /// looping "idle1", every 2 to 4 s of real time. One loop a graphic: later calls leave the running one.
    void StartIdleLoop();

    void BuildMesh(Engine::UiMesh& mesh, Engine::Color tint) const override;

protected:
    void Update() override;

private:
    static Engine::Task<> IdleLoop(Engine::Handle<SkinFigureGraphic> self);

    std::shared_ptr<const Engine::SkeletonData> _data;
    std::unique_ptr<Engine::Skeleton> _skeleton;
    std::unique_ptr<Engine::AnimationState> _state;
    /// The setup pose's bounds in skeleton pixels: lower left and upper right.
    glm::vec2 _boundsMin{0}, _boundsMax{0};
    bool _idleLoopRunning = false;
};

}  // namespace Cadenzo
