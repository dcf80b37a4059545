#pragma once

#include "engine/core/cancellation.h"
#include "engine/core/event.h"
#include "engine/core/task.h"
#include "game/board/tile_base.h"
#include "rhythm/module/game_state.h"

#include <glm/glm.hpp>

#include <optional>

namespace Engine {
class SpriteRenderer;
class BoxCollider2D;
class GameObject;
class Transform;
}  // namespace Engine

namespace Cadenzo {

/// The swipe marker at the top of a swipe tile: hit by a swipe of the figure that reached it, or by the tile ending
/// with a swipe; shows a missed look, then fades, when the tile ended without one.
class SwipeBlock final : public ChildTile {
public:
    /// Height above the marker at which the smooth swipe effect plays, world units.
    static constexpr float SMOOTH_OFFSET = 1.0f;
    /// Raised once per marker hit, with the figure that reached it (null when none did).
    static inline Engine::Event<PlayerController*> OnSwipeBlockHit;

    /// Template wiring: the arrow, the normal and missed looks, and the marker's trigger.
    void SetParts(Engine::Transform& arrow, Engine::GameObject& normalLook, Engine::SpriteRenderer& missLook,
                  Engine::BoxCollider2D& trigger);

    void Init(TileBase& tile) override;
    void Init(RhythmTile::Core::InterfaceReference<IBoardGameLogic> gameCoreLogic, TileBase& tile);
    void OnHitPlayer();
    void OnSwipeMiss(PlayerController* player);
    /// Hits the marker when it is not hit yet.
    void PerformSwipeByParent() {
        if (!_isHited) OnHitPlayer();
    }
    bool IsHited() const { return _isHited; }
    glm::vec3 GetRenderPosition() const;
    Engine::BoxCollider2D* Trigger() const { return _boxCollider; }
    Engine::SpriteRenderer* MissLook() const { return _swipeMissGO; }

protected:
    void OnEnable() override { Subscribe(); }
    void OnDisable() override;
    void OnDestroy() override { Unsubscribe(); }
    void LateUpdate() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;

private:
    void ResetMarker();
    void Subscribe();
    void Unsubscribe();
    void OnSwipePerformed(PlayerController& player);
    void OnGameStateChanged(RhythmTile::Module::GameState state);
    Engine::Task<> FadeHide(Engine::CancellationToken token);
    void Hide();

    Engine::Transform* _swipeTransform = nullptr;
    Engine::GameObject* _swipeNormalGO = nullptr;
    Engine::SpriteRenderer* _swipeMissGO = nullptr;
    Engine::BoxCollider2D* _boxCollider = nullptr;
    Engine::Handle<PlayerController> _player;
    RhythmTile::Core::InterfaceReference<IBoardGameLogic> _gameCoreLogic;
    RhythmTile::Core::InterfaceReference<IBoardGameLogic> _subscribedLogic;
    RhythmTile::Module::GameStateControlModule* _subscribedState = nullptr;
    Engine::Event<RhythmTile::Module::GameState>::Connection _stateConnection = 0;
    Engine::Event<PlayerController&>::Connection _swipeConnection = 0;
    bool _isHited = false;
    bool _isEnded = false;
    bool _needTrackEnd = false;
    std::optional<Engine::CancellationSource> _ctsHide;
};

}  // namespace Cadenzo
