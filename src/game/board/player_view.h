#pragma once

#include "game/board/anim_view_state.h"

#include "engine/core/event.h"

#include <functional>
#include <optional>

namespace Engine {
class Component;
class GameObject;
}  // namespace Engine

namespace Cadenzo {

class PlayerMovement;

/// The figure's skin view as the figure sees it: the skin views implement it.
class IPlayerView {
public:
    virtual ~IPlayerView() = default;
    virtual Engine::Component& ViewComponent() = 0;
    /// Follows the figure's motion; `canFlip` lets it face the way it moves.
    virtual void Init(PlayerMovement& movement, bool canFlip, bool isFlipToStartup) = 0;
    virtual void PlayerAnimState(AnimViewState state, bool force) = 0;
    /// Draws above the screens (the revive offer), and back.
    virtual void SetViewToTopPlayer() = 0;
    virtual void SetViewToDefault() = 0;
};

/// Builds a skin view under a parent.
using PlayerViewTemplate = std::function<IPlayerView&(Engine::GameObject& parent)>;

/// What the skin loader announces: the view template of the run's skin and whether that skin may turn.
struct PlayerSkinSlot {
    PlayerViewTemplate viewTemplate;
    bool canFlip = true;
};

}  // namespace Cadenzo

namespace Cadenzo {

/// Where the figure learns its skin: the skin loader announces each slot it loads here and keeps the current one;
/// a slot without a view template falls back to the catalogue's default view.
class PlayerSkinSlots final {
public:
    static inline Engine::Event<const PlayerSkinSlot&> OnPlayerSkinSlotLoaded;
    /// The slot the loader holds now, or nullptr.
    static const PlayerSkinSlot* Current() { return _current ? &*_current : nullptr; }
    /// Stores the slot and announces it.
    static void Announce(PlayerSkinSlot slot) {
        _current = std::move(slot);
        OnPlayerSkinSlotLoaded.Invoke(*_current);
    }
    /// Forgets the slot (at the end of a run).
    static void Clear() { _current.reset(); }
    /// The catalogue's default view, used for a slot without a template.
    static inline PlayerViewTemplate DefaultView;

private:
    static inline std::optional<PlayerSkinSlot> _current;
};

}  // namespace Cadenzo
