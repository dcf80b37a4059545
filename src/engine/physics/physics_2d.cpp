/*
 * Keeps the table of layer names and passes overlap queries on to the trigger world of the scene
 * concerned. A name's slot in the table is its layer number, and that number is the bit tested in
 * a filter's mask. The table is shared by all scenes and has no lock of its own.
 */
#include "engine/physics/physics_2d.h"

#include "engine/core/log.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/trigger_world.h"
#include "engine/scene/game_object.h"

#include <array>

namespace Engine {

namespace {

struct LayerTable {
    std::array<std::string, Physics2D::kMaxLayers> names;
    // Slot 0 is taken from the start, so newly defined names get 1 or higher. An empty name marks
    // a free slot.
    LayerTable() { names[0] = "Default"; }
};

LayerTable& Layers() {
    static LayerTable table;
    return table;
}

bool InRange(int layer) { return layer >= 0 && layer < Physics2D::kMaxLayers; }

}  // namespace

bool ContactFilter2D::Accepts(const Collider2D& collider) const {
    if (!useTriggers && collider.IsTrigger()) return false;
    if (!useLayerMask) return true;
    const int layer = collider.GetGameObject().Layer();
    // The range test must come first, since a negative shift is undefined. Layer 3 tests bit 8, so
    // a mask of 9 accepts layers 0 and 3.
    return InRange(layer) && (layerMask & (1u << layer)) != 0;
}

int Physics2D::NameToLayer(std::string_view name) {
    // Without this, an empty name would match the first free slot.
    if (name.empty()) return -1;
    auto& names = Layers().names;
    for (int i = 0; i < kMaxLayers; ++i)
        if (names[i] == name) return i;
    return -1;
}

int Physics2D::DefineLayer(std::string_view name) {
    // Defining a name again returns the number it already has and uses up no slot.
    if (const int existing = NameToLayer(name); existing >= 0) return existing;
    auto& names = Layers().names;
    for (int i = 0; i < kMaxLayers; ++i)
        if (names[i].empty()) {
            names[i] = std::string(name);
            return i;
        }
    Log::Error("[Physics2D] no free layer for '{}'", name);
    return -1;
}

std::uint32_t Physics2D::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    // Unknown names add no bit; if none is known the mask is 0, which accepts nothing once the
    // filter uses it.
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0)
            Log::Warning("[Physics2D] no layer named '{}'", name);
        else
            mask |= 1u << layer;
    }
    return mask;
}

// Layer numbers and masks obtained earlier are not updated, and a name defined afterwards may
// receive a number that another had.
void Physics2D::ResetLayers() { Layers() = LayerTable(); }

int Physics2D::OverlapCollider(const Collider2D& collider, const ContactFilter2D& filter,
                               std::span<Collider2D*> results) {
    return collider.GetGameObject().GetScene().Extension<TriggerWorld>().OverlapCollider(collider, filter, results);
}

int Physics2D::OverlapPoint(Scene& scene, glm::vec2 point, const ContactFilter2D& filter,
                            std::span<Collider2D*> results) {
    return scene.Extension<TriggerWorld>().OverlapPoint(point, filter, results);
}

int Physics2D::OverlapBox(Scene& scene, glm::vec2 center, glm::vec2 size, float angle, const ContactFilter2D& filter,
                          std::span<Collider2D*> results) {
    return scene.Extension<TriggerWorld>().OverlapBox(center, size, angle, filter, results);
}

}  // namespace Engine
