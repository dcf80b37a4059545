#pragma once

#include "engine/scene/component.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

class TriggerWorld;
struct ColliderShapes;

/// Axis-aligned world rectangle.
struct Bounds2D {
    glm::vec2 min{0};
    glm::vec2 max{0};
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    glm::vec2 Size() const { return max - min; }
    bool Overlaps(const Bounds2D& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    Bounds2D Union(const Bounds2D& o) const { return {glm::min(min, o.min), glm::max(max, o.max)}; }
};

/// A 2D trigger shape placed by its object's world transform (position, rotation about z, scale). There are no
/// dynamics: colliders only report overlaps, through OnTriggerEnter2D / OnTriggerExit2D on the components of their
/// own object and through the queries of Physics2D. An enabled collider on an active object belongs to the trigger
/// world of its scene.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    /// Local offset of the shape from the object's origin, in object units. Default (0, 0).
    glm::vec2 Offset() const { return _offset; }
    void SetOffset(glm::vec2 offset);
    /// Reported as a trigger to contact filters. Default true.
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool trigger) { _isTrigger = trigger; }
    /// Contacts of one step are delivered to lower priorities first (the figures before the miss sensor); equal
    /// priorities in creation order. Default 0.
    int DeliveryPriority() const { return _priority; }
    void SetDeliveryPriority(int priority) { _priority = priority; }
    /// Creation order, for stable delivery.
    std::uint64_t Sequence() const { return _sequence; }

    /// The world rectangle around the shape, in world units.
    Bounds2D WorldBounds() const;
    /// Whether this collider's shape overlaps another's (both at their current placement).
    bool Overlaps(const Collider2D& other) const;
    bool OverlapsPoint(glm::vec2 point) const;
    /// A box centred at `center`, `size` wide and high, rotated by `angle` degrees about z.
    bool OverlapsBox(glm::vec2 center, glm::vec2 size, float angle) const;
    /// Whether the shapes touched at any time while this collider moved by `motion` and the other by
    /// `otherMotion` (both world units, ending at the current placement). Translation only: a rotation in the same
    /// step is taken at its end.
    bool SweptOverlaps(const Collider2D& other, glm::vec2 motion, glm::vec2 otherMotion) const;
    /// The world point the shape's motion is measured at.
    glm::vec2 Anchor() const;
    /// The object was placed rather than moved: the next trigger step does not sweep the way in between.
    void ResetMotion() { _resetMotion = true; }

    const ColliderShapes& Shapes() const;

protected:
    Collider2D();
    void MarkShapeDirty() { _shapeVersion = 0; }
    /// Makes room for `parts` shapes before they are built.
    void ReserveShapes(std::size_t parts);
    /// Appends the world shapes for the given local-to-world matrix.
    virtual void BuildShapes(const glm::mat4& world, ColliderShapes& out) const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class TriggerWorld;
    glm::vec2 _offset{0};
    bool _isTrigger = true;
    int _priority = 0;
    std::uint64_t _sequence;
    bool _resetMotion = false;
    TriggerWorld* _world = nullptr;
    mutable std::unique_ptr<ColliderShapes> _shapes;
    mutable std::uint64_t _shapeVersion = 0;
};

/// A rectangle. Size in object units, default (1, 1).
class BoxCollider2D final : public Collider2D {
public:
    explicit BoxCollider2D(glm::vec2 size = {1, 1}) : _size(size) {}
    glm::vec2 Size() const { return _size; }
    void SetSize(glm::vec2 size) {
        _size = size;
        MarkShapeDirty();
    }

protected:
    void BuildShapes(const glm::mat4& world, ColliderShapes& out) const override;

private:
    glm::vec2 _size;
};

/// A disc. Radius in object units, default 0.5; scaled by the larger of the x and y scales.
class CircleCollider2D final : public Collider2D {
public:
    explicit CircleCollider2D(float radius = 0.5f) : _radius(radius) {}
    float Radius() const { return _radius; }
    void SetRadius(float radius) {
        _radius = radius;
        MarkShapeDirty();
    }

protected:
    void BuildShapes(const glm::mat4& world, ColliderShapes& out) const override;

private:
    float _radius;
};

/// A chain of segments thickened by a radius (a chain of capsules), for curved tiles. Points in object units;
/// the radius (default 0) is scaled by the larger of the x and y scales. One point makes a disc.
class PolylineCollider2D final : public Collider2D {
public:
    PolylineCollider2D() = default;
    PolylineCollider2D(std::vector<glm::vec2> points, float radius) : _points(std::move(points)), _radius(radius) {}
    const std::vector<glm::vec2>& Points() const { return _points; }
    void SetPoints(std::vector<glm::vec2> points) {
        _points = std::move(points);
        MarkShapeDirty();
    }
    /// Copies the points into the storage the collider already has, for chains set again and again; the shapes
    /// get room for them too, so that a chain as long as one set before builds without the heap.
    void AssignPoints(std::span<const glm::vec2> points);
    float Radius() const { return _radius; }
    void SetRadius(float radius) {
        _radius = radius;
        MarkShapeDirty();
    }

protected:
    void BuildShapes(const glm::mat4& world, ColliderShapes& out) const override;

private:
    std::vector<glm::vec2> _points;
    float _radius = 0;
};

}  // namespace Engine
