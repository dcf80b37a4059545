#pragma once

#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/scene.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Engine {

/// The trigger colliders of one scene and their current overlaps. Each step gathers the overlapping pairs
/// (including those that met only during the step's motion, so fast or slow frames skip nothing), then delivers
/// the changes in a fixed order: by the receiving collider's delivery priority and creation order. Every change is
/// re-checked before it is delivered, so a callback that disables a collider cancels what was still due for it.
class TriggerWorld final : public SceneExtension {
public:
    explicit TriggerWorld(Scene& scene) : _scene(&scene) {}
    ~TriggerWorld() override;

    /// Gathers and delivers the contact changes since the last step.
    void Step();

    int OverlapCollider(const Collider2D& collider, const ContactFilter2D& filter,
                        std::span<Collider2D*> results) const;
    int OverlapPoint(glm::vec2 point, const ContactFilter2D& filter, std::span<Collider2D*> results) const;
    int OverlapBox(glm::vec2 center, glm::vec2 size, float angle, const ContactFilter2D& filter,
                   std::span<Collider2D*> results) const;

    /// Whether the two colliders are in contact (entered and not yet exited).
    bool InContact(const Collider2D& a, const Collider2D& b) const;
    std::size_t ColliderCount() const { return _colliders.size(); }

private:
    friend class Collider2D;
    struct Entry {
        Collider2D* collider;
        glm::vec2 lastAnchor;  ///< where the shape was at the previous step
    };
    using Pair = std::pair<Collider2D*, Collider2D*>;  ///< lower sequence first
    static Pair MakePair(Collider2D* a, Collider2D* b) {
        return a->Sequence() < b->Sequence() ? Pair{a, b} : Pair{b, a};
    }

    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    bool Live(const Collider2D& c) const;
    template <class F>
    int Query(const ContactFilter2D& filter, std::span<Collider2D*> results, const Collider2D* self, F&& test) const;

    bool Contains(const std::vector<Pair>& sorted, const Pair& p) const {
        return std::binary_search(sorted.begin(), sorted.end(), p);
    }

    struct Candidate {
        Collider2D* collider;
        Bounds2D swept;
        glm::vec2 motion;
    };
    struct Change {
        Collider2D* receiver;
        Collider2D* other;
        bool enter;
    };

    Scene* _scene;
    std::vector<Entry> _colliders;  ///< in creation order
    std::vector<Pair> _contacts;    ///< sorted, no repeats
    // Kept between steps so that a step allocates nothing once they have grown.
    std::vector<Collider2D*> _moved;
    std::vector<Candidate> _candidates;
    std::vector<Pair> _touching;
    std::vector<Change> _changes;
};

}  // namespace Engine
