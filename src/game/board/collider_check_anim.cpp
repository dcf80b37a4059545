/*
 * Keeps the list of tile colliders inside a figure's reach sensor and raises an event for the
 * animation. Each newly entered tile raises it with the new count, but departures raise it only
 * when the list becomes empty. Two tiles that come and go thus give 1, 2, 0, and Count() can be
 * lower than the last number sent.
 */
#include "game/board/collider_check_anim.h"

#include "engine/physics/collider_2d.h"
#include "engine/scene/game_object.h"
#include "game/board/player_controller.h"

#include <algorithm>

namespace Cadenzo {

void ColliderCheckAnim::Setup(RhythmTile::Core::InterfaceReference<IBoardGameLogic> logic, PlayerController& player) {
    _gameCoreLogic = std::move(logic);
    _playerController = &player;
    _tilesInside.reserve(kTilesInsideKept);
}

void ColliderCheckAnim::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (!other.GetGameObject().CompareTag("Tile")) return;
    const IBoardGameLogic* logic = _gameCoreLogic.Value();
    if (!logic || !logic->IsPlaying()) return;
    // A collider already listed is not counted twice.
    if (std::any_of(_tilesInside.begin(), _tilesInside.end(), [&](const auto& h) { return h.Get() == &other; })) return;
    _tilesInside.emplace_back(&other);
    OnBlockReachCountChanged.Invoke(Count(), _playerController.Get());
}

void ColliderCheckAnim::OnTriggerExit2D(Engine::Collider2D& other) {
    // Play state is not checked here, so tiles still leave the list after play has stopped.
    if (!other.GetGameObject().CompareTag("Tile")) return;
    auto it = std::find_if(_tilesInside.begin(), _tilesInside.end(), [&](const auto& h) { return h.Get() == &other; });
    if (it == _tilesInside.end()) return;
    _tilesInside.erase(it);
    if (_tilesInside.empty()) OnBlockReachCountChanged.Invoke(0, _playerController.Get());
}

void ColliderCheckAnim::LateUpdate() {
    if (_tilesInside.empty()) return;
    // Tiles that were destroyed, disabled or deactivated inside the sensor are removed here, so
    // the count can reach 0 without an exit call for them.
    std::erase_if(_tilesInside, [](const Engine::Handle<Engine::Collider2D>& h) {
        const Engine::Collider2D* c = h.Get();
        return !c || !c->Enabled() || !c->GetGameObject().ActiveInHierarchy();
    });
    if (_tilesInside.empty()) OnBlockReachCountChanged.Invoke(0, _playerController.Get());
}

}  // namespace Cadenzo
