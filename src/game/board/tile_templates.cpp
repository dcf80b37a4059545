/*
 * Builds the board's tiles and effects in code, as object trees with their components wired
 * together. LookOf turns a note type into shape, colours and sizes, and Single, Long and ZigZag
 * build a tile from that look. Definitions pairs each listed note type with a tile builder, an
 * effect builder and pool sizes, and MakeThemeViewModule hands these over with the two swipe
 * effects. The builders run only when their callbacks are called, so each callback carries its own
 * copy of the look or colour.
 */
#include "game/board/tile_templates.h"

#include "engine/graphics/mesh.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/game_object.h"
#include "game/board/board_geometry.h"
#include "game/board/board_sorting.h"
#include "game/board/frame_top_clip.h"
#include "game/board/glow_pulse.h"
#include "game/board/head_block.h"
#include "game/board/ribbon_mesh_view.h"
#include "game/board/swipe_block.h"
#include "game/board/tile_long.h"
#include "game/board/trail_curve.h"
#include "game/board/trail_long.h"
#include "game/board/trail_outer.h"
#include "game/style/palette.h"
#include "game/style/particle_builder.h"
#include "rhythm/curve_mesh/curvy_tile.h"

namespace Cadenzo {

using RhythmTile::ExternalModule::NoteType;

namespace {

// Each picture gets its own child object, so a caller can move, pulse or hide it without touching
// its siblings.
Engine::SpriteRenderer& Picture(Engine::GameObject& parent, const std::string& name, TileShape shape, float size,
                                Engine::Color color, int layer, bool glow = false) {
    Engine::GameObject& o = parent.CreateChild(name);
    auto& sprite = o.AddComponent<Engine::SpriteRenderer>();
    sprite.SetSprite(TileArt::Get(shape, size));
    sprite.SetColor(color);
    sprite.SetSortingLayer(layer);
    if (glow) sprite.SetMaterial(&Engine::Material::Additive());
    return sprite;
}

Engine::Color Ink() { return Style::Ink; }

/// The head: the kind's outline with a breathing glow behind it.
HeadBlock& Head(Engine::GameObject& tile, const TileLook& look) {
    Engine::GameObject& headObject = tile.CreateChild("Head");
    // The glow is sized from the look, so it grows with the outline: a size of 0.5 gives a glow of
    // 1.1.
    auto& glow = Picture(headObject, "Glow", TileShape::Glow, look.size * 2.2f, look.color.WithAlpha(0.55f),
                         BoardSorting::Tile, true);
    glow.GetGameObject().AddComponent<GlowPulse>();
    // The outline sits on the head object itself and the glow on a child, so switching the head
    // off hides both.
    auto& sprite = headObject.AddComponent<Engine::SpriteRenderer>();
    sprite.SetSprite(TileArt::Get(look.shape, look.size));
    sprite.SetColor(look.color);
    sprite.SetSortingLayer(BoardSorting::Tile);
    auto& head = headObject.AddComponent<HeadBlock>();
    head.SetRenderer(sprite);
    return head;
}

/// The swipe marker: an upward chevron with its glow, and a dim chevron for the missed look.
SwipeBlock& Marker(Engine::GameObject& tile, bool onHead) {
    Engine::GameObject& o = tile.CreateChild("Swipe");
    // Everything of the normal look hangs under one object, so it can be moved or switched as a
    // whole against the miss picture.
    Engine::GameObject& normal = o.CreateChild("Normal");
    normal.GetTransform().SetLocalPosition({0, onHead ? -0.2f : 0.f, 0});
    // On a head the chevron lies on the tile's own outline, shifted down by 0.2. At the end of a
    // trail there is no head behind it, so it brings its own pad and glow.
    if (!onHead) {
        auto& pad = Picture(normal, "Pad", TileShape::RoundSquare, 0.36f, Style::Gold, BoardSorting::TileMarker);
        // Pad, arrow and miss picture share a layer, so the orders 0, 1 and 2 settle which lies on
        // top.
        pad.SetSortingOrder(0);
        Picture(normal, "Glow", TileShape::Glow, 0.9f, Style::Gold.WithAlpha(0.6f), BoardSorting::Tile, true)
            .GetGameObject()
            .AddComponent<GlowPulse>()
            .rate = 2.4f;
    }
    Picture(normal, "Arrow", TileShape::Chevron, 0.22f, Ink(), BoardSorting::TileMarker).SetSortingOrder(1);
    auto& miss = Picture(o, "Miss", TileShape::Chevron, 0.26f, Engine::Color::White(), BoardSorting::TileMarker);
    miss.SetSortingOrder(2);
    miss.GetGameObject().GetTransform().SetLocalPosition({0, onHead ? -0.2f : 0.f, 0});
    // The miss look starts hidden; otherwise both chevrons would show at once.
    miss.GetGameObject().SetActive(false);
    // The trigger sits on the marker's root, so it follows when TileLong moves the marker to the
    // last path point.
    auto& trigger = o.AddComponent<Engine::BoxCollider2D>(glm::vec2(0.5f, 0.3f));
    auto& marker = o.AddComponent<SwipeBlock>();
    marker.SetParts(normal.GetTransform(), normal, miss, trigger);
    return marker;
}

// The common base of the tile kinds. The caller adds the collider, head and trail and must then
// call SetParts on the result.
template <class T>
T& TileObject(Engine::GameObject& parent, const std::string& name) {
    Engine::GameObject& o = parent.CreateChild(name);
    o.SetTag("Tile");
    o.AddComponent<FrameTopClip>();
    return o.AddComponent<T>();
}

// This is only the box's starting size; the size taken from the board goes to the tile separately,
// through SetParts.
Engine::BoxCollider2D& TileCollider(TileBase& tile) {
    return tile.GetGameObject().AddComponent<Engine::BoxCollider2D>(glm::vec2(0.33f, 0.33f));
}

glm::vec2 ColliderSize() {
    // Read when a template is built, so the board geometry must be set up before the first tile is
    // made.
    const BoardGeometry& g = BoardGeometry::Shared();
    return {g.tileWidth, g.tileHeight};
}

/// A board effect's emitter: world-space sparks in the tile's colour that fade and shrink over their lives.
ParticleBuilder Particles(Engine::GameObject& parent, const std::string& name, Engine::Color color) {
    ParticleBuilder p(parent, name, TileArt::Get(TileShape::Spark, 1).texture, BoardSorting::Effect);
    // The second colour is 30% of the way to white, so a channel of 0.5 becomes 0.65 there.
    p.Colour({color, Engine::Color::Lerp(color, Engine::Color::White(), 0.3f)});
    auto& s = p.Settings();
    s.colorOverLifetime.keys = {{0, Engine::Color::White()}, {1, Engine::Color::White().WithAlpha(0)}};
    s.sizeOverLifetime.keys = {{0, 1}, {1, 0.2f}};
    // In world space, sparks already emitted stay where they are when the emitter moves on. An
    // effect that should travel with its emitter has to override this, as the glow in HoldSparks
    // does.
    s.space = Engine::SimulationSpace::World;
    return p;
}

}  // namespace

TileBase& TileTemplates::Single(Engine::GameObject& parent, const TileLook& look, bool swipe) {
    auto& tile = TileObject<TileSingle>(parent, "TileSingle");
    auto& collider = TileCollider(tile);
    HeadBlock& head = Head(tile.GetGameObject(), look);
    // A null marker is how a tile without a swipe is told apart; TileLong::Rerender also checks
    // for it before placing the marker.
    SwipeBlock* marker = swipe ? &Marker(tile.GetGameObject(), true) : nullptr;
    tile.SetParts(collider, ColliderSize(), &head, marker);
    return tile;
}

namespace {

/// The caps at both ends of a trail: the kind's outline where the hold starts, a small dot where it ends.
struct TrailCaps {
    // The start is a whole object because it groups a glow and a cap; of the end dot only the
    // transform is needed, to place it.
    Engine::GameObject& start;
    Engine::Transform& end;
};

// Both caps are children of the trail object, so they move with it and vanish when TileLong
// switches the trail off.
TrailCaps Caps(Engine::GameObject& trail, const TileLook& look) {
    Engine::GameObject& start = trail.CreateChild("Start");
    Picture(start, "StartGlow", TileShape::Glow, look.size * 2.f, look.color.WithAlpha(0.5f), BoardSorting::Tile, true)
        .GetGameObject()
        .AddComponent<GlowPulse>();
    // The cap is raised by 0.3 of its size, which is 0.12 for a size of 0.4.
    Picture(start, "StartCap", look.shape, look.size, look.color, BoardSorting::TileMarker)
        .GetGameObject()
        .GetTransform()
        .SetLocalPosition({0, look.size * 0.3f, 0});
    // A quarter wider than the trail, so the dot shows on both sides: a width of 0.33 gives
    // 0.4125.
    auto& end =
        Picture(trail, "EndCap", TileShape::Circle, look.trailWidth * 1.25f, look.trailEnd, BoardSorting::TileMarker);
    return {start, end.GetTransform()};
}

}  // namespace

// Builds the straight held tile: a trail object with a box trigger, an outer capsule, a band and
// the two caps. The parts must exist before the trail's SetParts, which takes them by reference or
// pointer.
TileBase& TileTemplates::Long(Engine::GameObject& parent, const TileLook& look, bool swipe) {
    auto& tile = TileObject<TileLong>(parent, "TileLong");
    auto& collider = TileCollider(tile);
    HeadBlock& head = Head(tile.GetGameObject(), look);
    Engine::GameObject& trailObject = tile.GetGameObject().CreateChild("Trail");
    auto& trigger = trailObject.AddComponent<Engine::BoxCollider2D>();
    Engine::GameObject& outerObject = trailObject.CreateChild("Outer");
    auto& outerSprite = outerObject.AddComponent<Engine::SpriteRenderer>();
    outerSprite.SetSprite(TileArt::Get(TileShape::Capsule, look.trailWidth));
    // Sliced drawing lets the capsule be stretched to the hold's length without distorting its
    // round ends.
    outerSprite.SetDrawMode(Engine::SpriteDrawMode::Sliced);
    outerSprite.SetColor(look.color.WithAlpha(0.7f));
    auto& outer = outerObject.AddComponent<TrailLongOuter>();
    outer.SetSprite(outerSprite);
    Engine::GameObject& bandObject = trailObject.CreateChild("Band");
    auto& band = bandObject.AddComponent<Engine::SpriteRenderer>();
    band.SetSprite(TileArt::Get(TileShape::Capsule, look.trailWidth));
    band.SetDrawMode(Engine::SpriteDrawMode::Sliced);
    // One sprite has a single colour, so the band takes the midpoint of the two trail colours that
    // a ribbon can blend along its length.
    band.SetColor(Engine::Color::Lerp(look.color, look.trailEnd, 0.5f));
    TrailCaps caps = Caps(trailObject, look);
    auto& trail = trailObject.AddComponent<TrailLong>();
    trail.width = look.trailWidth;
    trail.SetMaterial(Engine::Material::Default());
    outer.SetMaterial(Engine::Material::Additive());
    // `caps.end` is a reference, so its address is that of the scene's transform and stays good
    // after the local `caps` is gone.
    trail.SetParts(band, trigger, &outer, &caps.end);
    trail.SetStartCap(caps.start);
    SwipeBlock* marker = swipe ? &Marker(tile.GetGameObject(), false) : nullptr;
    tile.SetParts(collider, ColliderSize(), &head, marker);
    // Without this TileLong would lay no path, and its remaining length would read 0, which counts
    // as a completed hold.
    tile.SetTrail(trail);
    return tile;
}

namespace {

// The pointers only refer to components on the ribbon's object; nothing here owns or frees them.
struct Ribbon {
    Braxel::CurveMesh::CurvyTile* curve;
    RibbonMeshView* view;
    Engine::MeshRenderer* renderer;
};

Ribbon MakeRibbon(Engine::GameObject& parent, const std::string& name, Engine::Color start, Engine::Color end) {
    Engine::GameObject& o = parent.CreateChild(name);
    // The ribbon is built in its local x-z plane: turned so that z runs up the trail.
    o.GetTransform().SetLocalEulerAngles({-90, 0, 0});
    auto& curve = o.AddComponent<Braxel::CurveMesh::CurvyTile>();
    auto& filter = o.AddComponent<Engine::MeshFilter>();
    auto& renderer = o.AddComponent<Engine::MeshRenderer>();
    auto& view = o.AddComponent<RibbonMeshView>();
    view.startColor = start;
    view.endColor = end;
    view.Setup(curve, filter);
    return {&curve, &view, &renderer};
}

}  // namespace

// Builds the curved held tile. TileZigZag adds no behaviour of its own, so what differs from Long
// comes from the trail: ribbon meshes in place of stretched sprites, and a TrailCurve, which
// TileLong::EndTile looks for.
TileBase& TileTemplates::ZigZag(Engine::GameObject& parent, const TileLook& look, bool swipe) {
    auto& tile = TileObject<TileZigZag>(parent, "TileZigZag");
    auto& collider = TileCollider(tile);
    HeadBlock& head = Head(tile.GetGameObject(), look);
    Engine::GameObject& trailObject = tile.GetGameObject().CreateChild("Trail");
    // A box cannot follow a path that turns, so the trigger here is a polyline.
    auto& trigger = trailObject.AddComponent<Engine::PolylineCollider2D>();
    // Outer and band are separate ribbons, each with its own curve component and mesh, so both
    // have to be given the path.
    Ribbon outerRibbon = MakeRibbon(trailObject, "Outer", look.color.WithAlpha(0.6f), look.trailEnd.WithAlpha(0.6f));
    // Added to the outer ribbon's own object, reached through its renderer, so it sits beside the
    // curve and view it is given.
    auto& outer = outerRibbon.renderer->GetGameObject().AddComponent<TrailCurveOuter>();
    outer.SetRibbon(*outerRibbon.curve, *outerRibbon.view, *outerRibbon.renderer);
    outer.SetMaterial(Engine::Material::Additive());
    Ribbon band = MakeRibbon(trailObject, "Band", look.color, look.trailEnd);
    TrailCaps caps = Caps(trailObject, look);
    auto& trail = trailObject.AddComponent<TrailCurve>();
    trail.width = look.trailWidth;
    trail.SetMaterial(Engine::Material::Default());
    trail.SetParts(*band.curve, *band.view, *band.renderer, trigger, &outer, &caps.end);
    trail.SetStartCap(caps.start);
    SwipeBlock* marker = swipe ? &Marker(tile.GetGameObject(), false) : nullptr;
    tile.SetParts(collider, ColliderSize(), &head, marker);
    tile.SetTrail(trail);
    return tile;
}

TileVFX& TileTemplates::HitBurst(Engine::GameObject& parent, Engine::Color color) {
    Engine::GameObject& o = parent.CreateChild("HitBurst");
    // The reference is used after the temporary builder is gone, so it must name the particle
    // system in the scene and not anything inside the builder.
    Engine::ParticleSystem& sparks = Particles(o, "Sparks", color)
                                         .Burst(24, 0.6f)
                                         .Circle(0.15f)
                                         .Speed({2.f, 4.5f})
                                         .Lifetime({0.3f, 0.55f})
                                         .Size({0.16f, 0.32f});
    // Kept as a builder because one more setting follows the chain.
    auto flash = Particles(o, "Flash", color).Burst(1, 0.6f).Speed(0).Lifetime(0.3f).Size(1.6f);
    // Replaces the shrinking curve from Particles: the flash is a single particle that swells from
    // 0.5 to 1.4 while it fades.
    flash.Settings().sizeOverLifetime.keys = {{0, 0.5f}, {1, 1.4f}};
    auto& vfx = o.AddComponent<TileVFX>();
    vfx.SetParticles({&sparks, &flash.System()});
    return vfx;
}

// Streams instead of bursting, because it has to last as long as the hold. TileLong moves the
// whole object to the trail's current point each frame while the hold goes on.
TileVFX& TileTemplates::HoldSparks(Engine::GameObject& parent, Engine::Color color) {
    Engine::GameObject& o = parent.CreateChild("HoldSparks");
    Engine::ParticleSystem& sparks = Particles(o, "Sparks", color)
                                         .Stream(50)
                                         .Cone(40, 0.12f)
                                         .Speed({1.f, 2.4f})
                                         .Lifetime({0.25f, 0.5f})
                                         .Size({0.14f, 0.28f});
    auto glowBuilder = Particles(o, "Glow", color).Stream(12).Speed(0).Lifetime(0.25f).Size(1.2f);
    // The glow must stay on the contact point as the effect moves, while the sparks keep the world
    // space set by Particles and trail behind.
    glowBuilder.Settings().space = Engine::SimulationSpace::Local;
    Engine::ParticleSystem& glow = glowBuilder;
    auto& vfx = o.AddComponent<TileVFX_Long>();
    vfx.SetParticles({&sparks, &glow});
    // The glow is passed twice, as a particle system and as an object, while the sparks are passed
    // only as a system.
    vfx.SetFadeParts({&sparks, &glow}, {&glow.GetGameObject()});
    return vfx;
}

TileVFX& TileTemplates::SwipeBurst(Engine::GameObject& parent) {
    Engine::GameObject& o = parent.CreateChild("SwipeBurst");
    Engine::ParticleSystem& sparks = Particles(o, "Sparks", Style::Gold)
                                         .Burst(26, 0.7f)
                                         .Cone(20)
                                         .Speed({3.f, 6.f})
                                         .Lifetime({0.3f, 0.6f})
                                         .Size({0.08f, 0.18f});
    auto& vfx = o.AddComponent<TileVFX>();
    // Longer than the longest spark life of 0.6, so sparks from the start of the burst can fade
    // out fully.
    vfx.duration = 0.7f;
    vfx.SetParticles({&sparks});
    return vfx;
}

// A second swipe effect in the same gold, spread over a tall box instead of a cone, with slower
// and shorter-lived sparks.
TileVFX& TileTemplates::SwipeSmooth(Engine::GameObject& parent) {
    Engine::GameObject& o = parent.CreateChild("SwipeSmooth");
    Engine::ParticleSystem& streak = Particles(o, "Streak", Style::Gold)
                                         .Burst(14, 0.7f)
                                         .Box({0.15f, 1.2f})
                                         .Speed({1.f, 2.f})
                                         .Lifetime({0.25f, 0.45f})
                                         .Size({0.12f, 0.24f});
    auto& vfx = o.AddComponent<TileVFX>();
    vfx.duration = 0.7f;
    vfx.SetParticles({&streak});
    return vfx;
}

// Crosses 3 bases with 5 modifiers into 15 types, built once on the first call. The reference
// stays good for the rest of the program. Swipe is not combined with Strong or Stage here, so a
// type with both gets no definition.
const std::vector<NoteType>& TileTemplates::NoteTypes() {
    static const std::vector<NoteType> types = [] {
        std::vector<NoteType> out;
        const NoteType bases[] = {NoteType::Single, NoteType::Long, NoteType::Long | NoteType::Curve};
        // None keeps the plain base in the list.
        const NoteType mods[] = {NoteType::None, NoteType::Swipe, NoteType::Strong, NoteType::Stage,
                                 NoteType::Stage | NoteType::Strong};
        for (NoteType base : bases)
            for (NoteType mod : mods) out.push_back(base | mod);
        return out;
    }();
    return types;
}

// Rules are applied from general to special and later ones overwrite earlier ones, so the order of
// the ifs is the priority: swipe, then strong, then stage, then stage with strong.
TileLook TileTemplates::LookOf(NoteType type) {
    using RhythmTile::ExternalModule::HasFlag;
    const bool held = HasFlag(type, NoteType::Long), curve = HasFlag(type, NoteType::Curve);
    const bool swipe = HasFlag(type, NoteType::Swipe), strong = HasFlag(type, NoteType::Strong);
    const bool stage = HasFlag(type, NoteType::Stage);
    TileLook look;
    const float width = BoardGeometry::Shared().ribbonWidth;
    if (!held) {
        look.color = Style::Cyan;
        if (swipe) look.color = Style::Gold;
        // These assignments replace the whole look, so a swipe's gold does not survive them. The
        // trail values are only fillers, as Single never reads them.
        if (strong) look = {TileShape::Hexagon, Style::Violet, 0.5f, {}, 0.33f};
        if (stage) look = {TileShape::Star, Style::Green, 0.5f, {}, 0.33f};
        // Must come last: a type with both flags passes through the hexagon and the star before it
        // ends as the diamond of size 0.56.
        if (stage && strong) look = {TileShape::Diamond, Style::Pink, 0.56f, {}, 0.33f};
        return look;
    }
    look.shape = TileShape::Circle;
    look.size = 0.4f;
    look.color = curve ? Style::Green : Style::Pink;
    look.trailEnd = curve ? Engine::Color::Lerp(Style::Green, Style::Cyan, 0.5f)
                          : Engine::Color::Lerp(Style::Pink, Style::Violet, 0.4f);
    // Curved trails take their width from the board, so they follow its geometry; straight ones
    // use a fixed 0.33.
    look.trailWidth = curve ? width : 0.33f;
    if (swipe) look.trailEnd = Style::Gold;
    if (strong) {
        look.shape = TileShape::Hexagon;
        look.color = Style::Violet;
        look.trailEnd = Style::Pink;
        // Scales the width chosen above: a straight trail goes from 0.33 to 0.429. The stage rules
        // below leave the width alone, so a stage and strong trail keeps this widening.
        look.trailWidth *= 1.3f;
        look.size = 0.48f;
    }
    if (stage) {
        look.shape = TileShape::Star;
        look.color = curve ? Style::Cyan : Style::Green;
        look.trailEnd = Style::Gold;
        look.size = 0.48f;
    }
    if (stage && strong) {
        look.shape = TileShape::Diamond;
        look.color = Style::Gold;
        look.trailEnd = Style::Pink;
        look.size = 0.52f;
    }
    return look;
}

std::vector<TileTypeDefinition> TileTemplates::Definitions() {
    using RhythmTile::ExternalModule::HasFlag;
    std::vector<TileTypeDefinition> out;
    for (NoteType type : NoteTypes()) {
        const TileLook look = LookOf(type);
        const bool swipe = HasFlag(type, NoteType::Swipe);
        TileTypeDefinition d;
        d.noteType = type;
        // Curve is tested before Long because the curved types carry both flags; the other way
        // round they would be built straight.
        if (HasFlag(type, NoteType::Curve))
            d.prefab = [look, swipe](Engine::GameObject& p) -> TileBase& { return ZigZag(p, look, swipe); };
        else if (HasFlag(type, NoteType::Long))
            d.prefab = [look, swipe](Engine::GameObject& p) -> TileBase& { return Long(p, look, swipe); };
        else
            d.prefab = [look, swipe](Engine::GameObject& p) -> TileBase& { return Single(p, look, swipe); };
        // The effect needs only the colour, so its callback copies that instead of the whole look.
        const Engine::Color color = look.color;
        if (HasFlag(type, NoteType::Long))
            d.vfxPrefab = [color](Engine::GameObject& p) -> TileVFX& { return HoldSparks(p, color); };
        else
            d.vfxPrefab = [color](Engine::GameObject& p) -> TileVFX& { return HitBurst(p, color); };
        // Compares the whole type, not single flags, so only the two unmodified kinds get the
        // larger pools of 8 tiles and 6 effects. A plain curved tile falls under the small pools
        // of 2, as does Long with Swipe.
        const bool common = type == NoteType::Single || type == NoteType::Long;
        d.capacityPool = common ? 8 : 2;
        d.vfxCapacityPool = common ? 6 : 2;
        out.push_back(std::move(d));
    }
    return out;
}

// The swipe effects do not depend on the note type, so they are passed once here, burst first and
// smooth second, and not repeated in each definition.
std::shared_ptr<ThemeViewModule> TileTemplates::MakeThemeViewModule() {
    return std::make_shared<ThemeViewModule>(
        Definitions(), [](Engine::GameObject& p) -> TileVFX& { return SwipeBurst(p); },
        [](Engine::GameObject& p) -> TileVFX& { return SwipeSmooth(p); });
}

}  // namespace Cadenzo
