#include "engine/physics/collider_2d.h"

#include "engine/physics/trigger_world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <variant>

namespace Engine {

/// A collider's convex parts in world coordinates, with their bounds.
struct ColliderShapes {
    std::vector<std::variant<b2PolygonShape, b2CircleShape, b2EdgeShape>> parts;
    Bounds2D bounds;

    const b2Shape& Part(std::size_t i) const {
        return std::visit([](const auto& s) -> const b2Shape& { return s; }, parts[i]);
    }
    void Clear() {
        parts.clear();
        bounds = {};
    }
};

namespace {

std::uint64_t g_nextSequence = 1;

/// An emptied shape list for a query, kept between queries so that they allocate nothing. A query finishes with it
/// before it could be asked again.
ColliderShapes& ProbeShapes() {
    thread_local ColliderShapes probe;
    probe.Clear();
    return probe;
}

// A segment thickened by `radius`; a point when both ends meet.
void AddCapsule(ColliderShapes& out, glm::vec2 a, glm::vec2 b, float radius) {
    if (glm::distance(a, b) < 1e-5f) {
        b2CircleShape circle;
        circle.m_p.Set(a.x, a.y);
        circle.m_radius = radius;
        out.parts.emplace_back(circle);
        return;
    }
    b2EdgeShape edge;
    edge.SetTwoSided(b2Vec2(a.x, a.y), b2Vec2(b.x, b.y));
    edge.m_radius = radius;  // the distance test honours the radius: a capsule
    out.parts.emplace_back(edge);
}

// A convex quadrilateral; a thin one becomes a capsule along its long side, since the polygon builder welds
// vertices closer than its tolerance.
void AddQuad(ColliderShapes& out, const glm::vec2 (&c)[4]) {
    const float w = glm::distance(c[0], c[1]);
    const float h = glm::distance(c[1], c[2]);
    constexpr float kThin = 0.01f;
    if (w < kThin || h < kThin) {
        if (w >= h)
            AddCapsule(out, (c[0] + c[3]) * 0.5f, (c[1] + c[2]) * 0.5f, h * 0.5f);
        else
            AddCapsule(out, (c[0] + c[1]) * 0.5f, (c[3] + c[2]) * 0.5f, w * 0.5f);
        return;
    }
    b2Vec2 v[4];
    for (int i = 0; i < 4; ++i) v[i].Set(c[i].x, c[i].y);
    b2PolygonShape polygon;
    polygon.Set(v, 4);
    polygon.m_radius = 0;  // no skin: the box is exactly its size
    out.parts.emplace_back(polygon);
}

Bounds2D PartBounds(const b2Shape& shape) {
    b2AABB box;
    b2Transform identity;
    identity.SetIdentity();
    shape.ComputeAABB(&box, identity, 0);
    return {{box.lowerBound.x, box.lowerBound.y}, {box.upperBound.x, box.upperBound.y}};
}

void Finish(ColliderShapes& out) {
    if (out.parts.empty()) return;
    out.bounds = PartBounds(out.Part(0));
    for (std::size_t i = 1; i < out.parts.size(); ++i) out.bounds = out.bounds.Union(PartBounds(out.Part(i)));
}

float MaxScale(const glm::mat4& world) {
    return std::max(glm::length(glm::vec2(world[0])), glm::length(glm::vec2(world[1])));
}

glm::vec2 Apply(const glm::mat4& world, glm::vec2 p) { return glm::vec2(world * glm::vec4(p, 0, 1)); }

bool PartsOverlap(const ColliderShapes& a, glm::vec2 shiftA, const ColliderShapes& b, glm::vec2 shiftB) {
    b2Transform xa, xb;
    xa.Set(b2Vec2(shiftA.x, shiftA.y), 0);
    xb.Set(b2Vec2(shiftB.x, shiftB.y), 0);
    for (std::size_t i = 0; i < a.parts.size(); ++i)
        for (std::size_t j = 0; j < b.parts.size(); ++j)
            if (b2TestOverlap(&a.Part(i), 0, &b.Part(j), 0, xa, xb)) return true;
    return false;
}

}  // namespace

// The shapes' storage is made with the collider, most often as its object is built at load, rather than on its
// first step in the trigger world; a box or a circle never needs more.
Collider2D::Collider2D() : _sequence(g_nextSequence++), _shapes(std::make_unique<ColliderShapes>()) {
    _shapes->parts.reserve(2);
}

Collider2D::~Collider2D() {
    if (_world) _world->Remove(*this);
}

void Collider2D::SetOffset(glm::vec2 offset) {
    _offset = offset;
    MarkShapeDirty();
}

const ColliderShapes& Collider2D::Shapes() const {
    if (!_shapes) _shapes = std::make_unique<ColliderShapes>();
    const std::uint64_t version = GetTransform().Version();
    if (_shapeVersion != version) {
        _shapes->Clear();
        BuildShapes(GetTransform().LocalToWorld(), *_shapes);
        Finish(*_shapes);
        _shapeVersion = version;
    }
    return *_shapes;
}

void Collider2D::ReserveShapes(std::size_t parts) {
    if (!_shapes) _shapes = std::make_unique<ColliderShapes>();
    _shapes->parts.reserve(parts);
}

Bounds2D Collider2D::WorldBounds() const { return Shapes().bounds; }

glm::vec2 Collider2D::Anchor() const { return Apply(GetTransform().LocalToWorld(), _offset); }

bool Collider2D::Overlaps(const Collider2D& other) const {
    const ColliderShapes& a = Shapes();
    const ColliderShapes& b = other.Shapes();
    if (!a.bounds.Overlaps(b.bounds)) return false;
    return PartsOverlap(a, {0, 0}, b, {0, 0});
}

bool Collider2D::SweptOverlaps(const Collider2D& other, glm::vec2 motion, glm::vec2 otherMotion) const {
    const ColliderShapes& a = Shapes();
    const ColliderShapes& b = other.Shapes();
    // Seen from this shape at its current place, the other one moved from `relative` to 0. Every part is convex, so
    // the distance between two parts along that straight path is a convex function of the path's parameter: its
    // minimum, found by ternary search, tells whether they touched at any moment, grazing contacts included.
    const glm::vec2 relative = motion - otherMotion;
    for (std::size_t i = 0; i < a.parts.size(); ++i) {
        const b2Shape& pa = a.Part(i);
        const Bounds2D ba = PartBounds(pa);
        for (std::size_t j = 0; j < b.parts.size(); ++j) {
            const b2Shape& pb = b.Part(j);
            const Bounds2D bb = PartBounds(pb);
            if (!ba.Overlaps(bb.Union({bb.min + relative, bb.max + relative}))) continue;
            b2DistanceInput input;
            input.proxyA.Set(&pa, 0);
            input.proxyB.Set(&pb, 0);
            input.transformA.SetIdentity();
            input.useRadii = false;
            const float reach = pa.m_radius + pb.m_radius + 10.0f * b2_epsilon;
            auto gap = [&](float s) {
                input.transformB.Set(b2Vec2(relative.x * s, relative.y * s), 0);
                b2SimplexCache cache;
                cache.count = 0;
                b2DistanceOutput output;
                b2Distance(&output, &cache, &input);
                return output.distance - reach;
            };
            float lo = 0, hi = 1;
            if (gap(lo) < 0 || gap(hi) < 0) return true;
            for (int k = 0; k < 40 && hi - lo > 1e-6f; ++k) {
                const float m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
                const float g1 = gap(m1), g2 = gap(m2);
                if (g1 < 0 || g2 < 0) return true;
                if (g1 < g2)
                    hi = m2;
                else if (g2 < g1)
                    lo = m1;
                else {
                    lo = m1;
                    hi = m2;
                }
            }
        }
    }
    return false;
}

bool Collider2D::OverlapsPoint(glm::vec2 point) const {
    ColliderShapes& probe = ProbeShapes();
    AddCapsule(probe, point, point, 0);
    Finish(probe);
    const ColliderShapes& a = Shapes();
    if (!a.bounds.Overlaps(probe.bounds)) return false;
    return PartsOverlap(a, {0, 0}, probe, {0, 0});
}

bool Collider2D::OverlapsBox(glm::vec2 center, glm::vec2 size, float angle) const {
    const glm::mat4 m =
        glm::rotate(glm::translate(glm::mat4(1), glm::vec3(center, 0)), glm::radians(angle), glm::vec3(0, 0, 1));
    const glm::vec2 h = size * 0.5f;
    const glm::vec2 corners[4] = {Apply(m, {-h.x, -h.y}), Apply(m, {h.x, -h.y}), Apply(m, {h.x, h.y}),
                                  Apply(m, {-h.x, h.y})};
    ColliderShapes& probe = ProbeShapes();
    AddQuad(probe, corners);
    Finish(probe);
    const ColliderShapes& a = Shapes();
    if (!a.bounds.Overlaps(probe.bounds)) return false;
    return PartsOverlap(a, {0, 0}, probe, {0, 0});
}

void Collider2D::OnEnable() { GetGameObject().GetScene().Extension<TriggerWorld>().Add(*this); }

void Collider2D::OnDisable() {
    if (_world) _world->Remove(*this);
}

void BoxCollider2D::BuildShapes(const glm::mat4& world, ColliderShapes& out) const {
    const glm::vec2 h = glm::abs(_size) * 0.5f;
    const glm::vec2 o = Offset();
    const glm::vec2 corners[4] = {Apply(world, o + glm::vec2(-h.x, -h.y)), Apply(world, o + glm::vec2(h.x, -h.y)),
                                  Apply(world, o + glm::vec2(h.x, h.y)), Apply(world, o + glm::vec2(-h.x, h.y))};
    AddQuad(out, corners);
}

void CircleCollider2D::BuildShapes(const glm::mat4& world, ColliderShapes& out) const {
    const glm::vec2 c = Apply(world, Offset());
    const float r = std::abs(_radius) * MaxScale(world);
    AddCapsule(out, c, c, r);
}

void PolylineCollider2D::AssignPoints(std::span<const glm::vec2> points) {
    _points.assign(points.begin(), points.end());
    // One part a segment, or one for a single point.
    ReserveShapes(std::max<std::size_t>(_points.size(), 2) - 1);
    MarkShapeDirty();
}

void PolylineCollider2D::BuildShapes(const glm::mat4& world, ColliderShapes& out) const {
    if (_points.empty()) return;
    const float r = std::abs(_radius) * MaxScale(world);
    const glm::vec2 o = Offset();
    if (_points.size() == 1) {
        const glm::vec2 p = Apply(world, o + _points[0]);
        AddCapsule(out, p, p, r);
    }
    for (std::size_t i = 1; i < _points.size(); ++i)
        AddCapsule(out, Apply(world, o + _points[i - 1]), Apply(world, o + _points[i]), r);
}

}  // namespace Engine
