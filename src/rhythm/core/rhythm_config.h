#pragma once

#include <glm/glm.hpp>

#include <vector>

namespace RhythmTile::Core {

/// The world plane of the track: forward axis (distance grows along) and lateral axis (lanes along).
/// XZ: +z and +x; XY_Vert: +y and +x; XY_Horz: +x and +y.
enum class Plane { XZ = 0, XY_Vert = 1, XY_Horz = 2 };

/// One segment of the speed table.
struct Speed {
    float timeAppears = 0;  ///< song seconds from which it applies
    float speed = 1;        ///< track units per second
};

/// The visible window, in distance along the track relative to the clock's cursor, and in lateral units.
struct ConerRect {
    float left = -1;
    float right = 1;
    float top = 10;            ///< far edge
    float bottom = 0;          ///< near edge
    float rhythmCentroid = 0;  ///< in [0, 1]: where between bottom and top a note sits at its own time

    float LeftWithScaleFactor() const { return left * _scaleLeftRightFactor; }
    float RightWithScaleFactor() const { return right * _scaleLeftRightFactor; }
    void SetScaleLeftRightFactor(float factor) { _scaleLeftRightFactor = factor; }
    float ScaleLeftRightFactor() const { return _scaleLeftRightFactor; }
    float RhythmCentroidPoint() const { return bottom + (top - bottom) * rhythmCentroid; }

private:
    float _scaleLeftRightFactor = 1;  ///< set by the play-field alignment at run time
};

/// Adds `forward` to the plane's forward coordinate and `right` to its lateral one.
void ApplyPlaneValue(glm::vec3& vec, float forward, float right, Plane plane);

/// The track: its plane, lanes, visible window and speed table. A shared object used by every gameplay scene.
class RhythmConfig final {
public:
    Plane plane = Plane::XZ;
    int laneNumber = 4;
    /// Use lanePositions unchanged instead of spacing the lanes evenly.
    bool useCustomLanePos = false;
    ConerRect coner;
    /// Sorted by time; at least one entry (an empty table acts as one segment of speed 1 from 0).
    std::vector<Speed> speeds{Speed{0, 1}};
    std::vector<float> lanePositions;

    void Init() { SetupLane(); }
    void SetupLane();
    /// Stores the positions and the lane count; does not set useCustomLanePos.
    void SetupCustomLane(std::vector<float> positions);
    void SetSpeed(float speed) { speeds = {Speed{0, speed}}; }
    void SetSpeeds(std::vector<Speed> table) { speeds = std::move(table); }
    /// The speed of the segment at the index clamped into the table.
    float GetSpeed(int index) const;

    float TimeToCursorPoint(float time) const;
    float CursorToTime(float cursor) const;
    float TimeToDistanceCentroid(float time) const { return TimeToCursorPoint(time) + coner.RhythmCentroidPoint(); }
    /// -1 below bottom, +1 above top, 0 inside (edges included), on an absolute cursor.
    int IsCursorInsideConer(float cursor) const;

    glm::vec3 GetForward() const;
    glm::vec3 GetRight() const;
    glm::vec3 GetUp() const { return glm::cross(GetRight(), GetForward()); }
    glm::vec3 GetTopLeft() const { return Corner(coner.LeftWithScaleFactor(), coner.top); }
    glm::vec3 GetTopRight() const { return Corner(coner.RightWithScaleFactor(), coner.top); }
    glm::vec3 GetBottomLeft() const { return Corner(coner.LeftWithScaleFactor(), coner.bottom); }
    glm::vec3 GetBottomRight() const { return Corner(coner.RightWithScaleFactor(), coner.bottom); }

private:
    glm::vec3 Corner(float lateral, float forward) const;
    const std::vector<Speed>& Table() const;
};

}  // namespace RhythmTile::Core
