/*
 * Keeps the process's settings in one function-local JSON object, which Load replaces, Reset
 * empties and Root lends out for reading.
 */
#include "app/settings.h"

#include "engine/platform/file_system.h"

namespace Cadenzo {

namespace {
Engine::Json& Current() {
    static Engine::Json root = Engine::Json::MakeObject();
    return root;
}
}  // namespace

std::optional<std::string> Settings::Load(const std::string& file) {
    const auto text = Engine::FileSystem::ReadText(file);
    if (!text) return "settings: " + text.Error();
    Engine::JsonParseError error;
    auto root = Engine::Json::TryParse(*text, &error);
    if (!root) return "settings file '" + file + "' is not JSON: " + error.ToString();
    if (!root->IsObject())
        return "settings file '" + file + "' must hold one JSON object, not " + std::string(root->TypeName());
    // Reached only once the file has been read, parsed and found to be an object, so each earlier
    // return leaves the previous settings in place.
    Current() = std::move(*root);
    return std::nullopt;
}

const Engine::Json& Settings::Root() { return Current(); }

void Settings::Reset() { Current() = Engine::Json::MakeObject(); }

}  // namespace Cadenzo
