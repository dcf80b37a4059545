#pragma once

#include "engine/core/event.h"
#include "engine/scene/game_object.h"
#include "game/board/resolution_layout.h"
#include "game/theme/camera_shake.h"
#include "game/theme/still_board_layers.h"
#include "game/theme/theme_fx_react.h"
#include "game/theme/theme_visual_effect.h"

#include <functional>
#include <glm/glm.hpp>
#include <memory>

namespace Cadenzo {

class ThemeAPLoaderModule;

/// What the themed board is dressed by.
struct ThemeBoardOptions {
    std::shared_ptr<const ThemeAPLoaderModule> loader;
    /// The run's stage count, and the event raised at each stage tile (must outlive the board).
    std::function<int()> currentStage;
    Engine::Event<int>* stageChanged = nullptr;
    /// World units of the visible area (the camera's view), and of the play frame inside it.
    glm::vec2 viewSize{5.625f, 10.f};
    glm::vec2 frameSize{4.4f, 8.4f};
    /// What the camera clears the view to, behind the board.
    Engine::Color viewBackground = Engine::Color::Black();
    /// The frame's centre.
    glm::vec2 frameCentre{0.f, -0.2f};
    /// The height of the figures' line, where the swipe effect rises.
    float figureLineY = -2.5f;
    /// The sorting layer the board's pictures and effects draw on; tiles and figures draw above it.
    int sortingLayer = 0;
    /// The sorting layer of what stays over the tiles: the score panel, the pause disc and the clear celebration.
    int overSortingLayer = 0;
    /// Duet: the frame is two side pieces, one around each figure's lanes. Each piece stands half
    /// `duetFrameDistanceBase` from the middle, the distance by which the duet frame ratio spreads the lane groups,
    /// so that the ratio moves the pieces as far as it moves the lanes; they move apart when the board starts.
    bool duet = false;
    float duetFrameDistanceBase = 0.164f;
    /// The alignment module. With it, the frame pieces are drawn at the width of the reference screen's layout,
    /// `frameReferenceWidth` across the whole frame, and their resizers widen them by the module's uniform factor
    /// once it is ready, to `frameSize` on this screen; their lights follow them. Without it they are drawn at
    /// `frameSize` at once.
    RhythmTile::Core::InterfaceReference<IResolutionScale> resolution;
    float frameReferenceWidth = 4.4f;
};

/// World units from the view's top edge down to the centres of the score panel and the pause disc.
inline constexpr float kTopRowDepth = 0.45f;
/// The pause disc's diameter, world units.
inline constexpr float kPauseDiscSize = 0.6f;
/// Where the board draws its pause disc: in the top row, at the frame's right edge. The screen's pause control is
/// laid over it.
inline glm::vec2 PauseDiscCentre(const ThemeBoardOptions& options) {
    return {options.frameSize.x / 2 - 0.2f, options.viewSize.y / 2 - kTopRowDepth};
}

/// The objects of a themed board that the game's events reach.
struct ThemeBoard {
    Engine::GameObject* root = nullptr;
    /// Draws the background, the outer glow, the top band and the inner glow as one picture.
    StillBoardLayers* stillLayers = nullptr;
    ThemeVisualEffect* visualEffect = nullptr;
    ThemeFXReact* fxReact = nullptr;
};

/// Builds the board's pictures (background, top band, outer and inner glow, the frame or the duet's two frames,
/// their lights, the score panel and the pause button, each a theme element over the board's own look), the spectrum
/// bars beside the frame and the light effects, under `parent`. The board draws behind everything at sorting orders
/// below 0. Stage, note and end-of-song effects are wired; tile hits, content and the end of the song reach the visual
/// effect's and the swipe effect's handlers through the caller.
ThemeBoard BuildThemeBoard(Engine::GameObject& parent, const ThemeBoardOptions& options);

/// The camera rig's dip on strong tiles, by `magnitude` world units.
CameraShake& AddCameraShake(Engine::GameObject& cameraRig, float magnitude);

}  // namespace Cadenzo
