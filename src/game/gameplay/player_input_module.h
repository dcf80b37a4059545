#pragma once

#include "engine/core/event.h"
#include "engine/platform/input.h"
#include "engine/scene/game_object.h"
#include "game/board/player_touch_pad.h"
#include "rhythm/core/module_bases.h"

#include <glm/glm.hpp>

#include <map>
#include <vector>

namespace Engine {
class Camera;
}

namespace Cadenzo {

class PlayerController;

/// Turns the touches on the play field into one drag vector per figure and frame: a finger moving over a
/// figure's touch pad drags that figure. Whether a drag is a swipe is the rules' business.
class PlayerInputModule final : public RhythmTile::Core::ModuleAfterRhythmInitMono {
public:
    /// The summed world-space drag of one figure in this frame.
    Engine::Event<PlayerController&, glm::vec3> OnTouchMove;

    /// Scene data: the pads in order, the camera (the main one when unset), the pads' layer mask, the factor on
    /// every finger delta, and whether one finger alone drives the figures.
    std::vector<Engine::Handle<PlayerTouchPad>> _playerTouchPads;
    Engine::Handle<Engine::Camera> _camera;
    std::uint32_t touchLayer = 0;
    float sensitivity = 1;
    bool singleFingerOnly = false;

    const std::string& ModuleName() const override;
    const std::vector<std::string>* ModuleRegisterList() const override;
    Engine::Task<> Init(RhythmTile::Core::RhythmCore& rhythmCore) override;
    void Shutdown() override {}
    void ModuleRegister(std::string_view, const RhythmTile::Core::ModuleReference&) override {}

    /// One touch, as the frame step hands it on; public for tests.
    void ProcessTouch(const Engine::Touch& touch);
    /// Raises the drag of every figure that moved and clears it.
    void FlushMoves();

protected:
    void Update() override;
    void OnDisable() override { _tracking = false; }

private:
    PlayerTouchPad* PadAt(glm::vec3 worldPosition) const;
    glm::vec3 ToWorld(glm::vec2 screen);
    void ResetInput();

    std::map<int, glm::vec3> _lastWorldPos;
    struct Accumulated {
        Engine::Handle<PlayerController> figure;
        glm::vec3 move{0};
    };
    std::vector<Accumulated> _playerAccumulatedMove;  ///< pad order, each figure once
    int _activeFinger = -1;
    bool _tracking = false;
};

}  // namespace Cadenzo
