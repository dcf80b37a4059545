#pragma once

#include "engine/core/stable_list.h"
#include "engine/scene/component.h"
#include "kit/widgets/ui_tab_group.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class HorizontalLayoutGroup;
class ScrollRect;
}  // namespace Engine

namespace Cadenzo {

class HomeFilterConfig;
class UIHomeTabItem;

/// The row of remote filter tabs above the home song list; it scrolls the chosen tab into view.
class UIHomeFilterVer2 final : public Engine::Component {
public:
    // --- template data ---
    /// Builds one tab under the container.
    std::function<UIHomeTabItem&(Engine::GameObject& container)> tabTemplate;
    Engine::Handle<Engine::GameObject> container;
    /// The horizontal scroller; its own object's when not set.
    Engine::Handle<Engine::ScrollRect> scrollRect;
    /// The row's layout group, on the container; the spacing and left padding are measured from it.
    Engine::Handle<Engine::HorizontalLayoutGroup> horizontalLayoutGroup;
    float _scrollAnimDuration = 0.25f;

    /// Builds the tabs once, one per distinct filter text in table order, selects the first and answers its id.
    std::string Initialize(const Engine::StableList<HomeFilterConfig>& rows,
                           std::function<void(const std::string&)> onTabSelected);
    /// Selects the tab "All" and tells the listener.
    void TryToSwitchToFilterAll();
    const std::vector<std::string>& TabIds() const { return _tabIds; }
    GameKit::UITabGroup& Group() { return _tabGroup; }

    /// Where the row stops for tab `index` of `count`: the left padding plus the tabs before it and their spacing,
    /// less half of its left neighbour, clamped to the scrollable width, as a fraction of it.
    static float TabIndexToHorizontalNormalized(int index, const std::vector<float>& widths, float spacing,
                                                float leftPadding, float contentWidth, float viewportWidth);

protected:
    void Awake() override;
    void Update() override;

private:
    /// Lays the row out at once and measures its spacing and left padding.
    void SetUpAnimate();
    void ScrollToSelectedTabAnimated();
    bool _isInited = false;
    float _spacing = 0, _leftPadding = 0;
    GameKit::UITabGroup _tabGroup;
    std::vector<std::string> _tabIds;
    std::vector<Engine::Handle<Engine::GameObject>> _tabObjects;
    std::function<void(const std::string&)> _onTabSelected;
    struct Animation {
        bool active = false;
        float from = 0, to = 0, elapsed = 0, duration = 0.25f;
    } _animation;
};

}  // namespace Cadenzo
