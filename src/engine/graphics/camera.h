#pragma once

#include "engine/graphics/color.h"
#include "engine/scene/component.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace Engine {

enum class CameraClear { SolidColor, DepthOnly, Nothing };
enum class CameraRenderType { Base, Overlay };

/// An orthographic view of its scene, looking down -z from its object's position. Base cameras draw in depth
/// order, each followed by its stack of overlay cameras (drawn on top with the depth cleared).
class Camera final : public Component {
public:
    /// Half the visible height in world units; 5 by default.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    const Color& Background() const { return _background; }
    void SetBackground(const Color& c) { _background = c; }
    CameraClear ClearFlags() const { return _clear; }
    void SetClearFlags(CameraClear clear) { _clear = clear; }
    /// Bit n set: draws objects on layer n. All layers by default.
    std::uint32_t CullingMask() const { return _cullingMask; }
    void SetCullingMask(std::uint32_t mask) { _cullingMask = mask; }
    bool Sees(int layer) const { return layer >= 0 && layer < 32 && (_cullingMask >> layer) & 1u; }
    /// Lower draws first.
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    CameraRenderType RenderType() const { return _renderType; }
    void SetRenderType(CameraRenderType type) { _renderType = type; }
    std::vector<Camera*>& Stack() { return _stack; }
    const std::vector<Camera*>& Stack() const { return _stack; }

    /// The size of the target it draws into, in pixels; set by the renderer (the render size by default).
    glm::ivec2 PixelSize() const { return _pixelSize; }
    void SetPixelSize(glm::ivec2 size) { _pixelSize = size; }
    float Aspect() const { return _pixelSize.y > 0 ? static_cast<float>(_pixelSize.x) / _pixelSize.y : 1.0f; }

    glm::mat4 View() const;
    glm::mat4 Projection() const;
    glm::mat4 ViewProjection() const { return Projection() * View(); }
    /// Pixels with the origin at the bottom left of the target; z of the result is the camera plane's z.
    glm::vec3 ScreenToWorld(const glm::vec2& pixel) const;
    glm::vec2 WorldToScreen(const glm::vec3& world) const;
    /// Pixels per world unit on screen.
    float PixelsPerUnit() const { return _pixelSize.y / (2 * _orthographicSize); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _orthographicSize = 5;
    Color _background = Color::Black();
    CameraClear _clear = CameraClear::SolidColor;
    std::uint32_t _cullingMask = 0xFFFFFFFFu;
    float _depth = 0;
    CameraRenderType _renderType = CameraRenderType::Base;
    std::vector<Camera*> _stack;
    glm::ivec2 _pixelSize{540, 960};
};

}  // namespace Engine
