#pragma once

#include "engine/core/life.h"
#include "engine/scene/component.h"

namespace Engine {
class Label;
}

namespace GameKit {

class HardwareComparisonMethod;
class AutoQualityByHardwareInfo;

/// Shows what the hardware kit makes of the running device: its score, its description and the quality level
/// applied, one per line.
class HardwareInfoSample final : public Engine::Component {
public:
    Engine::Handle<Engine::Label> text;
    Engine::Handle<HardwareComparisonMethod> comparison;
    Engine::Handle<AutoQualityByHardwareInfo> autoQuality;

    /// Fills the label; also answers the text.
    std::string ShowInfo();
};

}  // namespace GameKit
