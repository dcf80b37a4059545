#pragma once

#include "engine/scene/component.h"
#include "game/navigation/bottom_menu_item_type.h"
#include "game/player/feature_level.h"
#include "kit/views/ui_view.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Engine {
class VisualStateSwitcher;
}

namespace Cadenzo {

class ContextUIFlow;

/// One tab of the bottom bar: its on/off and locked/unlocked looks, and the panel that slides in.
class BottomMenuItem final : public Engine::Component {
public:
    Engine::Handle<Engine::VisualStateSwitcher> visualState, visualStateLock;
    std::shared_ptr<ContextUIFlow> contextUIFlow;
    Engine::Handle<Engine::GameObject> panel;
    BottomMenuItemType menuItemType = BottomMenuItemType::None;

    void DoInit(std::function<void(BottomMenuItemType)> onClick) { _onClick = std::move(onClick); }
    void DoOn();
    void DoOff();
    void SetLocked();
    void OnClick();
    BottomMenuItemType MenuItemType() const { return menuItemType; }
    Engine::GameObject* Panel() const { return panel.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFeatureChanged(FeatureLevel) { SetLocked(); }
    std::function<void(BottomMenuItemType)> _onClick;
};

/// The bottom bar of the home shell ("UIBottomBar"): one button per tab, the current one lit.
class UIBottomBar final : public Toolkit::UIView::UIView {
public:
    /// Canvas units the panels start below their place.
    static constexpr float kHiddenOffset = -400;

    std::vector<Engine::Handle<BottomMenuItem>> BottomMenuItems;
    std::shared_ptr<ContextUIFlow> contextUIFlow;

    Engine::Task<> BeforeShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken token) override;
    Engine::Task<> AfterShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken token) override;

    void OnBottomMenuItemClick(BottomMenuItemType type);
    void SetCurrentMenuItemType(BottomMenuItemType type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<ContextUIFlow> Context() const;
    std::optional<std::map<BottomMenuItemType, Engine::Handle<BottomMenuItem>>> _bottomMenuItemDict;
    std::vector<BottomMenuItemType> _order;
    bool _isPerformSetMenu = false;
    std::shared_ptr<ContextUIFlow> _subscribed;
};

Toolkit::UIView::UIView* BuildUIBottomBar(Engine::GameObject& root);

}  // namespace Cadenzo
