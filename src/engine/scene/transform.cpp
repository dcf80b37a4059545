/*
 * Works out where an object stands in the world by combining its local values with those of its
 * ancestors. The setters here convert their argument to a local value and pass it to the SetLocal
 * functions, which call Invalidate; the matrix is rebuilt only when LocalToWorld is next read.
 */
#include "engine/scene/transform.h"

#include "engine/scene/game_object.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

namespace Engine {

Transform* Transform::Parent() const {
    GameObject* p = _owner->Parent();
    return p ? &p->GetTransform() : nullptr;
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    // z first, then x, then y.
    SetLocalRotation(glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
                     glm::angleAxis(r.z, glm::vec3(0, 0, 1)));
}

glm::vec3 Transform::LocalEulerAngles() const { return glm::degrees(glm::eulerAngles(_localRotation)); }

const glm::mat4& Transform::LocalToWorld() const {
    if (_worldDirty) {
        glm::mat4 local = glm::translate(glm::mat4(1), _localPosition) * glm::mat4_cast(_localRotation) *
                          glm::scale(glm::mat4(1), _localScale);
        // The recursion refreshes stale ancestors first and stops at the first one whose cache is
        // still valid.
        const Transform* parent = Parent();
        _world = parent ? parent->LocalToWorld() * local : local;
        _worldDirty = false;
    }
    return _world;
}

void Transform::SetPosition(const glm::vec3& world) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? glm::vec3(parent->WorldToLocal() * glm::vec4(world, 1)) : world);
}

glm::quat Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(const glm::quat& world) {
    const Transform* parent = Parent();
    // World rotation is parent times local, so the parent's inverse must stand on the left.
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * world : world);
}

glm::vec3 Transform::LossyScale() const {
    const glm::mat4& m = LocalToWorld();
    // Column lengths carry no sign, so a mirrored axis reads as positive.
    return {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))};
}

RectData& Transform::EnsureRect() {
    if (!_rect) _rect = std::make_unique<RectData>();
    return *_rect;
}

void Transform::Invalidate() {
    // Counted even when the matrix is already stale, since caches compare the number and not the
    // flag.
    ++_version;
    _worldDirty = true;
    for (auto& child : _owner->Children()) child->GetTransform().Invalidate();
}

}  // namespace Engine
