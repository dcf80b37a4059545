#include "engine/platform/window.h"

#include "engine/platform/app_events.h"
#include "engine/platform/device.h"
#include "engine/platform/platform_events.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <string_view>

namespace Engine {

std::unique_ptr<Window> Window::Create(const WindowOptions& options, std::string& error) {
    // Off screen there is no display to look for: draw into the offscreen driver's surface.
    if (options.hidden && !SDL_getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // A hidden window reads no events, so a quit event made from SIGTERM or SIGINT would wait for ever: leave the
    // signals their default action there.
    if (options.hidden) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Asked for a visible window with no display named, the drivers SDL tries print their own complaints first.
    auto named = [](const char* name) {
        const char* value = SDL_getenv(name);
        return value && *value;
    };
    if (!options.hidden && !named("SDL_VIDEODRIVER") && !named("DISPLAY") && !named("WAYLAND_DISPLAY")) {
        error = "cannot open a display (is DISPLAY or WAYLAND_DISPLAY set?)";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot open a display: ") + SDL_GetError();
        return nullptr;
    }
    // Without a display SDL falls back to drivers that draw nowhere; a visible window must not.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!options.hidden && (driver == "offscreen" || driver == "dummy" || driver == "evdev" || driver == "KMSDRM") &&
        !SDL_getenv("SDL_VIDEODRIVER")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = "cannot open a display (is DISPLAY or WAYLAND_DISPLAY set?)";
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, flags);
    if (!window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        error = std::string("this display offers no OpenGL ES 3: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        return nullptr;
    }
    // Some drivers hand out an older context than asked for; the renderer needs ES 3 (framebuffer blits, VAOs).
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!version || std::string_view(version).substr(0, 12) != "OpenGL ES 3.") {
        error = std::string("this display offers no OpenGL ES 3 (it offers ") + (version ? version : "nothing") + ")";
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        return nullptr;
    }
    SDL_GL_SetSwapInterval(1);
    // The rate of the display the window opened on; a driver that does not know it reports 0, which keeps 60.
    SDL_DisplayMode mode{};
    if (const int display = SDL_GetWindowDisplayIndex(window);
        display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0)
        Device::SetDisplayRefreshHz(mode.refresh_rate);
    std::unique_ptr<Window> result(new Window());
    result->_window = window;
    result->_context = context;
    return result;
}

Window::~Window() {
    if (_context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
    if (_window) SDL_DestroyWindow(static_cast<SDL_Window*>(_window));
}

int Window::Width() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(_window), &w, &h);
    return w;
}

int Window::Height() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(_window), &w, &h);
    return h;
}

bool Window::PumpEvents() {
    if (PlatformEvents* events = PlatformEvents::Current()) {
        events->Pump();
        return !AppEvents::QuitRequested();
    }
    SDL_Event event;
    while (SDL_PollEvent(&event))
        if (event.type == SDL_QUIT) AppEvents::RequestQuit();
    return !AppEvents::QuitRequested();
}

void Window::SetSyncCount(int count) {
    if (count < 0) count = 0;
    if (count == _syncCount) return;
    if (SDL_GL_SetSwapInterval(count) == 0) _syncCount = count;
}

void Window::Present() { SDL_GL_SwapWindow(static_cast<SDL_Window*>(_window)); }

}  // namespace Engine
