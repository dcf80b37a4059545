#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

class Collider2D;
class Scene;

/// What a query considers: colliders on the layers of the mask (when `useLayerMask`), and trigger colliders only
/// when `useTriggers`.
struct ContactFilter2D {
    bool useLayerMask = false;
    std::uint32_t layerMask = ~0u;
    bool useTriggers = true;

    static ContactFilter2D Layers(std::uint32_t mask, bool includeTriggers = true) {
        return ContactFilter2D{true, mask, includeTriggers};
    }
    bool Accepts(const Collider2D& collider) const;
};

/// The named physics layers (at most 32; layer 0 is "Default") and queries on the trigger world of a scene.
class Physics2D final {
public:
    static constexpr int kMaxLayers = 32;

    /// The layer of a name, or -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    /// The layer of `name`, naming the first free layer when there is none yet; -1 when all 32 are taken.
    static int DefineLayer(std::string_view name);
    /// A mask of the named layers; unknown names are logged and left out.
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);

    /// Restores the default table (only "Default" named); for tests.
    static void ResetLayers();

    /// The colliders of `collider`'s world, other than itself, that overlap it and pass `filter`, in creation
    /// order; writes at most results.size() and answers how many were written.
    static int OverlapCollider(const Collider2D& collider, const ContactFilter2D& filter,
                               std::span<Collider2D*> results);
    static int OverlapPoint(Scene& scene, glm::vec2 point, const ContactFilter2D& filter,
                            std::span<Collider2D*> results);
    /// A box centred at `center`, `size` wide and high, rotated by `angle` degrees about z.
    static int OverlapBox(Scene& scene, glm::vec2 center, glm::vec2 size, float angle, const ContactFilter2D& filter,
                          std::span<Collider2D*> results);
};

}  // namespace Engine
