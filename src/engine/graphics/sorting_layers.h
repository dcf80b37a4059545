#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Names for the draw layers of renderables (`Renderable::SortingLayer`). A layer is a number that orders drawing,
/// lower first; "Default" is layer 0. A layer may have more than one name, and a layer without a name still draws:
/// only setting a layer by name needs the table.
class SortingLayers final {
public:
    static constexpr std::string_view kDefault = "Default";

    /// The first name given to `id`, or empty text when no layer has that id.
    static std::string NameOf(int id);
    /// The layer of a name, or none.
    static std::optional<int> IdOf(std::string_view name);
    /// Names layer `id`. An empty name, or one that already names another layer, is logged and refused.
    static bool Define(std::string_view name, int id);
    /// Restores the default table (only "Default" named); for tests.
    static void Reset();
};

}  // namespace Engine
