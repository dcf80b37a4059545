#pragma once

#include "engine/graphics/color.h"
#include "engine/graphics/draw_list.h"
#include "engine/scene/component.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace Engine {

class Canvas;

/// Triangles of one graphic in its object's own space (canvas units), before the canvas maps them to pixels.
struct UiMesh {
    struct Part {
        const Texture* texture = nullptr;
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
    };
    std::vector<Part> parts;
    /// Render pixels per canvas unit where the mesh is drawn (text is rasterised at that scale); set by the canvas.
    float pixelsPerUnit = 1;

    Part& For(const Texture* texture);
    /// Empties the mesh but keeps its buffers, so that building the next one of a similar size allocates nothing.
    void Clear();
    /// A quad from its lower left and upper right corners and texture coordinates.
    void AddQuad(const Texture* texture, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, Color color);

private:
    std::vector<Part> _spare;  ///< emptied parts whose buffers are reused
};

/// Something drawn on a canvas: a colour, a raycast flag and a mesh built from the object's rectangle.
class Graphic : public Component {
public:
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& c) { _color = c; }
    /// Multiplies the colour when drawn; widgets show their pressed and disabled looks with it. White by default.
    const Color& Tint() const { return _tint; }
    void SetTint(const Color& c) { _tint = c; }
    /// Taps stop at this graphic; true by default.
    bool raycastTarget = true;

    /// Builds the triangles in the object's own space. `tint` is the colour times the groups' alpha.
    virtual void BuildMesh(UiMesh& mesh, Color tint) const = 0;
    /// Whether a point in the object's own space hits this graphic (the rectangle by default).
    virtual bool HitsLocal(glm::vec2 local) const;

protected:
    Graphic() = default;

private:
    Color _color = Color::White();
    Color _tint = Color::White();
};

}  // namespace Engine
