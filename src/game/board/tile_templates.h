#pragma once

#include "engine/graphics/color.h"
#include "game/board/theme_view_module.h"
#include "game/board/tile_art.h"

#include <memory>
#include <vector>

namespace Cadenzo {

class TileBase;
class TileVFX;

/// How one tile kind looks: the head's outline, colour and size, the trail's colour and width for held kinds, and
/// the cap at the trail's start.
struct TileLook {
    TileShape shape = TileShape::RoundSquare;
    Engine::Color color;
    /// Head height in world units before the block scale.
    float size = 0.42f;
    /// Held kinds: trail colour at its end (the start takes `color`) and width before the block scale.
    Engine::Color trailEnd;
    float trailWidth = 0.33f;
};

/// The templates of the board: every function builds an object tree under `parent`, wires it and answers its
/// component. Trees are built inactive; the pool activates what it hands out.
class TileTemplates final {
public:
    static TileBase& Single(Engine::GameObject& parent, const TileLook& look, bool swipe);
    static TileBase& Long(Engine::GameObject& parent, const TileLook& look, bool swipe);
    static TileBase& ZigZag(Engine::GameObject& parent, const TileLook& look, bool swipe);
    /// A burst where a one-touch tile was hit.
    static TileVFX& HitBurst(Engine::GameObject& parent, Engine::Color color);
    /// Sparks that follow the figure along a held tile.
    static TileVFX& HoldSparks(Engine::GameObject& parent, Engine::Color color);
    static TileVFX& SwipeBurst(Engine::GameObject& parent);
    static TileVFX& SwipeSmooth(Engine::GameObject& parent);

    /// The look of each of the fifteen note types the charts produce.
    static TileLook LookOf(RhythmTile::ExternalModule::NoteType type);
    /// The note types with a template: one-touch, held and curved, each plain, swipe, strong, stage and both.
    static const std::vector<RhythmTile::ExternalModule::NoteType>& NoteTypes();
    /// The template list of the placement module.
    static std::vector<TileTypeDefinition> Definitions();
    /// A placement module dressed with these templates.
    static std::shared_ptr<ThemeViewModule> MakeThemeViewModule();
};

}  // namespace Cadenzo
