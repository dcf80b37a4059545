/*
 * Turns the height of the figure on a held tile into progress along the band, and passes it to the
 * material, the start cap and the subclass's cut. Entering the trigger picks the target, Update
 * follows it while the tile is in contact and the game is playing, and leaving reports the last
 * progress. Init comes first, as it creates the material that progress is written to.
 */
#include "game/board/trail_base.h"

#include "engine/graphics/renderable.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/game_object.h"
#include "game/board/player_controller.h"
#include "rhythm/module/game_state_control_module.h"

#include <algorithm>

namespace Cadenzo {

void TrailBase::Init(TileBase& tile) {
    ChildTile::Init(tile);
    // Runs once per object: a later Init keeps the material and the sizes taken from the scale at
    // the first one.
    if (!_isStartUp) StartUp();
    ResetTrail();
}

void TrailBase::StartUp() {
    _currentMaterial = std::make_unique<Engine::Material>(_material ? *_material : Engine::Material::Additive());
    _isStartUp = true;
}

float TrailBase::ScaleFactor() const {
    const TileBase* tile = TileView();
    return tile ? tile->BlockScale() : 1.f;
}

void TrailBase::SetOrderLayer(int order) {
    if (Engine::Renderable* r = Renderer()) r->SetSortingOrder(order);
    OnOrderLayer(order);
}

void TrailBase::SetProgress(float progress) {
    _progress = progress;
    const float maxY = MaxY();
    // The remainder uses the raw progress, the cut the clamped one: with maxY 4, progress 0.25
    // leaves 3 and cuts at 1, while 1.25 leaves -1 and cuts at 4.
    _remainY = maxY - maxY * progress;
    const float alphaY = std::clamp(progress, 0.f, 1.f) * maxY;
    if (_currentMaterial) _currentMaterial->SetFloat(ALPHA_Y, alphaY);
    if (_startCap) _startCap->SetActive(progress <= 0);
    ApplyCut(alphaY);
}

void TrailBase::Update() {
    const TileBase* tile = TileView();
    PlayerController* target = _playerTarget.Get();
    if (!tile || !target || tile->GetTileState() != TileState::Contacting) return;
    const IBoardGameLogic* logic = tile->GameLogic();
    if (!logic || !logic->IsPlaying()) return;
    const float y = GetTransform().InverseTransformPoint(target->TopBoundPosition()).y;
    const float maxY = MaxY();
    // A hold of no length is complete as soon as it is held.
    SetProgress(maxY > 0 ? y / maxY : 1.f);
}

void TrailBase::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (!other.GetGameObject().CompareTag("Player")) return;
    if (auto* player = other.GetGameObject().GetComponent<PlayerController>()) _playerTarget = player;
}

void TrailBase::OnTriggerExit2D(Engine::Collider2D& other) {
    if (!other.GetGameObject().CompareTag("Player")) return;
    auto* player = other.GetGameObject().GetComponent<PlayerController>();
    if (!player || player != _playerTarget.Get()) return;
    // Dropped before the callback, so a handler that asks for Target gets null.
    _playerTarget.Reset();
    if (OnExitPlayer) OnExitPlayer(*player, _progress, _remainY);
}

}  // namespace Cadenzo
