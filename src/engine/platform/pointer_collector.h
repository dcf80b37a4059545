#pragma once

#include "engine/platform/input.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Engine {

/// Gathers the pointer, touch, wheel, text and key events of one drawn frame and turns them into the frame's
/// input: one sample per finger. A finger that goes down and up within one frame is reported as Began, then as
/// Ended in the next frame. Event positions are window pixels with the origin at the top left; samples are render
/// pixels with the origin at the bottom left.
class PointerCollector final {
public:
    using PixelMapping = std::function<glm::vec2(glm::vec2 windowPixels)>;

    /// Window pixels to render pixels; set by the graphics layer. Default: the same pixels with y flipped.
    void SetPixelMapping(PixelMapping mapping) { _mapping = std::move(mapping); }
    /// Window size in window pixels, for the default mapping.
    void SetWindowSize(glm::vec2 size) { _windowSize = size; }
    glm::vec2 ToRender(glm::vec2 windowPixels) const;

    void FingerDown(int id, glm::vec2 windowPixels);
    void FingerMove(int id, glm::vec2 windowPixels);
    void FingerUp(int id, glm::vec2 windowPixels, bool canceled = false);
    bool IsDown(int id) const;
    void PointerMove(glm::vec2 windowPixels) { _pointer = ToRender(windowPixels); }
    void Wheel(glm::vec2 lines) { _scroll += lines; }
    void Text(std::string_view utf8) { _typed += utf8; }
    void Composition(std::string utf8) { _composition = std::move(utf8); }
    void KeyEvent(Key key, bool down);
    /// The lowest finger id not in use, for a new touch.
    int FreeFingerId() const;

    /// The samples of the frame; resets what belongs to one frame only.
    Input::Frame Build();
    /// The same into `frame`, whose buffers are reused.
    void Build(Input::Frame& frame);

private:
    struct Finger {
        glm::vec2 position{0};
        glm::vec2 reported{0};
        bool began = false;
        bool released = false;
        bool canceled = false;
    };
    PixelMapping _mapping;
    glm::vec2 _windowSize{0};
    std::map<int, Finger> _fingers;
    glm::vec2 _pointer{0}, _scroll{0};
    std::string _typed, _composition;
    bool _keys[static_cast<int>(Key::Count)] = {};
    bool _keysDown[static_cast<int>(Key::Count)] = {};
};

}  // namespace Engine
