#pragma once

#include "engine/core/life.h"
#include "engine/scene/game_object.h"
#include "kit/views/ui_view.h"

namespace Toolkit::UIView::Sample {

/// A sample view (not the game's settings screen): its child `goScale` grows from nothing while it shows.
class UISetting final : public UIView {
public:
    Engine::Handle<Engine::GameObject> goScale;

    Engine::Task<> BeforeShow(ViewArgs args, Engine::CancellationToken token) override;
    Engine::Task<> AfterShow(ViewArgs args, Engine::CancellationToken token) override;

    /// The template: a canvas on the root and the `goScale` child.
    static UIView* Build(Engine::GameObject& root);
};

}  // namespace Toolkit::UIView::Sample
