#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/scene/component.h"

namespace Engine {

class Camera;

/// A component that draws: sprites, meshes, particles, skeletons and UI canvases. Each frame, every camera asks
/// the renderables of its scene whose object's layer it sees to submit their triangles.
class Renderable : public Component {
public:
    /// Submits this frame's triangles for `camera`.
    virtual void Collect(DrawList& list, const Camera& camera) = 0;

    int SortingLayer() const { return _sortingLayer; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingLayer(int layer) { _sortingLayer = layer; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    SortKey Key() const { return {_sortingLayer, _sortingOrder}; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _sortingLayer = 0;
    int _sortingOrder = 0;
};

}  // namespace Engine
