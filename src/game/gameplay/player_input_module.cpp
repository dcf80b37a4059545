/*
 * Adds up finger drags over the figures' touch pads and raises one event per moved figure in each
 * frame. Init builds one sum per figure from the pads and turns tracking on; until then, and after
 * OnDisable, Update does nothing. Update sends each touch through ProcessTouch, which converts it
 * to world space, finds the pad under it and adds the step to that figure's sum. FlushMoves then
 * raises and clears the sums.
 */
#include "game/gameplay/player_input_module.h"

#include "engine/graphics/camera.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/scene.h"
#include "game/board/player_controller.h"
#include "rhythm/core/rhythm_core.h"

#include <array>
#include <limits>

namespace Cadenzo {

namespace {
const std::string kName = "PlayerInputModule";
const std::vector<std::string> kRegister{"GameStateControlModule"};
// The smallest positive float, compared with squared lengths, so practically any nonzero drag
// counts as movement.
constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
}  // namespace

const std::string& PlayerInputModule::ModuleName() const { return kName; }
const std::vector<std::string>* PlayerInputModule::ModuleRegisterList() const { return &kRegister; }

Engine::Task<> PlayerInputModule::Init(RhythmTile::Core::RhythmCore&) {
    _playerAccumulatedMove.clear();
    for (const auto& pad : _playerTouchPads) {
        PlayerController* figure = pad ? pad->Player() : nullptr;
        if (!figure) continue;
        bool known = false;
        // Several pads may share a figure. One entry per figure keeps a delta from being added
        // twice and the event from being raised twice.
        for (const auto& entry : _playerAccumulatedMove) known = known || entry.figure.Raw() == figure;
        if (!known) _playerAccumulatedMove.push_back({figure, glm::vec3(0)});
    }
    _tracking = true;
    ResetInput();
    co_return;
}

void PlayerInputModule::ResetInput() {
    _lastWorldPos.clear();
    _activeFinger = -1;
}

glm::vec3 PlayerInputModule::ToWorld(glm::vec2 screen) {
    // Looked up on first use and then kept. With no camera at all, screen coordinates serve as
    // world coordinates.
    if (!_camera) {
        Engine::GameObject* main = GetGameObject().GetScene().Find("Main Camera");
        _camera =
            main ? main->GetComponent<Engine::Camera>() : GetGameObject().GetScene().FindObjectOfType<Engine::Camera>();
    }
    glm::vec3 world = _camera ? _camera->ScreenToWorld(screen) : glm::vec3(screen, 0);
    world.z = 0;
    return world;
}

PlayerTouchPad* PlayerInputModule::PadAt(glm::vec3 worldPosition) const {
    std::array<Engine::Collider2D*, 8> hits{};
    const int count = Engine::Physics2D::OverlapPoint(GetGameObject().GetScene(), glm::vec2(worldPosition),
                                                      Engine::ContactFilter2D::Layers(touchLayer), hits);
    // Hits are the outer loop, so the first overlapping collider that belongs to a pad wins,
    // whatever the pad order.
    for (int i = 0; i < count; ++i)
        for (const auto& pad : _playerTouchPads)
            if (pad && &pad->GetGameObject() == &hits[static_cast<std::size_t>(i)]->GetGameObject()) return pad.Get();
    return nullptr;
}

void PlayerInputModule::ProcessTouch(const Engine::Touch& touch) {
    const int finger = touch.fingerId;
    if (singleFingerOnly) {
        if (touch.phase == Engine::TouchPhase::Began && _activeFinger < 0) _activeFinger = finger;
        if (finger != _activeFinger) return;
    }
    const glm::vec3 world = ToWorld(touch.position);
    PlayerTouchPad* pad = PadAt(world);
    if (!pad) return;
    switch (touch.phase) {
        case Engine::TouchPhase::Began:
            _lastWorldPos[finger] = world;
            break;
        case Engine::TouchPhase::Moved:
        case Engine::TouchPhase::Stationary: {
            auto it = _lastWorldPos.find(finger);
            // A finger with no stored position adds nothing; only Began stores the first one.
            if (it == _lastWorldPos.end()) break;
            // The step since the last stored position goes to the pad now under the finger: from x
            // 1.0 to 1.5 with sensitivity 2 adds 1.0.
            const glm::vec3 delta = (world - it->second) * sensitivity;
            if (glm::dot(delta, delta) > kEpsilon)
                for (auto& entry : _playerAccumulatedMove)
                    if (entry.figure.Raw() == pad->Player()) entry.move += delta;
            it->second = world;
            break;
        }
        case Engine::TouchPhase::Ended:
        case Engine::TouchPhase::Canceled:
            _lastWorldPos.erase(finger);
            if (finger == _activeFinger) _activeFinger = -1;
            break;
    }
}

void PlayerInputModule::FlushMoves() {
    for (auto& entry : _playerAccumulatedMove) {
        // Opposite drags on one figure cancel out: +0.3 and -0.3 sum to 0 and raise nothing.
        if (glm::dot(entry.move, entry.move) <= kEpsilon) continue;
        const glm::vec3 move = entry.move;
        // Cleared before the event, so a drag added by a listener is kept for the next flush.
        entry.move = glm::vec3(0);
        if (PlayerController* figure = entry.figure.Get()) OnTouchMove.Invoke(*figure, move);
    }
}

void PlayerInputModule::Update() {
    if (!_tracking) return;
    for (const Engine::Touch& touch : Engine::Input::Touches()) ProcessTouch(touch);
    FlushMoves();
}

}  // namespace Cadenzo
