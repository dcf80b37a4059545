#pragma once

#include "engine/graphics/material.h"
#include "game/board/tile_base.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Renderable;
}

namespace Cadenzo {

class PlayerController;

/// The body of a held tile: a band from the head to the end of the note. It measures how far the holding figure
/// has travelled along it, fades the travelled part, and tells the tile when the figure leaves it.
class TrailBase : public ChildTile {
public:
    /// Material property: the local height below which the band is faded out.
    static constexpr const char* ALPHA_Y = "_AlphaY";

    /// Raised when the target figure leaves the trail's trigger, with the progress and the remaining length.
    std::function<void(PlayerController&, float, float)> OnExitPlayer;

    /// The band's width before scaling, world units.
    float width = 0.33f;

    void SetMaterial(const Engine::Material& material) { _material = &material; }
    /// The picture at the trail's start; it goes once the figure is on the trail, so that nothing stays behind
    /// the figure as the tile slides on below it.
    void SetStartCap(Engine::GameObject& startCap) { _startCap = &startCap; }
    void Init(TileBase& tile) override;
    void SetOrderLayer(int order);

    virtual float MaxY() const = 0;
    virtual Engine::Renderable* Renderer() const = 0;
    /// The path relative to the tile, first point (0, 0, 0).
    virtual void SetCurve(std::vector<glm::vec3>& points) = 0;
    /// The world point of the path at the figure's height along the trail.
    virtual glm::vec3 GetPositionAtProgress() const = 0;
    void ResetTrail() { SetProgress(0); }
    /// Makes room for paths of up to `points` points.
    virtual void Reserve(std::size_t points) {}
    /// How much the last path laid took of the trail's buffers; a larger figure needs more room.
    virtual std::size_t LaidSize() const { return 0; }
    virtual void SetProgress(float progress);

    float Progress() const { return _progress; }
    float RemainY() const { return _remainY; }
    PlayerController* Target() const { return _playerTarget.Get(); }
    const Engine::Material* CurrentMaterial() const { return _currentMaterial.get(); }

protected:
    virtual void StartUp();
    virtual void OnOrderLayer(int order) {}
    /// The faded height changed: the band hides what lies below it.
    virtual void ApplyCut(float alphaY) {}
    float ScaleFactor() const;
    Engine::Material* CurrentMaterialMut() { return _currentMaterial.get(); }

    void Update() override;
    void OnDisable() override { _playerTarget.Reset(); }
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;

private:
    const Engine::Material* _material = nullptr;
    Engine::GameObject* _startCap = nullptr;
    std::unique_ptr<Engine::Material> _currentMaterial;
    float _progress = 0;
    float _remainY = 0;
    Engine::Handle<PlayerController> _playerTarget;
    bool _isStartUp = false;
};

}  // namespace Cadenzo
