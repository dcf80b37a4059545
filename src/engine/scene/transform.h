#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>

namespace Engine {

class GameObject;

/// Layout data of an object on a UI canvas: a rectangle anchored in its parent's rectangle.
/// Units are canvas units (the reference canvas is 1080 x 1920).
struct RectData {
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0, 0};
    glm::vec2 sizeDelta{100, 100};
    /// Set by the layout pass: the rectangle in the object's own space (x, y of the lower left corner, w, h).
    glm::vec4 rect{-50, -50, 100, 100};
};

/// Position, rotation and scale of an object relative to its parent. The world matrix is cached and recomputed
/// when this transform or one of its ancestors changes.
class Transform final {
public:
    explicit Transform(GameObject& owner) : _owner(&owner) {}

    GameObject& Owner() const { return *_owner; }
    Transform* Parent() const;

    const glm::vec3& LocalPosition() const { return _localPosition; }
    const glm::quat& LocalRotation() const { return _localRotation; }
    const glm::vec3& LocalScale() const { return _localScale; }
    void SetLocalPosition(const glm::vec3& p) {
        _localPosition = p;
        Invalidate();
    }
    void SetLocalRotation(const glm::quat& r) {
        _localRotation = r;
        Invalidate();
    }
    void SetLocalScale(const glm::vec3& s) {
        _localScale = s;
        Invalidate();
    }
    /// Euler angles in degrees, applied z, x, then y (the usual order of 3D tools).
    void SetLocalEulerAngles(const glm::vec3& degrees);
    glm::vec3 LocalEulerAngles() const;

    const glm::mat4& LocalToWorld() const;
    glm::mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
    glm::vec3 Position() const { return glm::vec3(LocalToWorld()[3]); }
    void SetPosition(const glm::vec3& world);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& world);
    /// The scale of the world matrix along each axis, ignoring skew.
    glm::vec3 LossyScale() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const { return glm::vec3(LocalToWorld() * glm::vec4(local, 1)); }
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const {
        return glm::vec3(WorldToLocal() * glm::vec4(world, 1));
    }
    glm::vec3 TransformDirection(const glm::vec3& local) const { return Rotation() * local; }

    /// Present on objects that live on a UI canvas.
    RectData* Rect() const { return _rect.get(); }
    RectData& EnsureRect();

    /// Counts every change of this transform or of an ancestor; drawing caches compare it.
    std::uint64_t Version() const { return _version; }

    void Invalidate();

private:
    GameObject* _owner;
    glm::vec3 _localPosition{0};
    glm::quat _localRotation{1, 0, 0, 0};
    glm::vec3 _localScale{1};
    std::unique_ptr<RectData> _rect;
    mutable glm::mat4 _world{1};
    mutable bool _worldDirty = true;
    std::uint64_t _version = 1;
};

}  // namespace Engine
