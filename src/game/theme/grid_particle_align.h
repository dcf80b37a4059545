#pragma once

#include "engine/scene/component.h"

namespace Cadenzo {

/// Lays its children out as a grid for a particle effect: rows of `_squareInRow` from right to left, odd rows
/// shifted by half a step, centred on the object.
class GridParticleAlign final : public Engine::Component {
public:
    float _distanceSquare = 0.377f;
    float _squareInRow = 7;

    void Align();
};

}  // namespace Cadenzo
