/*
 * Translates a button accent into its flat colour and into the text colour that goes on it.
 */
#include "game/style/palette.h"

namespace Cadenzo::Style {

Engine::Color AccentColor(Accent accent) {
    switch (accent) {
        case Accent::Cyan:
            return Cyan;
        case Accent::Pink:
            return Pink;
        case Accent::Gold:
            return Gold;
        case Accent::Violet:
            return Violet;
    }
    // Reached only by a value outside the four enumerators.
    return Cyan;
}

Engine::Color OnAccent(Accent accent) { return accent == Accent::Pink || accent == Accent::Violet ? Text : Ink; }

}  // namespace Cadenzo::Style
