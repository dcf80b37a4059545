#pragma once

#include "engine/core/json.h"

#include <optional>
#include <string>

namespace Cadenzo {

/// The settings file named by `--settings`: one JSON object, read once at start-up. With no file the settings are
/// an empty object, and the game is whole without them. Its values (keys, the GM code) never reach the log.
class Settings final {
public:
    /// Reads and checks `file`. On failure the settings stay as they were and the one line to print is returned;
    /// it names the file and the fault, never its content.
    static std::optional<std::string> Load(const std::string& file);
    /// The settings read last; an empty object before any.
    static const Engine::Json& Root();
    /// The member called `key`, or nullptr.
    static const Engine::Json* Find(std::string_view key) { return Root().Find(key); }
    /// Back to no settings (tests).
    static void Reset();

private:
    Settings() = delete;
};

}  // namespace Cadenzo
