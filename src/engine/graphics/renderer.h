#pragma once

#include "engine/graphics/batch.h"
#include "engine/graphics/color.h"
#include "engine/graphics/draw_list.h"
#include "engine/scene/runtime.h"

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class Camera;
class Renderable;
class Scene;
class Texture;
class Window;

/// Draws every loaded scene once per drawn frame. The cameras draw into an offscreen target of the render size,
/// which is then scaled to the window keeping its aspect (bars fill the rest).
class Renderer final : public RuntimeSystem {
public:
    /// `renderSize` 0 x 0: the window's size. The window must outlive the renderer.
    Renderer(Runtime& runtime, Window& window, glm::ivec2 renderSize = {0, 0});
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    static Renderer* Current();

    glm::ivec2 RenderSize() const { return _renderSize; }
    void SetRenderSize(glm::ivec2 size);
    /// The rectangle of the window (pixels, origin top left) the render target is shown in.
    glm::vec4 WindowViewport() const;
    /// Converts a window pixel (origin top left, as the system reports touches) to a render pixel (origin
    /// bottom left).
    glm::vec2 WindowToRender(const glm::vec2& windowPixel) const;

    /// Draw calls issued by the last drawn frame.
    int DrawCalls() const { return _drawCalls; }
    int Triangles() const { return _triangles; }

    /// Draws now (the frame loop does so at the end of every drawn frame) without presenting.
    void Render();
    /// Draws `renderables` as `camera` sees them into `target` (made by Texture::Target; its rows from the top, as a
    /// loaded picture's), cleared to `clear` first, or over what an earlier draw left there when no colour is given:
    /// a picture of what they show together, to be drawn in their place. `camera` need not be enabled; it takes the
    /// target's size. False (logged) when the GL cannot draw there. Needs a current GL context.
    bool DrawInto(Texture& target, Camera& camera, std::span<Renderable* const> renderables,
                  const std::optional<Color>& clear);
    /// Writes the render target as PNG; false and `error` when it cannot.
    bool Screenshot(const std::string& path, std::string& error);
    /// The render target's pixels, RGBA rows from the top.
    std::vector<std::uint8_t> ReadPixels();

    void EndFrame() override;
    /// Off: the frame loop gathers every camera's draw list as it would draw it (cameras take the render size,
    /// canvases lay out) but sends nothing to GL and presents nothing. Render() and Screenshot() still draw.
    void SetDrawing(bool drawing) { _drawing = drawing; }

private:
    void EnsureTarget();
    /// Every scene's base cameras by depth, each followed by its overlays; `submit` false: gathered, not drawn.
    void DrawCameras(bool submit);
    void DrawCamera(Camera& camera, bool overlay, bool submit);
    /// What drawing `camera` would submit, in `_list`.
    void CollectCamera(Camera& camera);
    void Flush(const glm::mat4& viewProj);

    Runtime& _runtime;
    Window& _window;
    glm::ivec2 _renderSize;
    unsigned _framebuffer = 0, _colorTexture = 0, _depthBuffer = 0;
    unsigned _intoFramebuffer = 0;  ///< draws into pictures
    glm::ivec2 _targetSize{0};
    unsigned _vao = 0, _vbo = 0, _ibo = 0;
    unsigned _presentVao = 0, _presentVbo = 0;  ///< the quad that shows the target in the window
    std::size_t _vboCapacity = 0, _iboCapacity = 0;
    DrawList _list;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
    std::vector<Camera*> _cameras;
    int _drawCalls = 0, _triangles = 0;
    bool _drawing = true;
    Renderer* _previous = nullptr;
};

}  // namespace Engine
