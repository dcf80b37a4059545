#pragma once

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "game/figure/anim_view_state.h"
#include "game/figure/player_movement_source.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class GameObject;
}

namespace Cadenzo {

/// The figure's skin view: a skeleton or a sprite placed under the figure's animation object. It turns to face the
/// figure's motion, can be lifted above the revive popup and back, and shows the animation state it is given.
class PlayerView : public Engine::Component {
public:
    /// World units the figure must move from where it last turned before it turns again.
    static constexpr float kTurnThreshold = 0.15f;
    /// The drawing layer, sorting layer and order that put the figure above the revive popup.
    static constexpr int kTopSortingOrder = 2000;
    /// The sorting layer of the screens ("GUIScreen"); the app sets it to the layer its views use.
    static inline int guiScreenSortingLayer = 0;
    /// The drawing layer of what is lifted above the screens; the song scene draws it after the screen layer.
    static constexpr std::string_view kOverScreensLayer = "UI";
    /// The index of that layer, made on first use.
    static int OverScreensLayer();

    /// Called by the figure once, right after it creates the view.
    void Init(IPlayerMovementSource& playerMovement, bool canFlip, bool isFlipToStartup);
    /// Above the revive popup: layer "UI", sorting layer "GUIScreen", order 2000.
    void SetViewToTopPlayer();
    /// Back to the layer, sorting layer and order the view had when it was created.
    void SetViewToDefault();
    /// The handler of the mover's position notices.
    void CheckFlipByRotateY(float xVal);

    virtual int GetStartLayerIndex() = 0;
    virtual int GetStartSortingLayer() = 0;
    virtual int GetStartSortingOrder() = 0;
    virtual void SetViewToLayerIndex(int layerIndex) = 0;
    virtual void SetViewToSortingLayer(int sortingLayer) = 0;
    virtual void SetViewToSortingOrder(int sortingOrder) = 0;
    virtual void FlipView(bool flip) = 0;
    virtual void PlayerAnimState(AnimViewState state, bool force) = 0;
    virtual AnimViewState GetCurrentState() const = 0;

    std::optional<float> LastX() const { return lastX; }

protected:
    void Awake() override;
    void OnDestroy() override;

    bool _flipToStartup = false;
    bool _canFlip = false;
    std::optional<float> lastX;
    int _startLayer = 0;
    int _startSortingLayer = 0;
    int _startSortingOrder = 2;

private:
    Engine::Task<> SetUpFlip(bool canFlip, bool isFlipToStartup);
    bool MoverAlive() const { return _playerMovement && _movementLife && _movementLife->alive; }

    IPlayerMovementSource* _playerMovement = nullptr;
    std::shared_ptr<Engine::LifeState> _movementLife;
};

/// Builds a skin's view under `parent` and answers it; the skin catalogue hands one out per skin.
using PlayerViewTemplate = std::function<PlayerView*(Engine::GameObject& parent)>;

}  // namespace Cadenzo
