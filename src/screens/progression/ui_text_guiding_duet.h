#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Label;
}

namespace Cadenzo {

/// The line that tells the player what unlocks duet mode: the stars to collect and the level to reach, read from
/// the level row that grants it each time the line is enabled. With no such row the line keeps its text.
class UITextGuidingDuet final : public Engine::Component {
public:
    /// Nine spaces after the stars leave room for the star icon.
    static constexpr const char* Text = "Collect {0}         &\nUpgrade to level {1}";

    Engine::Handle<Engine::Label> _text;

    void SetText(int collectCount, int upgradeLevel);

protected:
    void OnEnable() override;
};

}  // namespace Cadenzo
