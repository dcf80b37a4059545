#include "game/style/sprites.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/graphics/texture.h"
#include "engine/platform/resources.h"
#include "engine/ui/image.h"

#include <map>

namespace Cadenzo::Style {

namespace {
const Engine::Json& Index() {
    static Engine::Json index = [] {
        auto text = Engine::Resources::LoadText("UI/sprites");
        if (!text) return Engine::Json();
        auto parsed = Engine::Json::TryParse(*text);
        return parsed ? *parsed : Engine::Json();
    }();
    return index;
}

bool Load(const std::string& path, UiSprite& sprite) {
    auto file = Engine::Resources::Find(path, {".png"});
    if (!file) return false;
    auto texture = Engine::TextureCache::Shared().Get(file->string());
    if (!texture) return false;
    sprite.texture = texture;
    sprite.frame.texture = texture.get();
    sprite.frame.size = {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    sprite.found = true;
    return true;
}

std::map<std::string, UiSprite>& Cache() {
    static std::map<std::string, UiSprite> cache;
    return cache;
}
}  // namespace

const UiSprite& Sprite(const std::string& name) {
    auto [it, added] = Cache().try_emplace("UI/" + name);
    UiSprite& sprite = it->second;
    if (!added) return sprite;
    if (!Load("UI/" + name, sprite)) {
        Engine::Log::Warning("[Style] the interface picture '{}' is missing", name);
        return sprite;
    }
    const Engine::Json* entry = Index().Find(name);
    if (entry && entry->IsObject()) {
        const Engine::Json* size = entry->Find("size");
        if (size && size->IsArray() && size->Size() == 2 && size->AsArray()[0].AsDouble() > 0)
            sprite.unitsPerPixel = static_cast<float>(size->AsArray()[0].AsDouble()) / sprite.frame.size.x;
        const Engine::Json* borderPtr = entry->Find("border");
        if (borderPtr && borderPtr->IsArray() && borderPtr->Size() == 4) {
            const auto& border = borderPtr->AsArray();
            for (int i = 0; i < 4; ++i)
                sprite.frame.border[i] = static_cast<float>(border[i].AsDouble()) / sprite.unitsPerPixel;
            sprite.sliced =
                border[0].AsDouble() + border[1].AsDouble() + border[2].AsDouble() + border[3].AsDouble() > 0;
        }
    }
    return sprite;
}

void Apply(Engine::Image& image, const UiSprite& sprite) {
    if (!sprite.found) return;
    image.SetSprite(sprite.frame);
    image.pixelsPerUnitMultiplier = sprite.unitsPerPixel;
    image.type = sprite.sliced ? Engine::Image::Type::Sliced : Engine::Image::Type::Simple;
}

const UiSprite& Picture(const std::string& resourcePath) {
    auto [it, added] = Cache().try_emplace(resourcePath);
    if (added && !Load(resourcePath, it->second))
        Engine::Log::Warning("[Style] the picture '{}' is missing", resourcePath);
    return it->second;
}

}  // namespace Cadenzo::Style
