#pragma once

#include "game/board/trail_base.h"

namespace Engine {
class SpriteRenderer;
class BoxCollider2D;
class Transform;
}  // namespace Engine

namespace Cadenzo {

class TrailLongOuter;

/// A straight trail: a band drawn with a sized sprite, pivoted at its bottom, over a box trigger.
class TrailLong final : public TrailBase {
public:
    /// Template wiring; `endCap`, when given, is placed at the end of the trail.
    void SetParts(Engine::SpriteRenderer& band, Engine::BoxCollider2D& trigger, TrailLongOuter* outer,
                  Engine::Transform* endCap);

    float MaxY() const override { return _maxY; }
    Engine::Renderable* Renderer() const override;
    void SetCurve(std::vector<glm::vec3>& points) override;
    glm::vec3 GetPositionAtProgress() const override;
    void SetProgress(float progress) override;
    TrailLongOuter* Outer() const { return _trailLongOuter; }
    Engine::BoxCollider2D* Trigger() const { return _boxCollider; }

protected:
    void StartUp() override;
    void OnOrderLayer(int order) override;
    void ApplyCut(float alphaY) override;
    /// The band's top is kept at the board frame's top edge as the trail slides in.
    void LateUpdate() override { ApplyCut(_alphaY); }

private:
    Engine::SpriteRenderer* _spr = nullptr;
    Engine::BoxCollider2D* _boxCollider = nullptr;
    TrailLongOuter* _trailLongOuter = nullptr;
    Engine::Transform* _endCap = nullptr;
    float _maxY = 0;
    float _alphaY = 0;
};

}  // namespace Cadenzo
