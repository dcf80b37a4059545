#pragma once

#include "engine/core/event.h"

namespace Engine {

/// Notices from the system about the program as a whole. Minimising (or going to the background) and quitting
/// send the pause notice; losing focus does not.
class AppEvents final {
public:
    /// Raised with true when the program is minimised or about to quit, with false when it is restored.
    static inline Event<bool> OnPause;
    /// Raised once when the user or the system asks the program to quit, after the pause notice.
    static inline Event<> OnQuitRequested;

    static bool Paused() { return _paused; }
    static bool QuitRequested() { return _quit; }

    /// Used by the platform layer (and the driver): raise the notices when the state changes.
    static void SetPaused(bool paused) {
        if (_paused == paused) return;
        _paused = paused;
        OnPause.Invoke(paused);
    }
    static void RequestQuit() {
        if (_quit) return;
        _quit = true;
        SetPaused(true);
        OnQuitRequested.Invoke();
    }
    /// Forgets the state (not the handlers); for tests.
    static void Reset() { _paused = _quit = false; }

private:
    static inline bool _paused = false;
    static inline bool _quit = false;
};

}  // namespace Engine
