#pragma once

#include "engine/core/life.h"

namespace Cadenzo {

/// What the rules and the mode layout ask of a player figure. The board's figure implements it.
class IGameplayFigure {
public:
    virtual ~IGameplayFigure() = default;
    /// The object that carries the figure; its death ends every reference to the figure.
    virtual const Engine::Lifetime& ObjectLife() const = 0;
    /// World x of the figure.
    virtual float WorldX() const = 0;
    /// Width of the figure's box, world units.
    virtual float PlayerXBound() const = 0;
    /// Moves sideways by a world-space delta, clamped to the span set by SetUpConer.
    virtual void AddX(float xVal) = 0;
    /// Centres the figure between the two x values and limits its moves to them.
    virtual void SetUpConer(float leftConer, float rightConer) = 0;
    virtual void SetToCenter() = 0;
    /// Draws the figure above the screens (revive offer), or back where it was.
    virtual void SetViewToTopPlayer() = 0;
    virtual void SetViewToDefault() = 0;
    virtual void SetVisible(bool visible) = 0;
};

}  // namespace Cadenzo
