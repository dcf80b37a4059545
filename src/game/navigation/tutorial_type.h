#pragma once

#include <vector>

namespace Cadenzo::UITutorialPopup {

/// The tutorial cards, one per tile kind.
enum class TutorialType { None = 0, Normal = 1, Long = 2, ZigZag = 3, Swipe = 4 };

/// Element 0 of the data of "UITutorialPopup": the cards, shown one after another.
using TutorialList = std::vector<TutorialType>;

}  // namespace Cadenzo::UITutorialPopup
