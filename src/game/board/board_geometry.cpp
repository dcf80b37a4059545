/*
 * Supplies the play field's measures, reading the resource once on the first call of Shared and
 * returning the same object from then on.
 */
#include "game/board/board_geometry.h"

#include "engine/core/json_mapping.h"
#include "engine/core/log.h"
#include "engine/platform/resources.h"

namespace Cadenzo {

const BoardGeometry& BoardGeometry::Shared() {
    static const BoardGeometry geometry = [] {
        BoardGeometry g;
        if (auto text = Engine::Resources::LoadText("BoardGeometry")) {
            // Read into a separate object, so a failed read leaves the defaults in g untouched.
            BoardGeometry read;
            const auto result = Engine::Deserialize(*text, read);
            if (result.Ok())
                g = read;
            else
                Engine::Log::Error("BoardGeometry: " + result.ToString());
        }
        return g;
    }();
    return geometry;
}

}  // namespace Cadenzo
