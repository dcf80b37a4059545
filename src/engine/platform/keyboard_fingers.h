#pragma once

#include "engine/platform/input.h"

namespace Engine {

/// Two synthetic fingers driven by keys, so that two hands can play a duet on one keyboard: A/D/W on the left half
/// of the play field (finger 100), the arrow keys Left/Right/Up on the right half (finger 101). A held side key
/// puts the finger down and slides it; the up key flicks it upward for one frame; releasing every key lifts it.
/// While a text field takes the keys (Input::IsTextInputActive) the fingers stay up.
class KeyboardFingers final {
public:
    static constexpr int kLeftFinger = 100;
    static constexpr int kRightFinger = 101;

    /// The play field in render pixels (x, y of the lower left corner, width, height); the fingers stay inside
    /// their half. Nothing is generated until it is set.
    void SetPlayField(glm::vec4 rect) { _field = rect; }
    /// Slide speed in render pixels per second. Default 800.
    void SetSpeed(float pixelsPerSecond) { _speed = pixelsPerSecond; }
    /// Upward move of a flick in render pixels. Default 0.08 of the field's height.
    void SetFlickFraction(float fraction) { _flick = fraction; }

    /// Adds the fingers' samples for a frame that lasted `seconds`, reading the keys of `frame`.
    void Apply(Input::Frame& frame, float seconds);

private:
    struct Finger {
        bool down = false;
        bool flickPending = false;
        glm::vec2 position{0};
    };
    void Drive(Finger& finger, int id, int half, bool left, bool right, bool upHeld, bool upPressed,
               Input::Frame& frame, float seconds) const;

    glm::vec4 _field{0};
    float _speed = 800;
    float _flick = 0.08f;
    Finger _fingers[2];
};

}  // namespace Engine
