/*
 * Runs a player's figure: it builds the skin view, scales box and picture to the resolution, and
 * rates tile contacts. A skin arrives through the loader's event or, for a figure enabled later,
 * through OnEnable; both paths end in OnPlayerSkinSlotLoaded. A tile entering the trigger is rated
 * by the judgement boxes it overlaps and passed to the game logic, and its exit is passed on too.
 * SetParts has to run before a view can be built.
 */
#include "game/board/player_controller.h"

#include "engine/core/log.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/game_object.h"
#include "game/board/player_movement.h"
#include "game/catalogue/skin_data.h"
#include "game/figure/skin_table_catalogue.h"
#include "game/theme/player_skin_slot.h"
#include "game/theme/theme_ap_loader_module.h"

#include <span>

namespace Cadenzo {

void PlayerController::SetParts(PlayerMovement& movement, Engine::BoxCollider2D& collider,
                                Engine::GameObject& animationObject, int playerId) {
    _playerMovement = &movement;
    _boxCollider = &collider;
    _animationObject = &animationObject;
    _playerId = playerId;
}

void PlayerController::Awake() {
    // The loader's event is static, so the connection is kept for OnDestroy to remove.
    _skinConnection = ThemeAPLoaderModule::OnPlayerSkinSlotLoaded.Add(
        [this](PlayerSkinSlot* slot) { OnPlayerSkinSlotLoaded(slot); }, this);
}

void PlayerController::OnEnable() {
    // A figure enabled after the skin was announced still gets its view.
    if (!_playerView)
        if (PlayerSkinSlot* slot = ThemeAPLoaderModule::CurrentPlayerSkinSlot(); slot && slot->playerViewAsset)
            OnPlayerSkinSlotLoaded(slot);
}

void PlayerController::OnDestroy() {
    ThemeAPLoaderModule::OnPlayerSkinSlotLoaded.Remove(_skinConnection);
    DestroyView();
}

void PlayerController::DestroyView() {
    // The view's whole game object goes, not just the component; an empty handle skips this.
    if (Cadenzo::PlayerView* view = _playerView.Get()) Engine::Destroy(&view->GetGameObject());
    _playerView.Reset();
}

PlayerViewTemplate PlayerController::DefaultView() {
    const SkinTableCatalogue<SkinData> skins([]() -> const SkinData& { return SkinData::Instance(); });
    return skins.GetPlayerView({}, true);
}

void PlayerController::OnPlayerSkinSlotLoaded(PlayerSkinSlot* slot) {
    // The old view goes first, so a figure never carries two; if no new one can be built below, it
    // is left without a view.
    DestroyView();
    PlayerViewTemplate viewTemplate = slot ? slot->playerViewAsset : nullptr;
    if (!viewTemplate) {
        Engine::Log::Error("Player view asset is null");
        viewTemplate = DefaultView();
    }
    // Init takes the movement by reference, so no view is built before SetParts. _playerView then
    // stays empty and the next OnEnable tries again.
    if (!viewTemplate || !_playerMovement) return;
    Engine::GameObject& parent = _animationObject ? *_animationObject : GetGameObject();
    Cadenzo::PlayerView* view = viewTemplate(parent);
    if (!view) return;
    _playerView = view;
    // Without a slot the default view may flip.
    view->Init(*_playerMovement, slot ? slot->playerSkinConfig.canFlip : true, _isFlipToStartup);
    view->GetTransform().SetLocalPosition({0, 0, 0});
    view->PlayerAnimState(AnimViewState::Idle, true);
    OnViewBuilt.Invoke(*view);
}

void PlayerController::Execute() {
    if (!_boxCollider) return;
    const float s = Factor();
    // Size and vertical offset are multiplied in place, so a second run would scale them twice.
    // With factor 1.5, a box 1 high at offset -0.5 becomes 1.5 high at -0.75, and its top edge
    // stays at 0.
    _boxCollider->SetSize(_boxCollider->Size() * s);
    // The box's top edge stays on the figure's line: a tile's collider grows upward from its note's point, so the
    // first touch happens when the note's time reaches the line.
    _boxCollider->SetOffset({_boxCollider->Offset().x, _boxCollider->Offset().y * s});
    // The figure's picture grows with its box and keeps standing on the box's bottom edge.
    if (_animationObject) {
        Engine::Transform& view = _animationObject->GetTransform();
        view.SetLocalScale(view.LocalScale() * s);
        view.SetLocalPosition(view.LocalPosition() * s);
    }
}

ContactSide PlayerController::GetContactSideNonAlloc(const Engine::Collider2D& tileCollider) {
    // The layer mask is looked up at the first contact and reused afterwards.
    if (!_layerMask) _layerMask = Engine::Physics2D::GetMask({SIDE_CONTACT_LAYER});
    // The five-entry buffer is reused for every contact, so pointers from the last query are
    // cleared first.
    _colliderResult.fill(nullptr);
    const int found = Engine::Physics2D::OverlapCollider(tileCollider, Engine::ContactFilter2D::Layers(*_layerMask),
                                                         std::span<Engine::Collider2D*>(_colliderResult));
    // Ranks run from 1, the best, to 3; 4 means no box found yet. The tests below make the result
    // independent of the order of hits: Great then Perfect gives 2, and so does Perfect then
    // Great.
    int best = 4;
    for (int i = 0; i < found; ++i) {
        const Engine::Collider2D* c = _colliderResult[static_cast<std::size_t>(i)];
        if (!c) continue;
        const Engine::GameObject& o = c->GetGameObject();
        if (o.CompareTag(PERFECT_PLUS_BOX_TAG))
            best = 1;
        else if (o.CompareTag(PERFECT_BOX_TAG) && best != 1)
            best = 2;
        else if (o.CompareTag(GREAT_BOX_TAG) && best == 4)
            best = 3;
    }
    // The cast relies on ContactSide numbering the three boxes 1 to 3 in the same order as the
    // ranks.
    return best == 4 ? ContactSide::PerfectBox : static_cast<ContactSide>(best);
}

void PlayerController::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (!other.GetGameObject().CompareTag("Tile")) return;
    const ContactSide side = GetContactSideNonAlloc(other);
    // Without game logic the contact is dropped.
    if (IBoardGameLogic* logic = _gameCoreLogic.Value()) logic->OnTileContactPlayer(*this, other, side);
}

void PlayerController::OnTriggerExit2D(Engine::Collider2D& other) {
    if (!other.GetGameObject().CompareTag("Tile")) return;
    if (IBoardGameLogic* logic = _gameCoreLogic.Value()) logic->OnTileExitPlayer(*this, other);
}

// Read from the world bounds, so it follows the scaling done in Execute; 0 without a collider.
float PlayerController::PlayerXBound() const { return _boxCollider ? _boxCollider->WorldBounds().Size().x : 0.f; }

glm::vec3 PlayerController::TopBoundPosition() const {
    if (!_boxCollider) return GetTransform().Position();
    const Engine::Bounds2D b = _boxCollider->WorldBounds();
    // This is the box's upper right corner, not the middle of its top edge, with the figure's own
    // z.
    return {b.max, GetTransform().Position().z};
}

glm::vec3 PlayerController::BottomBoundPosition() const {
    if (!_boxCollider) return GetTransform().Position();
    const Engine::Bounds2D b = _boxCollider->WorldBounds();
    // The lower left corner, the counterpart of TopBoundPosition.
    return {b.min, GetTransform().Position().z};
}

}  // namespace Cadenzo
