#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// Opens web pages in the system's browser. Only http and https URLs are opened, and never through a shell: the
/// URL is handed as a single argument to the opener program. Anything else is refused and logged.
class UrlOpener final {
public:
    /// True when the opener was started (whether a browser then shows the page is up to the system).
    static bool Open(std::string_view url);
    /// Whether `url` would be opened: http(s), a host, no spaces or control characters.
    static bool IsAllowed(std::string_view url);

    /// The program started with the URL as its one argument; default "xdg-open", looked up on PATH.
    static void SetProgram(std::string program);
    /// Waits for the openers started so far to finish (tests and shut-down).
    static void WaitForOpeners();
};

}  // namespace Engine
