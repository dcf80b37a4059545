/*
 * Keeps a list of the tile colliders touching this trigger. Enter adds and exit removes, while
 * LateUpdate drops those that were destroyed or deactivated and are still listed.
 */
#include "game/board/player_trigger_side.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"

#include <algorithm>
#include <string>

namespace Cadenzo {

void PlayerTriggerSide::Awake() { _collider = GetGameObject().GetComponent<Engine::Collider2D>(); }

bool PlayerTriggerSide::HasContactWith(const Engine::Collider2D& collider) const {
    return std::any_of(colliders.begin(), colliders.end(), [&](const auto& h) { return h.Get() == &collider; });
}

Engine::Bounds2D PlayerTriggerSide::Bounds() const { return _collider ? _collider->WorldBounds() : Engine::Bounds2D{}; }

void PlayerTriggerSide::OnTriggerEnter2D(Engine::Collider2D& other) {
    // A repeated enter adds nothing, so Count stays at one per collider.
    if (other.GetGameObject().CompareTag("Tile") && !HasContactWith(other)) colliders.emplace_back(&other);
}

void PlayerTriggerSide::OnTriggerExit2D(Engine::Collider2D& other) {
    std::erase_if(colliders, [&](const auto& h) { return h.Get() == &other; });
}

void PlayerTriggerSide::LateUpdate() {
    if (colliders.empty()) return;
    std::vector<std::string> removed;
    std::erase_if(colliders, [&](const Engine::Handle<Engine::Collider2D>& h) {
        const Engine::Collider2D* c = h.Get();
        if (c && c->GetGameObject().ActiveInHierarchy()) return false;
        // The name is taken while the collider is at hand; a destroyed one has none left to read.
        removed.push_back(c ? c->GetGameObject().Name() : std::string("(destroyed)"));
        return true;
    });
    // A single dropped collider passes silently; two or more in one frame are logged, first their
    // number and then each name.
    if (removed.size() < 2) return;
    Engine::Log::Error("Trigger Side : " + GetGameObject().Name() + " " + std::to_string(removed.size()));
    for (const auto& name : removed) Engine::Log::Error("Collider : " + name);
}

}  // namespace Cadenzo
