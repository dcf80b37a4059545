/*
 * Draws the cameras of all scenes into an offscreen target and shows that picture, scaled and
 * centred, in the window. EndFrame leads through Render to DrawCameras, and for each camera the
 * renderables are collected into one draw list, batched and flushed to GL. The list, indices and
 * batches are shared scratch storage, refilled for every camera and also by DrawInto, which sends
 * chosen renderables to a texture instead. EnsureTarget creates the GL objects on first need, so
 * it has to run before anything is flushed, read or presented.
 */
#include "engine/graphics/renderer.h"

#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/frame_room.h"
#include "engine/graphics/material.h"
#include "engine/graphics/render_world.h"
#include "engine/graphics/renderable.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"
#include "engine/platform/window.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstddef>

namespace Engine {

namespace {
/// GL takes offsets into the bound buffer as pointers.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

// Each renderer remembers the one that was current when it was built, and its destructor puts that
// one back if it is still current itself.
Renderer* g_current = nullptr;

/// The layout of `Vertex` for the bound vertex array and buffer.
void DescribeVertices() {
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    // Normalised, so a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), BufferOffset(offsetof(Vertex, color)));
}

// Bound for batches without a texture, so that sampling gives 1 in every channel. It is created at
// the first call, which needs a GL context.
const Texture& WhiteTexture() {
    static const std::uint8_t white[4] = {255, 255, 255, 255};
    static const auto texture = Texture::FromPixels(1, 1, white, false);
    return *texture;
}

// The material's shader must already be in use, because glUniform calls write to the current
// program; Flush sees to that.
void ApplyMaterial(const Material& m, const glm::mat4& viewProj) {
    const Shader& shader = m.GetShader();
    glUniformMatrix4fv(shader.UniformLocation("u_viewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    // Unit 0 is kept for the batch's own texture, so the material's textures count up from 1.
    int unit = 1;
    for (const auto& [name, value] : m.Properties()) {
        const int loc = shader.UniformLocation(name);
        // A property the shader has no uniform for is skipped and takes up no texture unit.
        if (loc < 0) continue;
        if (auto* f = std::get_if<float>(&value))
            glUniform1f(loc, *f);
        else if (auto* v = std::get_if<glm::vec4>(&value))
            glUniform4fv(loc, 1, glm::value_ptr(*v));
        else if (auto* c = std::get_if<Color>(&value))
            glUniform4f(loc, c->r, c->g, c->b, c->a);
        else if (auto* t = std::get_if<std::shared_ptr<Texture>>(&value); t && *t) {
            glActiveTexture(GL_TEXTURE0 + unit);
            (*t)->Bind();
            glUniform1i(loc, unit++);
            // Later binds expect unit 0 to be active; without this they would replace the
            // material's texture.
            glActiveTexture(GL_TEXTURE0);
        }
    }
    glEnable(GL_BLEND);
    switch (m.Blend()) {
        case BlendMode::Alpha:
            // Colour is weighted by the source alpha, while alpha accumulates as coverage: 0.5
            // drawn over 0.5 gives 0.75, where a single blend function for both would give 0.5.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            // Adds light to the colour and leaves the target's alpha as it was.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
        case BlendMode::Premultiplied:
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Opaque:
            glDisable(GL_BLEND);
            break;
    }
    if (m.Cull() == CullMode::None) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(m.Cull() == CullMode::Back ? GL_BACK : GL_FRONT);
    }
    if (m.DepthTest()) {
        glEnable(GL_DEPTH_TEST);
        // Equal depth passes, so of two surfaces in the same plane the one drawn later shows.
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
}
}  // namespace

Renderer::Renderer(Runtime& runtime, Window& window, glm::ivec2 renderSize)
    : _runtime(runtime), _window(window), _renderSize(renderSize), _previous(g_current) {
    // A size with a side of zero or less means the window's own size at construction; it does not
    // follow the window afterwards.
    if (_renderSize.x <= 0 || _renderSize.y <= 0) _renderSize = {window.Width(), window.Height()};
    g_current = this;
    KeepFrameRoom(_list, _indices, _batches);
    _runtime.AddSystem(*this);
}

// The GL context must still be current here, since the delete calls act on it. Objects that were
// never created have the name 0 and are skipped.
Renderer::~Renderer() {
    _runtime.RemoveSystem(*this);
    if (_framebuffer) glDeleteFramebuffers(1, &_framebuffer);
    if (_colorTexture) glDeleteTextures(1, &_colorTexture);
    if (_depthBuffer) glDeleteRenderbuffers(1, &_depthBuffer);
    if (_intoFramebuffer) glDeleteFramebuffers(1, &_intoFramebuffer);
    if (_vbo) glDeleteBuffers(1, &_vbo);
    if (_ibo) glDeleteBuffers(1, &_ibo);
    if (_vao) glDeleteVertexArrays(1, &_vao);
    if (_presentVbo) glDeleteBuffers(1, &_presentVbo);
    if (_presentVao) glDeleteVertexArrays(1, &_presentVao);
    if (g_current == this) g_current = _previous;
}

Renderer* Renderer::Current() { return g_current; }

void Renderer::SetRenderSize(glm::ivec2 size) {
    // An unusable size is ignored and the old one kept. The target itself is remade at the next
    // EnsureTarget.
    if (size.x > 0 && size.y > 0) _renderSize = size;
}

glm::vec4 Renderer::WindowViewport() const {
    const float ww = static_cast<float>(_window.Width()), wh = static_cast<float>(_window.Height());
    // The smaller ratio makes the whole picture fit: 1280 x 720 in a window of 1000 x 1000 scales
    // by 0.78125 to 1000 x 562.5, with bars of 218.75 above and below.
    const float scale = std::min(ww / _renderSize.x, wh / _renderSize.y);
    const float w = _renderSize.x * scale, h = _renderSize.y * scale;
    return {(ww - w) / 2, (wh - h) / 2, w, h};
}

glm::vec2 Renderer::WindowToRender(const glm::vec2& windowPixel) const {
    const glm::vec4 v = WindowViewport();
    const glm::vec2 local = (windowPixel - glm::vec2(v.x, v.y)) / glm::vec2(v.z, v.w);
    // Window y runs down and render y runs up, so the top edge of the picture maps to the full
    // render height. A point on the bars gives a result outside the render size.
    return {local.x * _renderSize.x, (1 - local.y) * _renderSize.y};
}

void Renderer::EnsureTarget() {
    // Returns early without binding anything, so callers bind the framebuffer they need
    // themselves.
    if (_framebuffer && _targetSize == _renderSize) return;
    if (!_framebuffer) glGenFramebuffers(1, &_framebuffer);
    if (!_depthBuffer) glGenRenderbuffers(1, &_depthBuffer);
    // The picture is a texture, shown in the window by one draw of the sprite program: a blit would have a
    // software driver compile a program of its own for the first frame. Its storage is fixed, so a new size takes
    // a new texture.
    if (_colorTexture) glDeleteTextures(1, &_colorTexture);
    glGenTextures(1, &_colorTexture);
    glBindTexture(GL_TEXTURE_2D, _colorTexture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, _renderSize.x, _renderSize.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindRenderbuffer(GL_RENDERBUFFER, _depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, _renderSize.x, _renderSize.y);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _colorTexture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depthBuffer);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("the render target of {} x {} is incomplete", _renderSize.x, _renderSize.y);
    _targetSize = _renderSize;
    // The buffers and vertex arrays do not depend on the target's size, so they are made once and
    // survive a resize.
    if (!_vao) {
        // The built-in shaders compile now, with the first picture, rather than at the first draw that needs one
        // (the glow of a hit in the middle of a song).
        Shader::Sprite()->Use();
        Shader::Glow()->Use();
        glGenVertexArrays(1, &_vao);
        glGenBuffers(1, &_vbo);
        glGenBuffers(1, &_ibo);
        glBindVertexArray(_vao);
        glBindBuffer(GL_ARRAY_BUFFER, _vbo);
        // The vertex array records this binding as well as the attribute layout, so the array has
        // to be bound first.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
        DescribeVertices();
        // The whole viewport, the target's bottom row at the bottom.
        const glm::u8vec4 white(255);
        // Ordered for a triangle strip and given in clip space, so EndFrame draws them with an
        // identity matrix.
        const Vertex corners[4] = {{{-1, -1, 0}, {0, 0}, white},
                                   {{1, -1, 0}, {1, 0}, white},
                                   {{-1, 1, 0}, {0, 1}, white},
                                   {{1, 1, 0}, {1, 1}, white}};
        glGenVertexArrays(1, &_presentVao);
        glGenBuffers(1, &_presentVbo);
        glBindVertexArray(_presentVao);
        glBindBuffer(GL_ARRAY_BUFFER, _presentVbo);
        glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
        DescribeVertices();
        glBindVertexArray(0);
    }
}

void Renderer::Render() {
    EnsureTarget();
    _drawCalls = 0;
    _triangles = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, _renderSize.x, _renderSize.y);
    DrawCameras(true);
}

// With `submit` false the cameras are still gathered and their renderables collected, but nothing
// is cleared or drawn.
void Renderer::DrawCameras(bool submit) {
    _cameras.clear();
    // Overlay cameras are left out here; they are drawn through the stack of a base camera, right
    // after it.
    _runtime.Scenes().ForEachScene([&](Scene& scene) {
        if (auto* world = scene.FindExtension<RenderWorld>())
            for (Camera* c : world->Cameras())
                if (c->RenderType() == CameraRenderType::Base) _cameras.push_back(c);
    });
    // By depth, keeping the scene order among equals: an insertion sort, since stable_sort takes a buffer from
    // the heap every frame and there are only a few cameras.
    for (std::size_t i = 1; i < _cameras.size(); ++i)
        for (std::size_t j = i; j > 0 && _cameras[j]->Depth() < _cameras[j - 1]->Depth(); --j)
            std::swap(_cameras[j], _cameras[j - 1]);
    // A first camera that clears to its colour covers the whole target; only without one is the target cleared
    // to black here, so that no pixel is cleared twice.
    if (submit && (_cameras.empty() || _cameras.front()->ClearFlags() != CameraClear::SolidColor)) {
        // A scissor rectangle would limit the clear to its own area.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (Camera* base : _cameras) {
        DrawCamera(*base, false, submit);
        for (Camera* overlay : base->Stack())
            if (overlay && overlay->IsActiveAndEnabled()) DrawCamera(*overlay, true, submit);
    }
}

void Renderer::DrawCamera(Camera& camera, bool overlay, bool submit) {
    // Collecting comes first even when nothing is submitted: it gives the camera its pixel size
    // and runs every Collect, and its result decides whether an overlay touches the target.
    CollectCamera(camera);
    // An overlay with nothing to draw this frame leaves the target as it is, depth too.
    if (!submit || (overlay && _list.Commands().empty())) return;
    // Both the scissor test and the depth mask restrict glClear, so they are reset before the
    // clears below.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    // An overlay drops the depth but keeps the colour, so it lies on top of what is drawn and is
    // not hidden by it. A base camera whose flags match neither case clears nothing.
    if (overlay || camera.ClearFlags() == CameraClear::DepthOnly) {
        glClear(GL_DEPTH_BUFFER_BIT);
    } else if (camera.ClearFlags() == CameraClear::SolidColor) {
        const Color& c = camera.Background();
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    Flush(camera.ViewProjection());
}

// Uses the same draw list as the frame's cameras, so calling it from within a Collect would wipe
// what that camera has gathered so far.
bool Renderer::DrawInto(Texture& target, Camera& camera, std::span<Renderable* const> renderables,
                        const std::optional<Color>& clear) {
    if (target.Width() <= 0 || target.Height() <= 0) return false;
    // Needed even though the main target is not drawn to: Flush relies on the vertex array and
    // buffers made there.
    EnsureTarget();
    const unsigned id = target.Bind();
    if (!_intoFramebuffer) glGenFramebuffers(1, &_intoFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _intoFramebuffer);
    // No depth buffer is attached, so depth tests pass and the order of the batches decides what
    // covers what.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        glViewport(0, 0, target.Width(), target.Height());
        glDisable(GL_SCISSOR_TEST);
        if (clear) {
            glClearColor(clear->r, clear->g, clear->b, clear->a);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        // Set before collecting, so that the camera works with the picture's dimensions rather
        // than the frame's. CollectCamera sets the render size again when the camera next draws in
        // a frame.
        camera.SetPixelSize({target.Width(), target.Height()});
        _list.Clear();
        for (Renderable* r : renderables)
            if (r) r->Collect(_list, camera);
        // Upside down, so that the picture's first row is the view's top, as a loaded picture's is.
        const glm::mat4 flip = glm::scale(glm::mat4(1), glm::vec3(1, -1, 1));
        Flush(flip * camera.ViewProjection());
        // Drawn now rather than with the frame: what the picture was drawn from may be let go at once.
        glFinish();
    } else {
        Log::Error("cannot draw into a picture of {} x {}", target.Width(), target.Height());
    }
    // Detached so that this framebuffer does not hold on to the texture after its owner deletes
    // it.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    return complete;
}

void Renderer::CollectCamera(Camera& camera) {
    // Set on each collection, since the render size may have changed or DrawInto may have left
    // another size on the camera.
    camera.SetPixelSize(_renderSize);
    _list.Clear();
    auto* world = camera.GetGameObject().GetScene().FindExtension<RenderWorld>();
    // The list is already cleared, so a scene without a RenderWorld counts as having nothing to
    // draw.
    if (!world) return;
    for (Renderable* r : world->Renderables())
        if (camera.Sees(r->GetGameObject().Layer())) r->Collect(_list, camera);
}

// Uploads the whole list once, then draws it batch by batch from ranges of the shared index
// buffer.
void Renderer::Flush(const glm::mat4& viewProj) {
    BuildBatches(_list, viewProj, _indices, _batches);
    if (_batches.empty()) return;
    // Bound before the index buffer below, because that binding is stored in whichever vertex
    // array is bound.
    glBindVertexArray(_vao);
    const auto vertices = _list.Vertices();
    const std::size_t vbytes = vertices.size_bytes(), ibytes = _indices.size() * sizeof(std::uint32_t);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    if (vbytes > _vboCapacity) {
        // Grows to the larger of the need and twice the old capacity: from 1000 bytes, a need of
        // 1200 gives 2000 and a need of 5000 gives 5000. Doubling keeps reallocations rare, and
        // the buffer name stays, so the vertex array remains valid.
        _vboCapacity = std::max(vbytes, _vboCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vboCapacity), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vbytes), vertices.data());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
    if (ibytes > _iboCapacity) {
        _iboCapacity = std::max(ibytes, _iboCapacity * 2);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_iboCapacity), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ibytes), _indices.data());
    const Material* current = nullptr;
    for (const Batch& b : _batches) {
        const Material& m = b.material ? *b.material : Material::Default();
        // Use comes before ApplyMaterial, which writes to the program in use. A batch whose shader
        // cannot be used is skipped and not counted.
        if (!m.GetShader().Use()) continue;
        // Materials are compared by address, so consecutive batches that share one set its
        // uniforms and blend state once.
        if (&m != current) {
            ApplyMaterial(m, viewProj);
            current = &m;
        }
        glActiveTexture(GL_TEXTURE0);
        (b.texture ? *b.texture : WhiteTexture()).Bind();
        if (b.hasScissor) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(b.scissor.x, b.scissor.y, b.scissor.z, b.scissor.w);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // The offset is in bytes, 4 for each index: a batch starting at index 6 begins at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_INT,
                       BufferOffset(std::size_t{b.firstIndex} * 4));
        ++_drawCalls;
        _triangles += static_cast<int>(b.indexCount / 3);
    }
    // Left on, the last batch's rectangle would clip later clears and draws.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

std::vector<std::uint8_t> Renderer::ReadPixels() {
    EnsureTarget();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(_renderSize.x) * _renderSize.y * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    // Rows are packed without padding, matching the size of `pixels`.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _renderSize.x, _renderSize.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL reads from the bottom row; images store the top row first.
    const std::size_t row = static_cast<std::size_t>(_renderSize.x) * 4;
    // Swaps rows from the outside in. With a height of 5, rows 0 and 4 and rows 1 and 3 trade
    // places and row 2 stays.
    for (int y = 0; y < _renderSize.y / 2; ++y)
        std::swap_ranges(pixels.begin() + y * row, pixels.begin() + (y + 1) * row,
                         pixels.begin() + (_renderSize.y - 1 - y) * row);
    return pixels;
}

bool Renderer::Screenshot(const std::string& path, std::string& error) {
    const auto pixels = ReadPixels();
    return SavePng(path, _renderSize.x, _renderSize.y, pixels, error);
}

void Renderer::EndFrame() {
    // With drawing off, the renderables are still collected as in a drawn frame, but the window is
    // neither redrawn nor presented.
    if (!_drawing) {
        DrawCameras(false);
        return;
    }
    Render();
    // Show the target scaled into the window, as it is (no blending); the bars around it are black.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, _window.Width(), _window.Height());
    const glm::vec4 v = WindowViewport();
    const int ww = _window.Width(), wh = _window.Height();
    const int x0 = static_cast<int>(v.x), x1 = static_cast<int>(v.x + v.z);
    // GL counts window rows from the bottom, WindowViewport from the top. In a window 1000 high, a
    // picture at 218.75 with height 562.5 covers rows 219 to 782.
    const int y0 = wh - static_cast<int>(v.y + v.w), y1 = wh - static_cast<int>(v.y);
    const Shader& shader = *Shader::Sprite();
    const bool shown = shader.Use();
    // Only the bars beside a picture that does not fill the window need clearing.
    if (!shown || x0 > 0 || y0 > 0 || x1 < ww || y1 < wh) {
        // Also reached when the sprite shader cannot be used, so the window then turns black
        // instead of showing stale content.
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    if (shown) {
        glViewport(x0, y0, x1 - x0, y1 - y0);
        const glm::mat4 identity(1);
        glUniformMatrix4fv(shader.UniformLocation("u_viewProj"), 1, GL_FALSE, glm::value_ptr(identity));
        // The last batch may have left any of these on. With blending on, the target's own alpha
        // would let the black behind it show through.
        glDisable(GL_BLEND);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, _colorTexture);
        glBindVertexArray(_presentVao);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        glBindVertexArray(0);
    }
    // Set before presenting, so that a changed sync count is in place for this frame's swap.
    _window.SetSyncCount(Time::VSyncCount());
    _window.Present();
}

}  // namespace Engine
