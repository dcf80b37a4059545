#pragma once

#include "engine/core/event.h"
#include "game/board/board_game_logic.h"
#include "game/board/object_by_resolution.h"
#include "game/figure/player_view.h"

#include <glm/glm.hpp>

#include <array>
#include <optional>

namespace Engine {
class BoxCollider2D;
class Collider2D;
struct ContactFilter2D;
}  // namespace Engine

namespace Cadenzo {

class PlayerMovement;
class PlayerSkinSlot;

/// A player's figure: judges every tile contact into a judgement box and hands it to the game logic, and carries
/// the skin view.
class PlayerController final : public ObjectByResolution {
public:
    static constexpr const char* PERFECT_PLUS_BOX_TAG = "PerfectPlusBox";
    static constexpr const char* PERFECT_BOX_TAG = "PerfectBox";
    static constexpr const char* GREAT_BOX_TAG = "GreatBox";
    /// The physics layer of the judgement boxes.
    static constexpr const char* SIDE_CONTACT_LAYER = "SideContactPlayer";

    /// Scene wiring.
    void SetParts(PlayerMovement& movement, Engine::BoxCollider2D& collider, Engine::GameObject& animationObject,
                  int playerId);
    void SetGameLogic(RhythmTile::Core::InterfaceReference<IBoardGameLogic> logic) {
        _gameCoreLogic = std::move(logic);
    }
    void SetFlipToStartup(bool flip) { _isFlipToStartup = flip; }

    /// The best judgement box overlapping the tile's collider; PerfectBox when none does.
    ContactSide GetContactSideNonAlloc(const Engine::Collider2D& tileCollider);
    /// Replaces the skin view with the slot's.
    void OnPlayerSkinSlotLoaded(PlayerSkinSlot* slot);
    /// The view used when a slot has no template: the skin catalogue's default skin.
    static PlayerViewTemplate DefaultView();
    /// Raised with each new skin view once it stands in place and shows Idle.
    Engine::Event<Cadenzo::PlayerView&> OnViewBuilt;

    PlayerMovement* GetPlayerMovement() const { return _playerMovement; }
    Cadenzo::PlayerView* PlayerView() const { return _playerView.Get(); }
    int PlayerId() const { return _playerId; }
    Engine::BoxCollider2D* Collider() const { return _boxCollider; }
    /// Width of the figure's box in world units.
    float PlayerXBound() const;
    glm::vec3 TopBoundPosition() const;
    glm::vec3 BottomBoundPosition() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Execute() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;

private:
    void DestroyView();

    int _playerId = 0;
    PlayerMovement* _playerMovement = nullptr;
    Engine::BoxCollider2D* _boxCollider = nullptr;
    Engine::GameObject* _animationObject = nullptr;
    RhythmTile::Core::InterfaceReference<IBoardGameLogic> _gameCoreLogic;
    Engine::Handle<Cadenzo::PlayerView> _playerView;
    bool _isFlipToStartup = false;
    std::array<Engine::Collider2D*, 5> _colliderResult{};
    std::optional<std::uint32_t> _layerMask;
    Engine::Event<PlayerSkinSlot*>::Connection _skinConnection = 0;
};

}  // namespace Cadenzo
