/*
 * Reads text and byte resources by path and moves the content into the asset; a failed read gives
 * nullopt rather than an empty asset.
 */
#include "kit/assets/resource_asset.h"

#include "engine/platform/resources.h"

namespace GameKit {

std::optional<TextAsset> ResourceKind<TextAsset>::Load(std::string_view path) {
    auto text = Engine::Resources::LoadText(path);
    if (!text) return std::nullopt;
    return TextAsset{std::move(*text)};
}

std::optional<BinaryAsset> ResourceKind<BinaryAsset>::Load(std::string_view path) {
    auto bytes = Engine::Resources::LoadBytes(path);
    if (!bytes) return std::nullopt;
    return BinaryAsset{std::move(*bytes)};
}

}  // namespace GameKit
