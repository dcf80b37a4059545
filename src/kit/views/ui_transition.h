#pragma once

#include "engine/core/cancellation.h"
#include "engine/core/task.h"

namespace Toolkit::UIView {

class UIView;

/// Animates a view while it shows and while it hides.
class IUITransition {
public:
    virtual ~IUITransition() = default;
    virtual Engine::Task<> PlayShow(UIView& view, Engine::CancellationToken token) = 0;
    virtual Engine::Task<> PlayHide(UIView& view, Engine::CancellationToken token) = 0;
};

/// A transition kept as a shared data asset; one may serve many adapters.
class UITransitionObject : public IUITransition {};

}  // namespace Toolkit::UIView
