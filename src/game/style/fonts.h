#pragma once

#include "engine/graphics/color.h"
#include "engine/ui/layout_group.h"

#include <memory>

namespace Engine {
class IGlyphSource;
}

namespace Cadenzo::Style {

enum class Weight { Regular, Medium, Bold };

/// How a text looks: weight, size in canvas units, colour and alignment.
struct TextStyle {
    Weight weight = Weight::Medium;
    float size = 40;
    Engine::Color color{0xF5 / 255.f, 0xF3 / 255.f, 0xFF / 255.f};
    Engine::Alignment align = Engine::Alignment::MiddleCenter;

    TextStyle Sized(float s) const {
        TextStyle t = *this;
        t.size = s;
        return t;
    }
    TextStyle Colored(Engine::Color c) const {
        TextStyle t = *this;
        t.color = c;
        return t;
    }
    TextStyle Aligned(Engine::Alignment a) const {
        TextStyle t = *this;
        t.align = a;
        return t;
    }
};

// The type scale.
TextStyle Display();  ///< big numbers: scores, countdowns
TextStyle Title();    ///< screen titles
TextStyle Heading();  ///< card titles, song names
TextStyle Body();     ///< running text
TextStyle Caption();  ///< secondary lines, dim
TextStyle ButtonText();
TextStyle Small();  ///< tags and tab labels

/// Glyphs of the game's faces in a weight (Quicksand, with Inter for what it lacks); bold runs use the bold face.
std::shared_ptr<Engine::IGlyphSource> Glyphs(Weight weight);

}  // namespace Cadenzo::Style
