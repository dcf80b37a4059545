/*
 * Turns input events that arrive between frames into one snapshot per frame. The event methods
 * only change stored state; Build reads it and moves each finger along from Began to Moved or
 * Stationary and then to Ended or Canceled, after which the finger is forgotten. Wheel movement,
 * typed text and key presses are handed over once and reset, while held keys, the composition and
 * the pointer persist. Positions are converted as events arrive, so a new mapping or window size
 * affects only later events.
 */
#include "engine/platform/pointer_collector.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace Engine {

glm::vec2 PointerCollector::ToRender(glm::vec2 p) const {
    if (_mapping) return _mapping(p);
    return {p.x, _windowSize.y - p.y};
}

void PointerCollector::FingerDown(int id, glm::vec2 windowPixels) {
    Finger& f = _fingers[id];
    f = Finger{};
    f.position = f.reported = ToRender(windowPixels);
    f.began = true;
}

void PointerCollector::FingerMove(int id, glm::vec2 windowPixels) {
    auto it = _fingers.find(id);
    if (it == _fingers.end() || it->second.released) return;
    it->second.position = ToRender(windowPixels);
}

void PointerCollector::FingerUp(int id, glm::vec2 windowPixels, bool canceled) {
    auto it = _fingers.find(id);
    if (it == _fingers.end() || it->second.released) return;
    it->second.position = ToRender(windowPixels);
    it->second.released = true;
    it->second.canceled = canceled;
}

bool PointerCollector::IsDown(int id) const {
    auto it = _fingers.find(id);
    return it != _fingers.end() && !it->second.released;
}

// A released finger keeps its id until Build has reported its end, so a new touch cannot take over
// that entry. With 0 and 2 in use this gives 1.
int PointerCollector::FreeFingerId() const {
    int id = 0;
    while (_fingers.contains(id)) ++id;
    return id;
}

void PointerCollector::KeyEvent(Key key, bool down) {
    const int k = static_cast<int>(key);
    if (k < 0 || k >= static_cast<int>(Key::Count)) return;
    // Kept until the next Build even if the key goes up first, so a short tap still shows as a
    // press.
    if (down) _keysDown[k] = true;
    _keys[k] = down;
}

Input::Frame PointerCollector::Build() {
    Input::Frame frame;
    Build(frame);
    return frame;
}

void PointerCollector::Build(Input::Frame& frame) {
    frame.touches.clear();
    for (auto it = _fingers.begin(); it != _fingers.end();) {
        Finger& f = it->second;
        Touch t;
        t.fingerId = it->first;
        t.position = f.position;
        if (f.began) {
            // A release in the same frame waits for the next one, so the press is seen.
            t.phase = TouchPhase::Began;
            f.began = false;
            // Motion before the first sample is absorbed: down at x 10, moved to 14, gives Began
            // at 14, and the next delta counts from 14.
            f.reported = f.position;
        } else if (f.released) {
            t.phase = f.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
            t.deltaPosition = f.position - f.reported;
            frame.touches.push_back(t);
            it = _fingers.erase(it);
            continue;
        } else {
            t.deltaPosition = f.position - f.reported;
            t.phase = t.deltaPosition == glm::vec2(0) ? TouchPhase::Stationary : TouchPhase::Moved;
            f.reported = f.position;
        }
        frame.touches.push_back(t);
        ++it;
    }
    frame.scroll = std::exchange(_scroll, glm::vec2(0));
    // The frame's old buffer comes back in exchange and is emptied for the next text.
    frame.typed.swap(_typed);
    _typed.clear();
    frame.composition = _composition;
    std::copy(std::begin(_keys), std::end(_keys), std::begin(frame.keys));
    std::copy(std::begin(_keysDown), std::end(_keysDown), std::begin(frame.keysDown));
    std::fill(std::begin(_keysDown), std::end(_keysDown), false);
    frame.pointer = _pointer;
}

}  // namespace Engine
