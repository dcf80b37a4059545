#pragma once

#include "engine/graphics/material.h"
#include "engine/scene/component.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace Braxel::CurveMesh {
class CurvyTile;
}
namespace Engine {
class Renderable;
class SpriteRenderer;
class GameObject;
}  // namespace Engine

namespace Cadenzo {

class RibbonMeshView;

/// The wider glowing band shown around a trail while its tile is held.
class TrailOuterBase : public Engine::Component {
public:
    /// Extra width on each side of the band, world units.
    static constexpr float OUTER_BOUNDS = 0.18f;
    static constexpr const char* OUTER_OFFSET_PRO_SHADER = "_OffsetY";
    static constexpr const char* OUTER_ALPHA_Y_SHADER = "_AlphaY";
    static constexpr const char* OUTER_TILLING_Y_SHADER = "_TillingY";
    /// The texture offset at progress 0.
    static constexpr float TOP_BALANCE = 0.2f;

    virtual Engine::Renderable* OuterRenderer() const = 0;
    Engine::GameObject& OuterGameObject() const { return GetGameObject(); }
    /// Takes the band's own material copy; `halfWidth` is half the trail's width.
    virtual void DoSetup(float halfWidth);
    /// Follows the trail's drawing order and length.
    virtual void UpdateOuter(const Engine::Renderable& trailRenderer, float maxY);
    void ActiveOuter(bool show);
    void SetProgress(float progress, float maxY);

    void SetMaterial(const Engine::Material& material) { _material = &material; }
    const Engine::Material* CurrentMaterial() const { return _currentOuterMaterial.get(); }
    float MaxOuterLerp() const { return _maxOuterLerp; }

protected:
    virtual void ApplyCut(float alphaY) {}

private:
    const Engine::Material* _material = nullptr;
    std::unique_ptr<Engine::Material> _currentOuterMaterial;
    float _maxOuterLerp = 2.09f;
};

/// Places a straight band pivoted at its bottom `alphaY` up its trail and sizes it: the travelled part is cut away
/// from below, and what still lies above the board frame's top edge from above. Trails and their glow share it.
void CutStraightBand(Engine::SpriteRenderer& band, float alphaY, float maxY);

/// The outer band of a straight trail: a sprite sized like the trail's, wider.
class TrailLongOuter final : public TrailOuterBase {
public:
    void SetSprite(Engine::SpriteRenderer& sprite) { _spriteRenderer = &sprite; }
    Engine::Renderable* OuterRenderer() const override;
    void DoSetup(float halfWidth) override;
    void UpdateOuter(const Engine::Renderable& trailRenderer, float maxY) override;

protected:
    void ApplyCut(float alphaY) override;
    /// The band's top is kept at the board frame's top edge as the held trail slides in.
    void LateUpdate() override { ApplyCut(_alphaY); }

private:
    Engine::SpriteRenderer* _spriteRenderer = nullptr;
    float _maxY = 0;
    float _alphaY = 0;
};

/// The outer band of a curved trail: a second, wider ribbon along the same path.
class TrailCurveOuter final : public TrailOuterBase {
public:
    void SetRibbon(Braxel::CurveMesh::CurvyTile& ribbon, RibbonMeshView& view, Engine::Renderable& renderer) {
        _curvyTileOuter = &ribbon;
        _view = &view;
        _renderer = &renderer;
    }
    Braxel::CurveMesh::CurvyTile* Ribbon() const { return _curvyTileOuter; }
    Engine::Renderable* OuterRenderer() const override { return _renderer; }
    void DoSetup(float halfWidth) override;
    void SetPath(const std::vector<glm::vec3>& ribbonPoints);

protected:
    void ApplyCut(float alphaY) override;

private:
    Braxel::CurveMesh::CurvyTile* _curvyTileOuter = nullptr;
    RibbonMeshView* _view = nullptr;
    Engine::Renderable* _renderer = nullptr;
};

}  // namespace Cadenzo
