#pragma once

#include <glm/glm.hpp>

#include <functional>

namespace Cadenzo {

/// What the GM panel's actions do to parts of the game that are connected when those parts exist. An action whose
/// hook is empty logs that it is not connected and changes nothing.
struct GMHooks {
    /// Pushes the player profile to the cloud at once.
    std::function<void()> forceUpdateUserDataProfile;
    /// Adds 1 to the player's total stars.
    std::function<void()> addStar;
    /// Adds 10 coins.
    std::function<void()> addGold;
    /// Adds 2 skip-it items.
    std::function<void()> addSkipit;
    /// Ends the running song as cleared with full score; does nothing outside a song.
    std::function<void()> forceFinishGame;
    /// Opens the ad-mediation SDK's debugger screen.
    std::function<void()> showMediationDebugger;
    /// Sets the render resolution, full screen, in pixels.
    std::function<void(glm::ivec2)> setRenderResolution;

    /// The hooks of the running game.
    static GMHooks& Current();
};

}  // namespace Cadenzo
