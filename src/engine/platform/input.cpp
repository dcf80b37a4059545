/*
 * Keeps one frame's input and shows it to one or more steps. SwapFrame stores the sample in the
 * first-step copies and enters step 0; EnterStep rebuilds from them what the getters return. Held
 * keys and the pointer stay the same for every step.
 */
#include "engine/platform/input.h"

#include <SDL.h>

#include <algorithm>
#include <iterator>

namespace Engine {

void Input::SetFrame(Frame frame) { SwapFrame(frame); }

void Input::SwapFrame(Frame& frame) {
    _firstStep.swap(frame.touches);
    _scrollFirst = frame.scroll;
    _typedFirst.swap(frame.typed);
    _composition.swap(frame.composition);
    std::copy(std::begin(frame.keys), std::end(frame.keys), std::begin(_keys));
    std::copy(std::begin(frame.keysDown), std::end(frame.keysDown), std::begin(_keysDownFirst));
    _pointer = frame.pointer;
    EnterStep(0);
}

void Input::EnterStep(int index) {
    if (index == 0) {
        // Copied, not swapped: later steps still build their held fingers from _firstStep.
        _touches = _firstStep;
        _scroll = _scrollFirst;
        _typed = _typedFirst;
        std::copy(std::begin(_keysDownFirst), std::end(_keysDownFirst), std::begin(_keysDown));
        return;
    }
    // The frame's one sample was used by the first step: fingers that are still down hold still.
    _touches.clear();
    for (const Touch& t : _firstStep) {
        // A finger that lifted was reported in step 0, so later steps no longer list it.
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
        Touch held = t;
        held.phase = TouchPhase::Stationary;
        held.deltaPosition = {0, 0};
        _touches.push_back(held);
    }
    _scroll = {0, 0};
    _typed.clear();
    std::fill(std::begin(_keysDown), std::end(_keysDown), false);
}

void Input::StartTextInput() {
    _textInput = true;
    // The flag changes even without SDL video, so IsTextInputActive also works without a window.
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
}

void Input::StopTextInput() {
    _textInput = false;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

}  // namespace Engine
