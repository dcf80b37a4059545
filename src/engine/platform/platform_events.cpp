/*
 * Drains SDL's event queue and turns it into collector calls and quit or pause notices. BeginFrame
 * pumps, builds the frame, adds the keyboard fingers and swaps the result into Input; BeginStep
 * then selects what each step sees of it. Positions reach the collector in drawable pixels,
 * whatever unit the event used.
 */
#include "engine/platform/platform_events.h"

#include "engine/platform/app_events.h"

#include <SDL.h>

#include <optional>

namespace Engine {

namespace {

PlatformEvents* g_current = nullptr;

// Works on keycodes, which follow the keyboard layout, not on physical key positions. Keys without
// a mapping give nullopt and Pump drops them.
std::optional<Key> MapKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_a:
            return Key::A;
        case SDLK_d:
            return Key::D;
        case SDLK_w:
            return Key::W;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_AC_BACK:
            return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_TAB:
            return Key::Tab;
        default:
            return std::nullopt;
    }
}

}  // namespace

PlatformEvents::PlatformEvents(bool pumpSystem) : _pump(pumpSystem), _previous(g_current) { g_current = this; }

PlatformEvents::~PlatformEvents() {
    // The newest instance gives the place back to the one it replaced, so nested lifetimes restore
    // the outer one.
    if (g_current == this) g_current = _previous;
}

PlatformEvents* PlatformEvents::Current() { return g_current; }

void PlatformEvents::Pump() {
    // Without SDL video there are no window events to read, so a run without a window passes
    // through here unchanged.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    // Mouse and touch events come in the window's screen coordinates, which on a high-density display are fewer
    // than its drawable pixels; the collector and the renderer's mapping take drawable pixels.
    glm::vec2 windowSize{0};
    glm::vec2 toPixels{1};
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    const auto measure = [&] {
        if (!window) return;
        int w = 0, h = 0, pw = 0, ph = 0;
        SDL_GetWindowSize(window, &w, &h);
        SDL_GL_GetDrawableSize(window, &pw, &ph);
        // An 800x600 window with a 1600x1200 drawable gives a factor of 2, so a click at (100, 50)
        // becomes (200, 100). A zero size would divide by zero or scale everything to nothing,
        // hence the factor 1.
        toPixels = w > 0 && h > 0 && pw > 0 && ph > 0 ? glm::vec2(pw, ph) / glm::vec2(w, h) : glm::vec2(1);
        windowSize = glm::vec2(w, h) * toPixels;
        _collector.SetWindowSize(windowSize);
    };
    // Measured before the first event, and again on each size change, so events queued behind a
    // resize are scaled by the new size.
    measure();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                AppEvents::RequestQuit();
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                AppEvents::SetPaused(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                AppEvents::SetPaused(false);
                break;
            case SDL_WINDOWEVENT:
                // Focus changes are not a pause: a second window or a notification would stop the song.
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) AppEvents::SetPaused(true);
                if (e.window.event == SDL_WINDOWEVENT_RESTORED) AppEvents::SetPaused(false);
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) measure();
                break;
            case SDL_MOUSEBUTTONDOWN:
                // SDL can also report a touch as a mouse event marked SDL_TOUCH_MOUSEID. Skipping
                // those keeps one touch from arriving twice, as its own finger and as finger 0.
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    _collector.FingerDown(0, glm::vec2(e.button.x, e.button.y) * toPixels);
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    _collector.FingerUp(0, glm::vec2(e.button.x, e.button.y) * toPixels);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                _collector.PointerMove(glm::vec2(e.motion.x, e.motion.y) * toPixels);
                _collector.FingerMove(0, glm::vec2(e.motion.x, e.motion.y) * toPixels);
                break;
            case SDL_MOUSEWHEEL: {
                // A flipped wheel reports reversed signs; multiplying by -1 gives the same
                // direction as a normal one.
                const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                _collector.Wheel(glm::vec2(e.wheel.x, e.wheel.y) * flip);
                break;
            }
            case SDL_FINGERDOWN: {
                const int id = _collector.FreeFingerId();
                // Remembers which id this system finger got, since its later motion and up events
                // carry only SDL's own id.
                _touchIds[e.tfinger.fingerId] = id;
                // SDL gives touch positions as fractions of the window, so they are scaled by the
                // full size, not by toPixels: 0.5 across 1600 pixels is 800.
                _collector.FingerDown(id, glm::vec2(e.tfinger.x, e.tfinger.y) * windowSize);
                break;
            }
            case SDL_FINGERMOTION:
                // Motion of a finger whose press was not seen here has no id and is ignored.
                if (auto it = _touchIds.find(e.tfinger.fingerId); it != _touchIds.end())
                    _collector.FingerMove(it->second, glm::vec2(e.tfinger.x, e.tfinger.y) * windowSize);
                break;
            case SDL_FINGERUP:
                if (auto it = _touchIds.find(e.tfinger.fingerId); it != _touchIds.end()) {
                    _collector.FingerUp(it->second, glm::vec2(e.tfinger.x, e.tfinger.y) * windowSize);
                    // Forgotten once lifted, so the map holds only fingers that are down.
                    _touchIds.erase(it);
                }
                break;
            case SDL_TEXTINPUT:
                // Committed text replaces what was being composed, so the composition is cleared
                // first.
                _collector.Composition({});
                _collector.Text(e.text.text);
                break;
            case SDL_TEXTEDITING:
                _collector.Composition(e.edit.text);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Auto-repeat arrives as further SDL_KEYDOWN events, and these are passed on too.
                if (auto key = MapKey(e.key.keysym.sym)) _collector.KeyEvent(*key, e.type == SDL_KEYDOWN);
                break;
            default:
                break;
        }
    }
}

void PlatformEvents::BeginFrame() {
    if (_pump) Pump();
    _collector.Build(_frame);
    // Runs after Build because it reads the frame's keys and appends to its touches, and before
    // the swap, after which _frame holds the buffers Input gave back. The slide distance uses the
    // time last stored by AdjustFrameTime: at the default speed of 800, 0.01 seconds moves a
    // finger 8 pixels.
    _fingers.Apply(_frame, static_cast<float>(_frameSeconds));
    Input::SwapFrame(_frame);
}

void PlatformEvents::BeginStep(int index, int count) { Input::EnterStep(index); }

}  // namespace Engine
