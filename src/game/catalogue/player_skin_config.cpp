/*
 * Turns a skin row's preview offset text into a vector: "12;-3.5" gives (12, -3.5), and pieces
 * after the second are ignored.
 */
#include "game/catalogue/player_skin_config.h"

#include "engine/core/string_util.h"
#include "engine/core/text_format.h"

namespace Cadenzo {

glm::vec2 PlayerSkinConfig::AnchorOffset() const {
    const std::vector<std::string> pieces = Engine::Split(anchorOffset, ';');
    if (pieces.size() < 2) return {0, 0};
    return {Engine::TryParseFloat(pieces[0]).value_or(0.0f), Engine::TryParseFloat(pieces[1]).value_or(0.0f)};
}

}  // namespace Cadenzo
