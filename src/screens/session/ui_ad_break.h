#pragma once

#include "engine/graphics/sprite.h"
#include "kit/views/ui_view.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <optional>

namespace Engine {
class Image;
}

namespace Cadenzo {

class UICountDown;

/// "UIAdBreak": the campaign's icon over a 2 s countdown before an interstitial. Element 0 of its data is the action
/// that asks for the interstitial; it runs once, when the countdown ends, just before the popup hides.
class UIAdBreak final : public Toolkit::UIView::UIView {
public:
    static constexpr int kCountDown = 2;

    Engine::Handle<UICountDown> _uiCountdown;
    Engine::Handle<Engine::Image> _iconImage;
    /// Shown in the icon's place until the campaign's icon arrives.
    Engine::Handle<Engine::GameObject> _iconPlaceholder;

    Engine::Task<> BeforeShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken token) override;

private:
    Engine::Task<> LoadIcon();
    void OnFinished();

    std::function<void()> _action;
    /// The icon's place as the layout made it.
    std::optional<glm::vec2> _iconSlot;
};

Toolkit::UIView::UIView* BuildUIAdBreak(Engine::GameObject& root);

}  // namespace Cadenzo
