#pragma once

#include "engine/scene/component.h"

#include <string>
#include <string_view>
#include <vector>

namespace GameKit::FTUE {

/// Marks a UI element that guiding steps lift above the popups while they talk about it.
class FTUEGuidingTarget final : public Engine::Component {
public:
    /// The order a lifted element is drawn at, above every popup.
    static constexpr int kGuidingSortingOrder = 10000;
    /// The sorting layer of the screens ("GUIScreen"); the app sets it to the layer its views use. 0 by default.
    static inline int guiScreenSortingLayer = 0;

    std::string TargetId;

    /// Gives the element a canvas of its own (the one it has, or a new one) at the guiding layer and order.
    void ShowFTUEGuiding();
    /// Removes the element's canvas, if it has one.
    void HideFTUEGuidingTarget();

    /// Every target with this id in the loaded scenes (the persistent one first), each once.
    static std::vector<Engine::Handle<FTUEGuidingTarget>> FindAll(std::string_view targetId);
};

}  // namespace GameKit::FTUE
