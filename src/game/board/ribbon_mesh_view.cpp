#include "game/board/ribbon_mesh_view.h"

#include "engine/graphics/mesh.h"
#include "rhythm/curve_mesh/curvy_tile.h"

#include <algorithm>

namespace Cadenzo {

void RibbonMeshView::Setup(Braxel::CurveMesh::CurvyTile& ribbon, Engine::MeshFilter& filter) {
    _ribbon = &ribbon;
    _filter = &filter;
    _connection = ribbon.OnCurvyRefresh.Add([this] { Rebuild(); }, this);
}

void RibbonMeshView::OnDestroy() {
    if (_ribbon && _ribbon->IsAlive()) _ribbon->OnCurvyRefresh.Remove(_connection);
}

void RibbonMeshView::SetCut(float z) {
    if (z == _cut) return;
    _cut = z;
    Rebuild();
}

void RibbonMeshView::Rebuild() {
    if (!_ribbon || !_filter) return;
    const auto& info = _ribbon->info;
    Engine::Mesh& mesh = _filter->GetMesh();
    mesh.Clear();
    const int n = std::min<int>(info.vertexCount, static_cast<int>(info.vertices.size()));
    for (int i = 0; i < n; ++i) {
        const glm::vec3 p = info.vertices[static_cast<std::size_t>(i)];
        const glm::vec2 uv =
            i < static_cast<int>(info.uvs.size()) ? info.uvs[static_cast<std::size_t>(i)] : glm::vec2(0);
        mesh.positions.push_back(p);
        mesh.uvs.push_back(uv);
        Engine::Color c = Engine::Color::Lerp(startColor, endColor, std::clamp(uv.y, 0.f, 1.f));
        const float fade = softness > 0 ? std::clamp((p.z - _cut) / softness, 0.f, 1.f) : (p.z >= _cut ? 1.f : 0.f);
        c.a *= fade;
        mesh.colors.push_back(c.ToBytes());
    }
    const int t = std::min<int>(info.triangleCount, static_cast<int>(info.triangles.size()));
    for (int i = 0; i < t; ++i) {
        const int index = info.triangles[static_cast<std::size_t>(i)];
        if (index < 0 || index >= n) {
            mesh.indices.clear();
            break;
        }
        mesh.indices.push_back(static_cast<std::uint32_t>(index));
    }
    mesh.MarkChanged();
}

}  // namespace Cadenzo
