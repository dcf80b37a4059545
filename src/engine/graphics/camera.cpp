/*
 * Keeps enabled cameras registered with their scene's RenderWorld and maps between world points
 * and target pixels through an orthographic projection.
 */
#include "engine/graphics/camera.h"

#include "engine/graphics/render_world.h"
#include "engine/scene/game_object.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

void Camera::OnEnable() { GetGameObject().GetScene().Extension<RenderWorld>().Add(*this); }
void Camera::OnDisable() { GetGameObject().GetScene().Extension<RenderWorld>().Remove(*this); }

glm::mat4 Camera::View() const {
    const Transform& t = GetTransform();
    // Scale does not zoom an orthographic camera; only position and rotation count.
    const glm::mat4 pose = glm::translate(glm::mat4(1), t.Position()) * glm::mat4_cast(t.Rotation());
    return glm::inverse(pose);
}

glm::mat4 Camera::Projection() const {
    // The size is half the height; the width follows the target's shape: 5 at 540x960 gives
    // 2.8125.
    const float h = _orthographicSize, w = h * Aspect();
    return glm::ortho(-w, w, -h, h, -1000.0f, 1000.0f);
}

glm::vec3 Camera::ScreenToWorld(const glm::vec2& pixel) const {
    // Maps 0..size to -1..1, so (270, 480) on a 540x960 target is the centre (0, 0); WorldToScreen
    // reverses this.
    const glm::vec2 ndc = pixel / glm::vec2(_pixelSize) * 2.0f - 1.0f;
    return glm::vec3(glm::inverse(ViewProjection()) * glm::vec4(ndc, 0.0f, 1));
}

glm::vec2 Camera::WorldToScreen(const glm::vec3& world) const {
    const glm::vec4 clip = ViewProjection() * glm::vec4(world, 1);
    return (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * glm::vec2(_pixelSize);
}

}  // namespace Engine
