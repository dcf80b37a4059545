#pragma once

#include "engine/scene/transform.h"

namespace GameKit::TransformExtensions {

namespace Detail {
/// `p` with its coordinate `axis` (0 x, 1 y, 2 z) replaced by `value`.
inline glm::vec3 With(glm::vec3 p, int axis, float value) {
    p[axis] = value;
    return p;
}
}  // namespace Detail

/// World position with one coordinate replaced.
inline void SetX(Engine::Transform& transform, float x) {
    transform.SetPosition(Detail::With(transform.Position(), 0, x));
}
inline void SetY(Engine::Transform& transform, float y) {
    transform.SetPosition(Detail::With(transform.Position(), 1, y));
}
inline void SetZ(Engine::Transform& transform, float z) {
    transform.SetPosition(Detail::With(transform.Position(), 2, z));
}

/// Position relative to the parent with one coordinate replaced.
inline void SetLocalX(Engine::Transform& transform, float x) {
    transform.SetLocalPosition(Detail::With(transform.LocalPosition(), 0, x));
}
inline void SetLocalY(Engine::Transform& transform, float y) {
    transform.SetLocalPosition(Detail::With(transform.LocalPosition(), 1, y));
}
inline void SetLocalZ(Engine::Transform& transform, float z) {
    transform.SetLocalPosition(Detail::With(transform.LocalPosition(), 2, z));
}

}  // namespace GameKit::TransformExtensions
