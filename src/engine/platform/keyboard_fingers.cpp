#include "engine/platform/keyboard_fingers.h"

#include <algorithm>

namespace Engine {

void KeyboardFingers::Apply(Input::Frame& frame, float seconds) {
    if (_field.z <= 0 || _field.w <= 0) return;
    if (Input::IsTextInputActive()) {
        // The keys spell text into a field: a finger held down is lifted where it is, and none goes down, so that
        // typing "a" or "d" taps nothing behind the field.
        for (int i = 0; i < 2; ++i) {
            Finger& f = _fingers[i];
            if (!f.down) continue;
            f.down = false;
            f.flickPending = false;
            Touch t;
            t.fingerId = i == 0 ? kLeftFinger : kRightFinger;
            t.position = f.position;
            t.phase = TouchPhase::Ended;
            frame.touches.push_back(t);
        }
        return;
    }
    auto held = [&](Key k) { return frame.keys[static_cast<int>(k)]; };
    auto pressed = [&](Key k) { return frame.keysDown[static_cast<int>(k)]; };
    Drive(_fingers[0], kLeftFinger, 0, held(Key::A), held(Key::D), held(Key::W), pressed(Key::W), frame, seconds);
    Drive(_fingers[1], kRightFinger, 1, held(Key::Left), held(Key::Right), held(Key::Up), pressed(Key::Up), frame,
          seconds);
}

void KeyboardFingers::Drive(Finger& f, int id, int half, bool left, bool right, bool upHeld, bool upPressed,
                            Input::Frame& frame, float seconds) const {
    const float halfWidth = _field.z * 0.5f;
    const float minX = _field.x + half * halfWidth;
    const glm::vec2 home{minX + halfWidth * 0.5f, _field.y + _field.w * 0.2f};
    const int direction = (right ? 1 : 0) - (left ? 1 : 0);
    if (upPressed) f.flickPending = true;
    Touch t;
    t.fingerId = id;
    if (!f.down) {
        if (direction == 0 && !f.flickPending) return;
        // A finger is put down first; its flick, if any, comes in the next frame.
        f.down = true;
        f.position = home;
        t.position = home;
        t.phase = TouchPhase::Began;
        frame.touches.push_back(t);
        return;
    }
    if (direction == 0 && !f.flickPending && !upHeld) {
        f.down = false;
        t.position = f.position;
        t.phase = TouchPhase::Ended;
        frame.touches.push_back(t);
        return;
    }
    glm::vec2 next = f.position;
    next.x = std::clamp(next.x + direction * _speed * seconds, minX, minX + halfWidth);
    if (f.flickPending) {
        next.y = home.y + _flick * _field.w;
        f.flickPending = false;
    } else {
        next.y = home.y;  // back down after a flick
    }
    t.deltaPosition = next - f.position;
    t.position = next;
    t.phase = t.deltaPosition == glm::vec2(0) ? TouchPhase::Stationary : TouchPhase::Moved;
    f.position = next;
    frame.touches.push_back(t);
}

}  // namespace Engine
