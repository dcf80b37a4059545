/*
 * Builds the board's figures, touch pads and miss sensor as game objects with colliders, and hands
 * them the references to the game logic and the alignment. A figure is made first, because its
 * touch pad needs the finished controller. Heights are relative to the figure line: the group
 * stands on it, and the boxes of a figure are offset from there. The parts find each other through
 * tags and physics layers, so those must be set as the colliders are built.
 */
#include "game/board/board_templates.h"

#include "engine/graphics/material.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/game_object.h"
#include "game/board/board_sorting.h"
#include "game/board/bottom_game_check_death.h"
#include "game/board/collider_check_anim.h"
#include "game/board/player_controller.h"
#include "game/board/player_movement.h"
#include "game/board/player_touch_pad.h"
#include "game/board/player_trigger_side.h"
#include "game/board/resolution_layout.h"
#include "game/board/tile_art.h"
#include "game/style/palette.h"

namespace Cadenzo {

void BoardTemplates::DefineLayers() {
    Engine::Physics2D::DefineLayer(PlayerController::SIDE_CONTACT_LAYER);
    Engine::Physics2D::DefineLayer(TOUCH_LAYER);
}

Engine::GameObject& BoardTemplates::PlayerGroup(Engine::GameObject& board, const BoardGeometry& geometry) {
    Engine::GameObject& group = board.CreateChild("Players");
    group.GetTransform().SetLocalPosition({0, geometry.figureLineY, 0});
    return group;
}

PlayerController& BoardTemplates::Figure(Engine::GameObject& parent, const BoardGeometry& g, int playerId, float x,
                                         const RhythmTile::Core::InterfaceReference<IBoardGameLogic>& logic,
                                         const RhythmTile::Core::InterfaceReference<IResolutionScale>& alignment) {
    // The layer names must exist before NameToLayer looks one up below; repeating the call for
    // each figure does no harm.
    DefineLayers();
    Engine::GameObject& figure = parent.CreateChild("Player" + std::to_string(playerId));
    figure.SetTag("Player");
    figure.GetTransform().SetLocalPosition({x, 0, 0});
    // The box's top edge lies on the line.
    auto& box = figure.AddComponent<Engine::BoxCollider2D>(glm::vec2(g.figureWidth, g.figureHeight));
    // A box is centred on its object, so moving it down by half its height puts the top on the
    // line: a height of 0.4 gives an offset of -0.2 and a box from 0 to -0.4.
    box.SetOffset({0, -g.figureHeight / 2});
    auto& movement = figure.AddComponent<PlayerMovement>();

    Engine::GameObject& pad = figure.CreateChild("Pad");
    auto& glow = pad.AddComponent<Engine::SpriteRenderer>();
    glow.SetSprite(TileArt::Get(TileShape::Glow, 1.4f));
    glow.SetColor(Style::Violet.WithAlpha(0.45f));
    glow.SetMaterial(&Engine::Material::Additive());
    glow.SetSortingLayer(BoardSorting::Player);
    // Within the Player layer, order -1 draws the glow behind whatever has order 0.
    glow.SetSortingOrder(-1);
    pad.GetTransform().SetLocalScale({1, 0.45f, 1});

    Engine::GameObject& judgement = figure.CreateChild("Judgement");
    // The scale component sits on the group, so one component serves all three columns. The reach
    // and side boxes are outside this group.
    auto& scale = judgement.AddComponent<ScaleByResolution>();
    scale.SetResolution(alignment, ScaleType::BlockScale);
    const int layer = Engine::Physics2D::NameToLayer(PlayerController::SIDE_CONTACT_LAYER);
    struct Column {
        const char* tag;
        float width;
    };
    // The columns share one centre and differ only in width, so a tile touching a narrow one
    // touches the wider ones too. With the default widths and a tile 0.33 wide, before scaling, a
    // tile centred 0.3 off the figure misses the first column (0.06 + 0.165 = 0.225) but touches
    // the second (0.21 + 0.165 = 0.375) and the third.
    for (const Column c : {Column{PlayerController::PERFECT_PLUS_BOX_TAG, g.perfectPlusWidth},
                           Column{PlayerController::PERFECT_BOX_TAG, g.perfectWidth},
                           Column{PlayerController::GREAT_BOX_TAG, g.greatWidth}}) {
        Engine::GameObject& o = judgement.CreateChild(c.tag);
        o.SetTag(c.tag);
        o.SetLayer(layer);
        // No offset here: a height of 1.2 reaches 0.6 above and 0.6 below the line.
        o.AddComponent<Engine::BoxCollider2D>(glm::vec2(c.width, g.judgementHeight));
    }

    Engine::GameObject& reach = figure.CreateChild("Reach");
    auto& reachBox = reach.AddComponent<Engine::BoxCollider2D>(glm::vec2(g.greatWidth, g.reachHeight));
    // Half the height upwards puts the bottom edge on the line, so with 2.4 the sensor covers 0 to
    // 2.4 above it.
    reachBox.SetOffset({0, g.reachHeight / 2});
    auto& sensor = reach.AddComponent<ColliderCheckAnim>();

    Engine::GameObject& side = figure.CreateChild("Side");
    // Same size and offset as the figure's own box, but on a child object, where PlayerTriggerSide
    // has a collider of its own.
    side.AddComponent<Engine::BoxCollider2D>(glm::vec2(g.figureWidth, g.figureHeight))
        .SetOffset({0, -g.figureHeight / 2});
    side.AddComponent<PlayerTriggerSide>();

    // The figure's picture stands on the bottom edge of its box, so that a tile meets it about the face.
    Engine::GameObject& view = figure.CreateChild("View");
    view.GetTransform().SetLocalPosition({0, -g.figureHeight, 0});
    auto& controller = figure.AddComponent<PlayerController>();
    // The controller takes references to the movement, box and view, so these are created before
    // it.
    controller.SetParts(movement, box, view, playerId);
    controller.SetGameLogic(logic);
    controller.SetResolution(alignment, ScaleType::BlockScale);
    // Comes last because the reach sensor needs the controller, which did not exist when the
    // sensor was added.
    sensor.Setup(logic, controller);
    return controller;
}

PlayerTouchPad& BoardTemplates::TouchPad(Engine::GameObject& parent, PlayerController& player, Engine::Bounds2D area) {
    DefineLayers();
    // The name uses the player's id, so the controller must have been given its parts already, as
    // Figure does.
    Engine::GameObject& o = parent.CreateChild("TouchPad" + std::to_string(player.PlayerId()));
    o.SetLayer(Engine::Physics2D::NameToLayer(TOUCH_LAYER));
    // The centre is set as a local position, so the area matches world units only under a parent
    // that is unscaled, unrotated and at the origin.
    o.GetTransform().SetLocalPosition({area.Center(), 0});
    o.AddComponent<Engine::BoxCollider2D>(area.Size());
    return o.AddComponent<PlayerTouchPad>(&player);
}

BottomGameCheckDeath& BoardTemplates::MissSensor(Engine::GameObject& parent, const BoardGeometry& g,
                                                 RhythmTile::Core::InterfaceReference<IBoardGameLogic> logic,
                                                 RhythmTile::Core::InterfaceReference<IResolutionScale> alignment) {
    Engine::GameObject& o = parent.CreateChild("BottomGameCheckDeath");
    o.GetTransform().SetLocalPosition({0, g.missSensorTop, 0});
    auto& box = o.AddComponent<Engine::BoxCollider2D>(glm::vec2(g.fieldWidth, 2.f));
    // Half of the height 2, downwards: the top edge stays on the object's position, and the sensor
    // reaches 2 units below it.
    box.SetOffset({0, -1.f});
    // The figures hear a tile before the miss sensor does within one step.
    box.SetDeliveryPriority(100);
    o.AddComponent<DeathZonePosition>().SetResolution(std::move(alignment), ScaleType::Uniform);
    auto& sensor = o.AddComponent<BottomGameCheckDeath>();
    sensor.SetGameLogic(std::move(logic));
    return sensor;
}

}  // namespace Cadenzo
