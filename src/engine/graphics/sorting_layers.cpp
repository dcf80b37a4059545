/*
 * Keeps one process-wide list of name and layer pairs, which both lookups scan from the front and
 * which Define extends only after IdOf finds no entry for the name, so names stay unique while
 * layers may repeat.
 */
#include "engine/graphics/sorting_layers.h"

#include "engine/core/log.h"

#include <utility>
#include <vector>

namespace Engine {

namespace {

struct LayerNames {
    /// In the order they were given, so that a layer's first name comes first.
    std::vector<std::pair<std::string, int>> names{{std::string(SortingLayers::kDefault), 0}};
};

LayerNames& Table() {
    // Built on the first call, so static initialisers elsewhere can already use the table.
    static LayerNames table;
    return table;
}

}  // namespace

std::string SortingLayers::NameOf(int id) {
    for (const auto& [name, layer] : Table().names)
        if (layer == id) return name;
    return {};
}

std::optional<int> SortingLayers::IdOf(std::string_view name) {
    for (const auto& [known, layer] : Table().names)
        if (known == name) return layer;
    return std::nullopt;
}

bool SortingLayers::Define(std::string_view name, int id) {
    if (name.empty()) {
        Log::Error("[SortingLayers] a layer name cannot be empty (layer {})", id);
        return false;
    }
    if (const std::optional<int> existing = IdOf(name)) {
        if (*existing == id) return true;
        Log::Error("[SortingLayers] '{}' already names layer {}, not {}", name, *existing, id);
        return false;
    }
    // Appending keeps earlier names ahead: with a second name for layer 0, NameOf(0) still returns
    // "Default".
    Table().names.emplace_back(std::string(name), id);
    return true;
}

void SortingLayers::Reset() { Table() = LayerNames(); }

}  // namespace Engine
