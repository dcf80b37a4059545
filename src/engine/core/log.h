#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

/// The engine's log. Messages go to standard error (or to a sink set by tests and tools); the global switch turns
/// every level off at once, as the start-up object does once start-up is done.
class Log final {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    template <class... A>
    static void Info(fmt::format_string<A...> format, A&&... args) {
        if (_enabled) Write(LogLevel::Info, fmt::format(format, std::forward<A>(args)...));
    }
    template <class... A>
    static void Warning(fmt::format_string<A...> format, A&&... args) {
        if (_enabled) Write(LogLevel::Warning, fmt::format(format, std::forward<A>(args)...));
    }
    template <class... A>
    static void Error(fmt::format_string<A...> format, A&&... args) {
        if (_enabled) Write(LogLevel::Error, fmt::format(format, std::forward<A>(args)...));
    }

    static void Write(LogLevel level, std::string_view message);

    /// The global switch: off drops every message of every level.
    static void SetEnabled(bool enabled) { _enabled = enabled; }
    static bool IsEnabled() { return _enabled; }

    /// Replaces the output (nullptr restores standard error). Returns the previous sink.
    static Sink SetSink(Sink sink);

private:
    static inline bool _enabled = true;
};

}  // namespace Engine
