#pragma once

#include "rhythm/curve_mesh/slice.h"

#include <glm/glm.hpp>

#include <utility>
#include <vector>

namespace Braxel::CurveMesh {

/// Turns a polyline into slices: one at each end, evenly spaced ones on straight runs, and at every corner
/// either an arc that keeps the width (uniform) or slices along the miter (stretched). Collinear points are
/// dropped, and points within 0.01 of the current one skipped.
class SliceGenerator final {
public:
    std::vector<glm::vec3> positions;
    /// Largest spacing of slices on a straight run; 0 or less places none between the ends.
    float subDivision = 1;
    float leftWidth = 1;
    float rightWidth = 1;
    /// Degrees between slices around a corner.
    float subAngle = 15;
    /// How far the corner's pivot lies beyond the inner corner point, as a fraction of its distance.
    float innerCurve = 0.1f;
    bool uniformCurve = true;

    const SliceList& slices() const { return _slices; }
    void SetPositions(const std::vector<glm::vec3>& points) { positions = points; }
    /// Rebuilds the slices; with fewer than two positions they stay as they were.
    void GenerateSlices();
    /// Replaces `points` with those of the arc around `center` from P1 to P2, `stepDegree` apart at most, ends
    /// excluded; the caller keeps the buffer so that rebuilding a curve does not allocate.
    static void GenerateArc(const glm::vec3& center, const glm::vec3& p1, const glm::vec3& p2, float stepDegree,
                            std::vector<glm::vec3>& points);

private:
    using PointAndDirection = std::pair<glm::vec3, glm::vec3>;

    void AddSliceCF(int& index, const glm::vec3& center, const glm::vec3& forward, float length);
    void AddSliceAB(int& index, const glm::vec3& a, const glm::vec3& b);
    void AddSubSlice(int& index, const glm::vec3& from, const glm::vec3& to);
    void AddSubSlice2(int& index, const glm::vec3& from, const glm::vec3& fromForward, const glm::vec3& to,
                      const glm::vec3& toForward);
    PointAndDirection HandleUniformCurve(int& index, const glm::vec3& a, const glm::vec3& b, const glm::vec3& d);
    PointAndDirection HandleStretchCurve(int& index, const glm::vec3& a, const glm::vec3& b, const glm::vec3& d);
    glm::vec3 FindCrossPoint(const glm::vec3& b, const glm::vec3& ba, const glm::vec3& bd) const;
    struct CrossPoints {
        glm::vec3 left, right, inner;
        float s;
    };
    CrossPoints FindCrossPoint2(const glm::vec3& b, const glm::vec3& ba, const glm::vec3& bd) const;
    static PointAndDirection CalculatePerpendicularSlice(const glm::vec3& p1, const glm::vec3& p2,
                                                         const glm::vec3& throughPoint);
    PointAndDirection CreateFanSubdivision(int& index, const glm::vec3& x, const glm::vec3& p1, const glm::vec3& p2,
                                           float stepDegree, bool left, bool right);
    static bool ArePointsCollinear(const glm::vec3& a, const glm::vec3& b, const glm::vec3& d, float tolerance);
    void ResizeCachedSlices(int requiredCount);
    /// Steps of at most `step` over `total`, as a whole count; a non-positive or non-finite quotient gives 0.
    static int StepCount(float total, float step, bool ceiling);

    /// Local units; farther points are not drawn.
    static constexpr float kMaxCoordinate = 1e15f;
    static bool IsDrawable(const glm::vec3& p);

    SliceList _slices;
    std::vector<glm::vec3> _drawable;
    std::vector<glm::vec3> _arc;
    static SliceList& Pool();
    /// A slice from the shared list, or a new one.
    static std::unique_ptr<Slice> TakeSlice();
};

}  // namespace Braxel::CurveMesh
