#include "kit/settings/settings.h"

#include "engine/platform/file_system.h"

namespace GameKit {

Settings& Settings::Current() {
    static Settings current;
    return current;
}

std::optional<std::string> Settings::Load(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    auto text = Engine::FileSystem::ReadText(file);
    if (!text) return text.Error();
    Engine::JsonParseError error;
    auto json = Engine::Json::TryParse(*text, &error);
    if (!json) return name + ": " + error.ToString();
    if (auto refused = LoadJson(std::move(*json))) return name + ": " + *refused;
    return std::nullopt;
}

std::optional<std::string> Settings::LoadJson(Engine::Json object) {
    if (!object.IsObject()) return "not a JSON object";
    _root = std::move(object);
    return std::nullopt;
}

const Engine::Json* Settings::Find(std::string_view key) const {
    if (const Engine::Json* whole = _root.Find(key)) return whole;
    const Engine::Json* node = &_root;
    while (node) {
        const auto dot = key.find('.');
        if (dot == std::string_view::npos) return node->Find(key);
        node = node->Find(key.substr(0, dot));
        key.remove_prefix(dot + 1);
    }
    return nullptr;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
    const Engine::Json* v = Find(key);
    return v && v->IsString() ? v->AsString() : std::string(fallback);
}

std::int64_t Settings::GetInt(std::string_view key, std::int64_t fallback) const {
    const Engine::Json* v = Find(key);
    if (!v || !v->IsInteger()) return fallback;
    try {
        return v->AsInt64();
    } catch (const Engine::JsonTypeError&) {
        return fallback;
    }
}

double Settings::GetDouble(std::string_view key, double fallback) const {
    const Engine::Json* v = Find(key);
    return v && v->IsNumber() ? v->AsDouble() : fallback;
}

bool Settings::GetBool(std::string_view key, bool fallback) const {
    const Engine::Json* v = Find(key);
    return v && v->IsBool() ? v->AsBool() : fallback;
}

}  // namespace GameKit
