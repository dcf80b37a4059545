/*
 * Turns the remote filter rows into tabs and slides the row so that the selected tab comes into
 * view. Initialize builds the tabs once, hooks the tab group and starts the first slide; later
 * selections reach the caller's listener first and then start their own. A slide is just a record
 * of start, target and elapsed time, which Update plays on the scroll rect frame by frame. The id
 * and object lists are filled in step, so an index found in one is valid in the other.
 */
#include "screens/song_list/ui_home_filter_ver2.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "game/catalogue/home_filter_config.h"
#include "kit/widgets/ui_tab.h"
#include "screens/home/ui_home_tab_item.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace Cadenzo {

std::string UIHomeFilterVer2::Initialize(const Engine::StableList<HomeFilterConfig>& rows,
                                         std::function<void(const std::string&)> onTabSelected) {
    // Without a container or template nothing is marked as done, so a later call can still build.
    // Once built, further calls ignore both arguments and only answer the selected id.
    if (!_isInited && container && tabTemplate) {
        _isInited = true;
        std::vector<GameKit::UITab*> tabs;
        std::set<std::string> seen;
        for (const HomeFilterConfig& row : rows) {
            // A name the table repeats gets one tab, the first: the tab group refuses a second id.
            if (!seen.insert(row.filter).second) {
                Engine::Log::Warning("Home filter {} is listed twice", row.filter);
                continue;
            }
            UIHomeTabItem& tab = tabTemplate(*container);
            tab.SetTabId(row.filter);
            tabs.push_back(&tab);
            _tabIds.push_back(row.filter);
            _tabObjects.emplace_back(tab.GetGameObject());
        }
        _tabGroup.Init(tabs, 0);
        _onTabSelected = std::move(onTabSelected);
        // Hooked up after Init, so the initial selection does not reach the listener; the caller
        // learns it from the return value.
        _tabGroup.OnTabSelected.Add(
            [this](const std::string& id) {
                if (_onTabSelected) _onTabSelected(id);
                ScrollToSelectedTabAnimated();
            },
            this);
        SetUpAnimate();
        ScrollToSelectedTabAnimated();
    }
    return _tabGroup.SelectedTab() ? _tabGroup.SelectedTab()->TabId() : std::string();
}

void UIHomeFilterVer2::Awake() {
    if (!scrollRect)
        if (auto* own = GetGameObject().GetComponent<Engine::ScrollRect>())
            scrollRect = Engine::Handle<Engine::ScrollRect>(own);
}

void UIHomeFilterVer2::SetUpAnimate() {
    if (_tabObjects.size() < 2) return;
    // The tabs were just made: place them now, so that the first scroll sees their widths and the row's own.
    if (auto* canvas = GetGameObject().GetComponentInParent<Engine::Canvas>()) canvas->UpdateLayout();
    if (!horizontalLayoutGroup) return;
    _spacing = horizontalLayoutGroup->spacing;
    _leftPadding = horizontalLayoutGroup->paddingLeft;
}

void UIHomeFilterVer2::TryToSwitchToFilterAll() { _tabGroup.SetTabSelected("All"); }

// With four tabs 100 wide, spacing 10, padding 20, content 460 and viewport 260, the row can
// scroll 200. Index 2 starts at 20 + 110 + 110 = 240, less half its neighbour is 190, so the
// answer is 0.95. Index 3 gives 300, which clamps to 1.
float UIHomeFilterVer2::TabIndexToHorizontalNormalized(int index, const std::vector<float>& widths, float spacing,
                                                       float leftPadding, float contentWidth, float viewportWidth) {
    const int count = static_cast<int>(widths.size());
    if (count < 2) return 0;
    const float scrollable = contentWidth - viewportWidth;
    // Content that fits has nowhere to scroll; leaving here also keeps the division below away
    // from zero.
    if (scrollable <= 0) return 0;
    float x = leftPadding;
    for (int i = 0; i < index && i < count; ++i) x += widths[static_cast<std::size_t>(i)] + spacing;
    if (index > 0 && index <= count) x -= widths[static_cast<std::size_t>(index - 1)] / 2;
    return std::clamp(x, 0.f, scrollable) / scrollable;
}

void UIHomeFilterVer2::ScrollToSelectedTabAnimated() {
    if (!scrollRect || !_tabGroup.SelectedTab()) return;
    const auto found = std::find(_tabIds.begin(), _tabIds.end(), _tabGroup.SelectedTab()->TabId());
    std::vector<float> widths;
    widths.reserve(_tabObjects.size());
    // A tab whose object is gone still gets an entry, of width 0, so the indices keep matching the
    // ids.
    for (auto& tab : _tabObjects) widths.push_back(tab ? Engine::RectOf(*tab).sizeDelta.x : 0);
    const float target =
        TabIndexToHorizontalNormalized(static_cast<int>(found - _tabIds.begin()), widths, _spacing, _leftPadding,
                                       scrollRect->ContentSize().x, scrollRect->ViewSize().x);
    // Leftover drag momentum would otherwise work against the slide.
    scrollRect->StopMovement();
    const float from = scrollRect->NormalizedPosition().x;
    // Already in place: this also cancels a slide still running towards an earlier tab.
    if (std::abs(from - target) < 1e-4f) {
        _animation.active = false;
        return;
    }
    // Replacing the record restarts from the current position, so a selection made in mid-slide
    // carries on without a jump. The lower bound on the duration keeps Update from dividing by
    // zero.
    _animation = {true, from, std::clamp(target, 0.f, 1.f), 0, std::max(_scrollAnimDuration, 0.0001f)};
}

void UIHomeFilterVer2::Update() {
    if (!_animation.active || !scrollRect) return;
    _animation.elapsed += Engine::Time::DeltaTime();
    const float t = std::clamp(_animation.elapsed / _animation.duration, 0.f, 1.f);
    // Slow at both ends: a quarter of the time covers about 0.16 of the way, half the time covers
    // half.
    const float eased = t * t * (3 - 2 * t);
    // The last step writes the target itself, so no rounding error from the blend remains.
    const float x = _animation.elapsed >= _animation.duration
                        ? _animation.to
                        : _animation.from + (_animation.to - _animation.from) * eased;
    scrollRect->SetNormalizedPosition({x, scrollRect->NormalizedPosition().y});
    if (_animation.elapsed >= _animation.duration) _animation.active = false;
}

}  // namespace Cadenzo
