#pragma once

#include "engine/graphics/renderable.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphic.h"

#include <glm/glm.hpp>

#include <vector>

namespace Engine {

class Graphic;

/// The root of a UI tree, drawn in screen space: canvas units are mapped to render-target pixels (origin bottom
/// left) by a scaler that matches the reference resolution's width, height or a blend of both. Triangles are
/// submitted in render-target pixels at z = 0, for a camera with an orthographic pixel projection. A canvas nested
/// in another one draws and takes taps on its own, with its own sorting layer and order.
class Canvas final : public Renderable {
public:
    /// Canvas units of the reference screen; 1080 x 1920 by default.
    glm::vec2 referenceResolution{1080, 1920};
    /// 0 matches the width, 1 the height, between them a logarithmic blend; 0 by default.
    float matchWidthOrHeight = 0;

    /// The size of the render target in pixels, shared by every canvas; 1080 x 1920 until the renderer sets it.
    static glm::vec2 RenderSize() { return _renderSize; }
    static void SetRenderSize(glm::vec2 pixels) { _renderSize = pixels; }

    /// Render pixels per canvas unit.
    float ScaleFactor() const;
    /// The canvas rectangle in canvas units (render size divided by the scale factor).
    glm::vec2 Size() const;

    /// Lays out the rectangles of this canvas's tree, top down. Runs every late update and before every raycast.
    void UpdateLayout();
    /// The matrix from an object's own space to render pixels.
    glm::mat4 ObjectToPixels(const Transform& t) const;
    /// The graphics under this canvas in drawing order (later draws on top), not those of nested canvases.
    void CollectGraphics(std::vector<Graphic*>& out) const;

    /// Appends the triangles of this canvas (not of nested ones) in render pixels.
    void Draw(DrawList& list);
    void Collect(DrawList& list, const Camera& camera) override { Draw(list); }
    /// Enabled canvases, in the order they were enabled.
    static const std::vector<Canvas*>& All() { return _all; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { UpdateLayout(); }

private:
    // Kept between frames so that drawing an unchanged canvas allocates nothing.
    std::vector<Graphic*> _drawGraphics;
    UiMesh _drawMesh;
    static inline glm::vec2 _renderSize{1080, 1920};
    static inline std::vector<Canvas*> _all;
};

/// The rectangle of a UI object: creates its RectData on first use.
RectData& RectOf(GameObject& object);
/// Lays out one object and its children in its parent's present rectangle, leaving the rest of the canvas alone.
/// False, having changed nothing, when that is not enough: no parent rectangle yet, or a layout group on the
/// parent places its children itself; the caller then lays out the whole canvas.
bool LayOutInPlace(GameObject& object);
/// The four corners of an object's rectangle in render pixels (bottom left, bottom right, top right, top left).
void PixelCorners(const Canvas& canvas, const Transform& t, glm::vec2 (&out)[4]);
/// Render pixels per canvas unit where an object is drawn: the scale factor of its root canvas, or outside any
/// canvas that of one matched to the reference width.
float PixelsPerCanvasUnit(const GameObject& object);
/// Sets anchors and size so the object fills its parent, with optional insets (left, bottom, right, top).
void Stretch(GameObject& object, glm::vec4 insets = glm::vec4(0));

}  // namespace Engine
