#pragma once

#include <memory>
#include <string>

namespace Engine {

struct WindowOptions {
    std::string title = "Cadenzo";
    int width = 540;  ///< pixels; the game is portrait
    int height = 960;
    bool hidden = false;  ///< off screen, for the driver and tests
};

/// The one window with its GLES 3 context. Creating it fails with a clear message when there is no display or the
/// display offers no GLES 3.
class Window final {
public:
    static std::unique_ptr<Window> Create(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    int Width() const;
    int Height() const;
    void Present();
    /// Display refreshes a present waits for (0: none); a driver that cannot change it keeps what it had.
    void SetSyncCount(int count);
    int SyncCount() const { return _syncCount; }
    /// Reads the system's events (into the platform event pump when there is one); false once the user or the
    /// system asked the program to quit.
    bool PumpEvents();
    void* NativeHandle() const { return _window; }

private:
    Window() = default;
    void* _window = nullptr;
    void* _context = nullptr;
    int _syncCount = 1;
};

}  // namespace Engine
