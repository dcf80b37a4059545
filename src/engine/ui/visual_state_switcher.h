#pragma once

#include "engine/core/life.h"
#include "engine/graphics/color.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite_frame.h"

#include <string>
#include <utility>
#include <vector>

namespace Engine {

class Graphic;
class Image;

/// Named looks of a widget (locked, selected, owned...): each state turns objects on or off and may set colours
/// and sprites.
class VisualStateSwitcher final : public Component {
public:
    struct State {
        std::string name;
        std::vector<Handle<GameObject>> activate, deactivate;
        std::vector<std::pair<Handle<Graphic>, Color>> colors;
        std::vector<std::pair<Handle<Image>, SpriteFrame>> sprites;
    };

    /// Adds or replaces a state; returns it for filling in.
    State& AddState(std::string name);
    /// Shows a state; an unknown name is logged and changes nothing. Returns whether the state exists.
    bool SetState(const std::string& name);
    const std::string& CurrentState() const { return _current; }

private:
    std::vector<State> _states;
    std::string _current;
};

}  // namespace Engine
