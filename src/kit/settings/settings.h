#pragma once

#include "engine/core/json.h"

#include <optional>
#include <string>
#include <string_view>

namespace GameKit {

/// The game's settings: one JSON object read from the file given with `--settings`. A key is a dotted path,
/// "gm.code", found either as a member of that exact name or through nested objects ({"gm": {"code": ...}}).
/// Values may hold secrets (keys, the GM code): nothing here ever logs a value.
class Settings final {
public:
    Settings() = default;
    explicit Settings(Engine::Json root);

    /// Reads a settings file. On failure gives nothing and one line in `error` that names the file and the fault,
    /// never a value.
    static std::optional<Settings> LoadFile(const std::string& path, std::string& error);
    /// Parses settings text; the same rules.
    static std::optional<Settings> Parse(std::string_view text, std::string& error);

    /// The settings of the running game; empty until the host sets them.
    static const Settings& Current();
    static void SetCurrent(Settings settings);

    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    /// A string value, or `fallback` when the key is missing or not a string (numbers are given as their text).
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

private:
    const Engine::Json* Find(std::string_view key) const;
    Engine::Json _root = Engine::Json::MakeObject();
};

}  // namespace GameKit
