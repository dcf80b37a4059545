#pragma once

#include "engine/graphics/color.h"
#include "engine/scene/component.h"

#include <string>

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Cadenzo {

/// One row of a profile's general figures: its value over a background whose colour alternates row by row.
class UIProfileGeneralElm final : public Engine::Component {
public:
    Engine::Handle<Engine::Label> _valueText;
    Engine::Handle<Engine::Image> _bgImage;
    Engine::Color _colorBG1 = Engine::Color::White(), _colorBG2 = Engine::Color::White();

    /// An odd `index` (-1 included) takes the second colour, an even one the first.
    void Init(const std::string& value, int index);
};

}  // namespace Cadenzo
