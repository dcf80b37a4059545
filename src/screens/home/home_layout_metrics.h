#pragma once

namespace Cadenzo::HomeLayout {

// The home shell's bands on the 1080-wide canvas: the tab screens keep clear of the two bars.
inline constexpr float kTopBarHeight = 200;
inline constexpr float kBottomBarHeight = 200;
inline constexpr float kSideMargin = 36;
/// Where the song list starts under the mode switch, the search field and the filter tabs.
inline constexpr float kListTop = kTopBarHeight + 140 + 110 + 130;

}  // namespace Cadenzo::HomeLayout
