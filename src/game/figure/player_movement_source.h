#pragma once

#include "engine/core/event.h"
#include "engine/core/life.h"

namespace Cadenzo {

/// What a figure's view needs of the figure's mover: its position notices and whether its side limits are set.
/// The figure's mover implements it.
class IPlayerMovementSource {
public:
    virtual ~IPlayerMovementSource() = default;
    /// Raised with the figure's new world x after every move.
    virtual Engine::Event<float>& OnPlayerXPositionChanged() = 0;
    /// True once the mover knows the play field's side limits.
    virtual bool IsSetUpConerFinished() const = 0;
    /// The mover's own lifetime: a view stops asking once it is gone.
    virtual const Engine::Lifetime& MovementLife() const = 0;
};

}  // namespace Cadenzo
