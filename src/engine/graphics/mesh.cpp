#include "engine/graphics/mesh.h"

#include "engine/scene/game_object.h"

namespace Engine {

void MeshRenderer::Collect(DrawList& list, const Camera&) {
    auto* filter = GetGameObject().GetComponent<MeshFilter>();
    if (!filter || !filter->SharedMesh()) return;
    const Mesh& mesh = *filter->SharedMesh();
    const glm::mat4& m = GetTransform().LocalToWorld();
    const glm::vec4 tint(_color.r, _color.g, _color.b, _color.a);
    // Straight into the list: a buffer of the renderer's own would grow the first time each pooled mesh is drawn.
    const std::span<Vertex> out =
        list.AddTrianglesInPlace(mesh.positions.size(), mesh.indices, Key(), _material, _texture.get());
    for (std::size_t i = 0; i < out.size(); ++i) {
        Vertex& v = out[i];
        v.position = glm::vec3(m * glm::vec4(mesh.positions[i], 1));
        v.uv = i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0);
        const glm::vec4 c = i < mesh.colors.size() ? glm::vec4(mesh.colors[i]) : glm::vec4(255);
        v.color = glm::u8vec4(c * tint + 0.5f);
    }
}

}  // namespace Engine
