#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in the current frame. Positions are render-target pixels with the origin at the bottom left.
struct Touch {
    int fingerId = 0;
    glm::vec2 position{0};
    glm::vec2 deltaPosition{0};  ///< since the previous frame
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

/// Keys the game reads (the rest of the keyboard is only typed text).
enum class Key { Left, Right, Up, Down, A, D, W, Escape, Back, Enter, Backspace, Delete, Home, End, Tab, Count };

/// Input of the current frame: one sample per finger, the wheel, typed text and keys. The platform layer fills it
/// at the start of each drawn frame (the mouse is finger 0 on a desktop); the driver and tests feed it directly.
class Input final {
public:
    static std::span<const Touch> Touches() { return _touches; }
    static int TouchCount() { return static_cast<int>(_touches.size()); }
    /// Wheel movement this frame, in lines (positive: away from the user).
    static glm::vec2 ScrollDelta() { return _scroll; }
    /// UTF-8 text typed this frame, and the text being composed by an input method.
    static const std::string& TypedText() { return _typed; }
    static const std::string& CompositionText() { return _composition; }
    static bool GetKey(Key key) { return _keys[static_cast<int>(key)]; }
    static bool GetKeyDown(Key key) { return _keysDown[static_cast<int>(key)]; }
    /// The pointer (mouse) position even when no button is pressed; for hover effects.
    static glm::vec2 PointerPosition() { return _pointer; }

    /// Asks the platform to deliver typed text (shows the on-screen keyboard where there is one).
    static void StartTextInput();
    static void StopTextInput();
    static bool IsTextInputActive() { return _textInput; }

    // --- filled by the platform layer, the driver or a test ---
    struct Frame {
        std::vector<Touch> touches;
        glm::vec2 scroll{0};
        std::string typed, composition;
        bool keys[static_cast<int>(Key::Count)] = {};
        bool keysDown[static_cast<int>(Key::Count)] = {};
        glm::vec2 pointer{0};
    };
    static void SetFrame(Frame frame);
    /// SetFrame that hands the previous frame's buffers back in `frame`, so that a caller who fills the same
    /// frame again each time allocates nothing.
    static void SwapFrame(Frame& frame);
    /// Applied in the first step of a drawn frame only; later steps see no new touches (phases Stationary) and no
    /// wheel, text or key presses.
    static void EnterStep(int index);

private:
    static inline std::vector<Touch> _touches, _firstStep;
    static inline glm::vec2 _scroll{0}, _scrollFirst{0}, _pointer{0};
    static inline std::string _typed, _composition, _typedFirst;
    static inline bool _keys[static_cast<int>(Key::Count)] = {};
    static inline bool _keysDown[static_cast<int>(Key::Count)] = {}, _keysDownFirst[static_cast<int>(Key::Count)] = {};
    static inline bool _textInput = false;
};

}  // namespace Engine
