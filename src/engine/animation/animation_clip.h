#pragma once

#include "engine/animation/easing.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace Engine {

class GameObject;

/// A property a clip curve drives on its target object.
enum class ClipProperty {
    LocalPosition,     ///< x, y, z
    AnchoredPosition,  ///< x, y of a UI object
    Scale,             ///< x, y, z
    Rotation,          ///< Euler angles in degrees, x, y, z
    Alpha,             ///< x: the alpha of the object's canvas group
    Color,             ///< r, g, b, a of the object's graphic
    Active,            ///< x: the object is active when x >= 0.5 (never blended)
};

struct Keyframe {
    float time = 0;  ///< seconds
    glm::vec4 value{0};
    /// How the value moves towards the next key; Linear by default.
    Ease ease = Ease::Linear;
    /// Holds the value until the next key.
    bool step = false;
};

/// One property of one object, keyed over time.
struct ClipCurve {
    /// Names from the animated root separated by '/'; empty: the root itself.
    std::string path;
    ClipProperty property = ClipProperty::LocalPosition;
    std::vector<Keyframe> keys;  ///< sorted by time

    glm::vec4 Evaluate(float time) const;
};

/// Named curves over a length of time.
struct AnimationClip {
    std::string name;
    /// Seconds; 0: the time of the last key.
    float length = 0;
    bool loop = false;
    std::vector<ClipCurve> curves;

    AnimationClip& Add(std::string path, ClipProperty property, std::vector<Keyframe> keys);
    float Length() const;
    /// Shows the clip at `time` on the objects under `root`; a curve whose object is missing is skipped.
    void Sample(GameObject& root, float time) const;
};

}  // namespace Engine
