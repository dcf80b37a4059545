#pragma once

#include "engine/graphics/color.h"
#include "engine/graphics/renderable.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace Engine {

class Material;
class Texture;

/// Triangles built at run time (the ribbon, the curve meshes, the spectrum bars). Setting new contents reuses
/// the storage when it does not grow.
class Mesh final {
public:
    std::vector<glm::vec3> positions;
    std::vector<glm::vec2> uvs;          ///< one per position, or empty (all 0)
    std::vector<glm::u8vec4> colors;     ///< one per position, or empty (all white)
    std::vector<std::uint32_t> indices;  ///< triangles

    void Clear() {
        positions.clear();
        uvs.clear();
        colors.clear();
        indices.clear();
    }
    /// Counts changes; renderers use it to rebuild their cached vertices.
    std::uint64_t Version() const { return _version; }
    void MarkChanged() { ++_version; }

private:
    std::uint64_t _version = 1;
};

/// Holds the mesh an object's MeshRenderer draws.
class MeshFilter final : public Component {
public:
    MeshFilter() : _mesh(std::make_shared<Mesh>()) {}
    Mesh& GetMesh() { return *_mesh; }
    const std::shared_ptr<Mesh>& SharedMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }

private:
    std::shared_ptr<Mesh> _mesh;
};

/// Draws the mesh of the MeshFilter on its object with a material, a texture and a tint.
class MeshRenderer final : public Renderable {
public:
    /// nullptr: the default sprite material. The material must outlive the renderer.
    void SetMaterial(const Material* material) { _material = material; }
    const Material* GetMaterial() const { return _material; }
    void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    void SetColor(const Color& c) { _color = c; }

    void Collect(DrawList& list, const Camera& camera) override;

private:
    const Material* _material = nullptr;
    std::shared_ptr<Texture> _texture;
    Color _color;
};

}  // namespace Engine
