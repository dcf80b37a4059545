#pragma once

#include "engine/core/json.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace GameKit {

/// The game's settings: one JSON object read from the file given by `--settings`. Keys are dotted paths
/// ("ads.fill" is member "fill" of object "ads"; a top-level member named "ads.fill" is found too). A getter gives
/// its default when the key is missing or holds another type. Values are never logged. Main thread only.
class Settings final {
public:
    /// The settings of the running game; empty until Load succeeds.
    static Settings& Current();

    /// Reads `file`; on failure the settings stay as they were and the text says why ("settings.json: line 2,
    /// column 5: ...", "settings.json: not a JSON object").
    std::optional<std::string> Load(const std::filesystem::path& file);
    /// Takes a parsed object (tests, tools); anything else is refused with the reason.
    std::optional<std::string> LoadJson(Engine::Json object);
    void Clear() { _root = Engine::Json::MakeObject(); }

    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    std::int64_t GetInt(std::string_view key, std::int64_t fallback = 0) const;
    double GetDouble(std::string_view key, double fallback = 0) const;
    bool GetBool(std::string_view key, bool fallback = false) const;

    /// The raw value, or nullptr.
    const Engine::Json* Find(std::string_view key) const;

private:
    Engine::Json _root = Engine::Json::MakeObject();
};

}  // namespace GameKit
