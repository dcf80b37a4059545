#pragma once

#include "engine/scene/transform.h"

namespace GameKit::TransformExtensions {

/// World position with one coordinate replaced.
inline void SetX(Engine::Transform& transform, float x) {
    glm::vec3 p = transform.Position();
    p.x = x;
    transform.SetPosition(p);
}
inline void SetY(Engine::Transform& transform, float y) {
    glm::vec3 p = transform.Position();
    p.y = y;
    transform.SetPosition(p);
}
inline void SetZ(Engine::Transform& transform, float z) {
    glm::vec3 p = transform.Position();
    p.z = z;
    transform.SetPosition(p);
}

/// Position relative to the parent with one coordinate replaced.
inline void SetLocalX(Engine::Transform& transform, float x) {
    glm::vec3 p = transform.LocalPosition();
    p.x = x;
    transform.SetLocalPosition(p);
}
inline void SetLocalY(Engine::Transform& transform, float y) {
    glm::vec3 p = transform.LocalPosition();
    p.y = y;
    transform.SetLocalPosition(p);
}
inline void SetLocalZ(Engine::Transform& transform, float z) {
    glm::vec3 p = transform.LocalPosition();
    p.z = z;
    transform.SetLocalPosition(p);
}

}  // namespace GameKit::TransformExtensions
