/*
 * Turns a polyline into the ordered slices of a ribbon. GenerateSlices walks the points and adds a
 * slice at the start, a group of slices at each corner and one at the end, with subdivisions along
 * the legs between. The running index says how many slices are in use: the adders overwrite
 * existing slices first and take more when they run out. Whatever is left over goes to a pool
 * shared by all generators.
 */
#include "rhythm/curve_mesh/slice_generator.h"

#include "rhythm/curve_mesh/vector_math.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <numbers>

namespace Braxel::CurveMesh {

namespace {
using V = VectorMath;
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;
/// More slices than any tile could use: a degenerate setting cannot make a refresh run away.
constexpr int kMaxSteps = 4096;
}  // namespace

SliceList& SliceGenerator::Pool() {
    static SliceList pool;
    return pool;
}

std::unique_ptr<Slice> SliceGenerator::TakeSlice() {
    SliceList& pool = Pool();
    if (!pool.empty()) return TakeLastOrNew(pool);
    // Any slice made may be given back, so the shared list keeps room for all of them: giving back never allocates.
    static std::size_t made = 0;
    if (++made > pool.capacity()) pool.reserve(std::max(made, 2 * pool.capacity()));
    return std::make_unique<Slice>();
}

// Counts how often step fits into total: 1 by 0.3 gives 3, or 4 with ceiling. A step that is zero,
// negative or NaN gives 0. The limit is applied before the cast, since converting a float too
// large for an int is undefined.
int SliceGenerator::StepCount(float total, float step, bool ceiling) {
    if (!(step > 0)) return 0;
    const float quotient = total / step;
    if (!std::isfinite(quotient) || quotient <= 0) return 0;
    const float n = ceiling ? std::ceil(quotient) : std::floor(quotient);
    return n > kMaxSteps ? kMaxSteps : static_cast<int>(n);
}

// Index is at most the list's size, so one added slice is enough to make room.
void SliceGenerator::AddSliceCF(int& index, const glm::vec3& center, const glm::vec3& forward, float length) {
    if (index == static_cast<int>(_slices.size())) _slices.push_back(TakeSlice());
    _slices[static_cast<std::size_t>(index)]->Reset(center, forward, length);
    ++index;
}

// Lays a slice across the span from a to b. The center divides the span by the two widths, and
// forward is the span turned a quarter in the xz plane. With widths 1 and 1, a = (0, 0, 0) and b =
// (-2, 0, 2) give the center (-1, 0, 1), forward (2, 0, 2) and length 2.83 / 2 = 1.41.
void SliceGenerator::AddSliceAB(int& index, const glm::vec3& a, const glm::vec3& b) {
    const float widths = leftWidth + rightWidth;
    // Zero widths give a slice in the middle at the full span, instead of a division by zero.
    const float t = widths != 0 ? std::clamp(leftWidth / widths, 0.f, 1.f) : 0.5f;
    const glm::vec3 center = a + (b - a) * t;
    const glm::vec3 forward{b.z - a.z, b.y - a.y, -(b.x - a.x)};
    const float length = widths != 0 ? glm::length(a - b) / widths : glm::length(a - b);
    AddSliceCF(index, center, forward, length);
}

// Adds the slices strictly between the two points; the ends belong to the caller. A distance of 1
// with subDivision 0.3 gives n = 4 and slices at 0.25, 0.5 and 0.75. A subDivision of zero gives n
// = 0 and adds none.
void SliceGenerator::AddSubSlice(int& index, const glm::vec3& from, const glm::vec3& to) {
    const float d = glm::length(to - from);
    if (d <= subDivision) return;
    const glm::vec3 dir = V::SafeNormalize(to - from);
    const int n = StepCount(d, subDivision, true);
    for (int k = 1; k < n; ++k)
        AddSliceCF(index, from + dir * (d * static_cast<float>(k) / static_cast<float>(n)), dir, 1);
}

// Spaces slices as AddSubSlice does, but blends the direction from one end to the other. The
// blended forward is not renormalized.
void SliceGenerator::AddSubSlice2(int& index, const glm::vec3& from, const glm::vec3& fromForward, const glm::vec3& to,
                                  const glm::vec3& toForward) {
    const float d = glm::length(to - from);
    if (d <= subDivision) return;
    const glm::vec3 dir = V::SafeNormalize(to - from);
    const glm::vec3 f0 = V::SafeNormalize(fromForward), f1 = V::SafeNormalize(toForward);
    const int n = StepCount(d, subDivision, true);
    for (int k = 1; k < n; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(n);
        AddSliceCF(index, from + dir * (d * t), V::Lerp(f0, f1, std::clamp(t, 0.f, 1.f)), 1);
    }
}

bool SliceGenerator::IsDrawable(const glm::vec3& p) {
    // The negated comparison also refuses NaN, for which every ordered comparison is false.
    for (int i = 0; i < 3; ++i)
        if (!(std::fabs(p[i]) <= kMaxCoordinate)) return false;
    return true;
}

void SliceGenerator::GenerateSlices() {
    // Points that are not finite, or so far out that their squared distances overflow, are left out.
    const std::vector<glm::vec3>* source = &positions;
    if (!std::all_of(positions.begin(), positions.end(), IsDrawable)) {
        _drawable.clear();
        std::copy_if(positions.begin(), positions.end(), std::back_inserter(_drawable), IsDrawable);
        source = &_drawable;
    }
    // Hides the member of the same name, so that everything below reads the filtered points.
    const std::vector<glm::vec3>& positions = *source;
    const int count = static_cast<int>(positions.size());
    // Leaves before anything is changed: the slices of the previous run stay.
    if (count < 2) return;
    int index = 0;
    // a is where the current leg begins, which after a corner is the end of its curve rather than
    // the corner point. running is the direction there, used when the last leg is subdivided.
    glm::vec3 a = positions[0];
    glm::vec3 running = positions[1] - positions[0];
    for (int i = 0; i < count;) {
        const glm::vec3 current = positions[static_cast<std::size_t>(i)];
        int j = i + 1;
        // Points within 0.01 of the current one are passed over as one corner; legs that short
        // would have no dependable direction.
        if (i >= 1)
            while (j < count && glm::length(positions[static_cast<std::size_t>(j)] - current) < 0.01f) ++j;
        if (i == 0) {
            const glm::vec3 forward = V::SafeNormalize(positions[1] - current);
            AddSliceCF(index, current, forward, 1);
            running = forward;
            a = current;
        } else if (j == count) {
            const glm::vec3 forward = V::SafeNormalize(current - positions[static_cast<std::size_t>(j - 2)]);
            AddSubSlice2(index, a, running, current, forward);
            AddSliceCF(index, current, forward, 1);
            running = forward;
            a = current;
        } else {
            const glm::vec3 b = positions[static_cast<std::size_t>(j - 1)];
            const glm::vec3 d = positions[static_cast<std::size_t>(j)];
            // A point on a straight run adds no slice and leaves a where it is, so the leg simply
            // continues to the next real corner.
            if (!ArePointsCollinear(a, b, d, 0.0001f)) {
                const auto answer =
                    uniformCurve ? HandleUniformCurve(index, a, b, d) : HandleStretchCurve(index, a, b, d);
                a = answer.first;
                running = V::SafeNormalize(d - a);
            }
        }
        i = j;
    }
    // Without this, slices from an earlier, longer line would remain behind the new end.
    ResizeCachedSlices(index);
}

// The cross product's length is the distance from a to b times the distance of d from their line,
// so long legs are judged more strictly: with b 10 away, d may be less than 0.00001 off the line.
// Coinciding points count as collinear.
bool SliceGenerator::ArePointsCollinear(const glm::vec3& a, const glm::vec3& b, const glm::vec3& d, float tolerance) {
    const glm::vec3 c = glm::cross(b - a, d - a);
    return glm::dot(c, c) < tolerance * tolerance;
}

// Moves surplus slices to the shared pool, where other generators can pick them up, or fills the
// list up to the count. After GenerateSlices there is only surplus to handle, because the adders
// have already made every slice up to index.
void SliceGenerator::ResizeCachedSlices(int requiredCount) {
    const auto required = static_cast<std::size_t>(requiredCount);
    SliceList& pool = Pool();
    while (_slices.size() > required) {
        pool.push_back(std::move(_slices[required]));
        _slices.erase(_slices.begin() + static_cast<std::ptrdiff_t>(required));
    }
    while (_slices.size() < required) _slices.push_back(TakeSlice());
}

glm::vec3 SliceGenerator::FindCrossPoint(const glm::vec3& b, const glm::vec3& ba, const glm::vec3& bd) const {
    const glm::vec3 v = V::SafeNormalize(ba + bd);
    const float w = V::SignedAngle(ba, bd) > 0 ? leftWidth : rightWidth;
    const float s = std::fabs(std::sin(V::Angle(ba, bd) * 0.5f * kDegToRad));
    // Legs that fold back onto each other have no inner corner point: the corner point itself stands in.
    if (s < 1e-6f) return b;
    // The point on the bisector that lies w away from both legs. At a right angle with w = 1, s is
    // 0.707 and the point is 1.41 from the corner. Angles come in degrees, hence the conversion
    // above.
    return b + v * (w / s);
}

SliceGenerator::CrossPoints SliceGenerator::FindCrossPoint2(const glm::vec3& b, const glm::vec3& ba,
                                                            const glm::vec3& bd) const {
    const glm::vec3 v = V::SafeNormalize(ba + bd);
    const float angle = V::SignedAngle(ba, bd);
    const float s = std::sin(std::fabs(angle * 0.5f * kDegToRad));
    // The bisector points into the bend, which changes sides with the turn. h undoes that, so left
    // and right keep their sides of the ribbon, and inner picks whichever lies within the bend.
    const float h = angle < 0 ? -1.f : 1.f;
    CrossPoints p{};
    p.s = s;
    if (s < 1e-6f) {
        p.left = p.right = p.inner = b;
        return p;
    }
    p.left = b - v * h * (leftWidth / s);
    p.right = b + v * h * (rightWidth / s);
    p.inner = angle < 0 ? p.left : p.right;
    return p;
}

// Drops a perpendicular from throughPoint onto the line through p1 and p2 and answers its foot and
// the line's direction. For p1 = (0, 0, 0), p2 = (0, 0, 10) and the point (1, 0, 8), the foot is
// (0, 0, 8). The foot is not clamped to the segment, so it can lie beyond either end. If dir is
// zero, the foot is p1.
SliceGenerator::PointAndDirection SliceGenerator::CalculatePerpendicularSlice(const glm::vec3& p1, const glm::vec3& p2,
                                                                              const glm::vec3& throughPoint) {
    const glm::vec3 dir = V::SafeNormalize(p2 - p1);
    const float lengthSquared = glm::dot(dir, dir);
    glm::vec3 offset{0};
    if (lengthSquared >= std::numeric_limits<float>::min())
        offset = dir * (glm::dot(throughPoint - p1, dir) / lengthSquared);
    return {p1 + offset, dir};
}

SliceGenerator::PointAndDirection SliceGenerator::HandleUniformCurve(int& index, const glm::vec3& a, const glm::vec3& b,
                                                                     const glm::vec3& d) {
    const glm::vec3 ba = V::SafeNormalize(a - b), bd = V::SafeNormalize(d - b);
    const float dAB = glm::length(a - b), dBD = glm::length(d - b);
    const glm::vec3 x0 = FindCrossPoint(b, ba, bd);
    const glm::vec3 x = b + (x0 - b) * (1 + innerCurve);
    const auto [f1, dir1] = CalculatePerpendicularSlice(a, b, x);
    const auto [f2, dir2] = CalculatePerpendicularSlice(b, d, x);
    const float r = glm::length(f1 - b);
    // Tells whether each leg is long enough to reach its end of the arc. x lies on the bisector,
    // so f2 is as far from b as f1, and one r serves both legs.
    const bool left = dAB > r, right = dBD > r;
    if (left) {
        AddSubSlice(index, a, f1);
        AddSliceCF(index, f1, dir1, 1);
    }
    const auto fan = CreateFanSubdivision(index, x, f1, f2, subAngle, left, right);
    if (right) {
        AddSliceCF(index, f2, dir2, 1);
        return {f2, dir2};
    }
    return fan;
}

SliceGenerator::PointAndDirection SliceGenerator::CreateFanSubdivision(int& index, const glm::vec3& x,
                                                                       const glm::vec3& p1, const glm::vec3& p2,
                                                                       float stepDegree, bool left, bool right) {
    const glm::vec3 u1 = V::SafeNormalize(p1 - x), u2 = V::SafeNormalize(p2 - x);
    const float theta = V::Angle(u1, u2);
    const float radius = glm::length(x - p1);
    // Flips with the direction of the sweep, so the tangent used as forward faces along the ribbon
    // in turns to either side.
    const float h = V::SignedAngle(u1, u2) < 0 ? 1.f : -1.f;
    auto fanSlice = [&](float t) {
        const glm::vec3 dir = V::Slerp(u1, u2, t);
        const glm::vec3 center = x + dir * radius;
        const glm::vec3 forward{-h * dir.z, 0, h * dir.x};
        AddSliceCF(index, center, forward, 1);
        return PointAndDirection{center, forward};
    };
    // The fan's slices leave out both ends, which the caller adds: 90 degrees in steps of 30 gives
    // n = 3 and t = 0.25, 0.5 and 0.75.
    const int n = StepCount(theta, stepDegree, false);
    if (!left) fanSlice(0.5f);
    PointAndDirection last{glm::vec3(0), glm::vec3(0)};
    bool any = false;
    for (int k = 1; k <= n; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(n + 1);
        // On the side of a leg that is too short, that half of the fan is left out, and the slice
        // at the bisector takes the place of its end.
        if ((!left && t < 0.5f) || (!right && t > 0.5f)) continue;
        last = fanSlice(t);
        any = true;
    }
    if (!right) return fanSlice(0.5f);
    // The zero pair can be answered only when right is set, and HandleUniformCurve then answers f2
    // instead.
    return any ? last : PointAndDirection{glm::vec3(0), glm::vec3(0)};
}

// Turns the corner with slices laid from edge point to edge point, stretched to span the diagonal,
// between two square slices at f1 and f2. Unlike HandleUniformCurve, it adds both of those without
// comparing them to the leg lengths.
SliceGenerator::PointAndDirection SliceGenerator::HandleStretchCurve(int& index, const glm::vec3& a, const glm::vec3& b,
                                                                     const glm::vec3& d) {
    const glm::vec3 ba = V::SafeNormalize(a - b), bd = V::SafeNormalize(d - b);
    const CrossPoints cross = FindCrossPoint2(b, ba, bd);
    const glm::vec3 x = b + (cross.inner - b) * (1 + innerCurve);
    const glm::vec3 y = b + (cross.inner - b) * innerCurve;
    const auto [f1, dir1] = CalculatePerpendicularSlice(a, b, x);
    const auto [f2, dir2] = CalculatePerpendicularSlice(b, d, x);
    const glm::vec3 g1 = CalculatePerpendicularSlice(a, b, y).first;
    const glm::vec3 g2 = CalculatePerpendicularSlice(b, d, y).first;
    AddSubSlice(index, a, f1);
    AddSliceCF(index, f1, dir1, 1);
    if (innerCurve > 0) {
        GenerateArc(y, g1, g2, subAngle, _arc);
        // Both edge points move by the same offset, so it cancels out in the span: the arc's
        // slices share one forward and one length, and only their centers travel along the curve.
        for (const glm::vec3& p : _arc) AddSliceAB(index, cross.left + (p - b), cross.right + (p - b));
    } else {
        AddSliceAB(index, cross.left, cross.right);
    }
    AddSliceCF(index, f2, dir2, 1);
    return {f2, dir2};
}

// Fills points with the inner points of the arc, without p1 and p2; an angle smaller than
// stepDegree leaves the list empty. The radius is measured to p1 alone, so p2 should be equally
// far from the center, as it is for a center on the corner's bisector.
void SliceGenerator::GenerateArc(const glm::vec3& center, const glm::vec3& p1, const glm::vec3& p2, float stepDegree,
                                 std::vector<glm::vec3>& points) {
    const glm::vec3 d1 = V::SafeNormalize(p1 - center), d2 = V::SafeNormalize(p2 - center);
    const float radius = glm::length(center - p1);
    const int n = StepCount(V::Angle(d1, d2), stepDegree, false);
    points.clear();
    for (int k = 1; k <= n; ++k)
        points.push_back(center + V::Slerp(d1, d2, static_cast<float>(k) / static_cast<float>(n + 1)) * radius);
}

}  // namespace Braxel::CurveMesh
