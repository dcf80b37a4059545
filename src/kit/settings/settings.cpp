/*
 * Parses a settings file into one JSON object and answers dotted keys from it. LoadFile reads the
 * text and leaves the checks to Parse, and the host then installs the result with SetCurrent.
 * Lookups go through Find, which returns a pointer into the stored object.
 */
#include "kit/settings/settings.h"

#include <fstream>
#include <sstream>

namespace GameKit {

namespace {
Settings& CurrentSlot() {
    // Built on first use, so Current gives an empty object before SetCurrent runs. SetCurrent
    // assigns into this same object: a reference from Current stays valid but shows the new
    // settings.
    static Settings current;
    return current;
}
}  // namespace

Settings::Settings(Engine::Json root) : _root(std::move(root)) {}

std::optional<Settings> Settings::Parse(std::string_view text, std::string& error) {
    Engine::JsonParseError parseError;
    auto json = Engine::Json::TryParse(text, &parseError);
    if (!json) {
        error = parseError.ToString();
        return std::nullopt;
    }
    if (!json->IsObject()) {
        error = "the settings must be one JSON object";
        return std::nullopt;
    }
    return Settings(std::move(*json));
}

std::optional<Settings> Settings::LoadFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "settings file " + path + ": cannot be read";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto settings = Parse(text.str(), error);
    if (!settings) error = "settings file " + path + ": " + error;
    return settings;
}

const Settings& Settings::Current() { return CurrentSlot(); }

void Settings::SetCurrent(Settings settings) { CurrentSlot() = std::move(settings); }

const Engine::Json* Settings::Find(std::string_view key) const {
    // A member whose name is the whole dotted key wins over the nested form.
    if (const Engine::Json* flat = _root.Find(key)) return flat;
    const Engine::Json* node = &_root;
    while (node) {
        const auto dot = key.find('.');
        // For "gm.code" the first pass finds "gm" and cuts the key to "code"; the second finds no
        // dot, takes the rest and returns that node. A missing step ends the loop with nullptr.
        node = node->Find(key.substr(0, dot));
        if (dot == std::string_view::npos) return node;
        key.remove_prefix(dot + 1);
    }
    return nullptr;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
    const Engine::Json* value = Find(key);
    if (!value) return std::string(fallback);
    if (value->IsString()) return value->AsString();
    if (value->IsNumber()) return value->Dump();
    return std::string(fallback);
}

}  // namespace GameKit
