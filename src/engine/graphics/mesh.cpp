#include "engine/graphics/mesh.h"

#include "engine/scene/game_object.h"

namespace Engine {

void MeshRenderer::Collect(DrawList& list, const Camera&) {
    auto* filter = GetGameObject().GetComponent<MeshFilter>();
    if (!filter || !filter->SharedMesh()) return;
    const Mesh& mesh = *filter->SharedMesh();
    const glm::mat4& m = GetTransform().LocalToWorld();
    const glm::vec4 tint(_color.r, _color.g, _color.b, _color.a);
    _vertices.resize(mesh.positions.size());
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        Vertex& v = _vertices[i];
        v.position = glm::vec3(m * glm::vec4(mesh.positions[i], 1));
        v.uv = i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0);
        const glm::vec4 c = i < mesh.colors.size() ? glm::vec4(mesh.colors[i]) : glm::vec4(255);
        v.color = glm::u8vec4(c * tint + 0.5f);
    }
    list.AddTriangles(_vertices, mesh.indices, Key(), _material, _texture.get());
}

}  // namespace Engine
