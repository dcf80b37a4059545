/*
 * Turns a ribbon's point and triangle buffers into drawable meshes, coloured, faded at one end and
 * cut at a world height. A ribbon refresh runs the full rebuild, which takes new bounds, settles
 * picture and outline, then lays the meshes against the top. A change of height alone skips to
 * that last step, and does nothing while the ribbon stays wholly on one side. The plane, the tint
 * and the per-point heights are members that must be set before the copying steps read them.
 */
#include "game/board/ribbon_mesh_view.h"

#include "engine/graphics/mesh.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "rhythm/curve_mesh/curvy_tile.h"

#include <algorithm>
#include <utility>

namespace Cadenzo {

// Only connects the parts; the first mesh is laid when the ribbon refreshes or something else
// calls Rebuild.
void RibbonMeshView::Setup(Braxel::CurveMesh::CurvyTile& ribbon, Engine::MeshFilter& filter) {
    _ribbon = &ribbon;
    _filter = &filter;
    _renderer = filter.GetGameObject().GetComponent<Engine::MeshRenderer>();
    _connection = ribbon.OnCurvyRefresh.Add([this] { Rebuild(); }, this);
    // Made with the template, so that a tile's first refresh in a song adds no object.
    if (ribbon.enableOutline) SetUpOutline();
}

// May run on each rebuild: once the outline's filter is known it returns at once, and an existing
// child or component is reused rather than doubled.
void RibbonMeshView::SetUpOutline() {
    if (_outlineFilter) return;
    Engine::GameObject* found = GetGameObject().Find("Outline");
    Engine::GameObject& o = found ? *found : GetGameObject().CreateChild("Outline");
    auto* filter = o.GetComponent<Engine::MeshFilter>();
    _outlineFilter = filter ? filter : &o.AddComponent<Engine::MeshFilter>();
    auto* renderer = o.GetComponent<Engine::MeshRenderer>();
    _outlineRenderer = renderer ? renderer : &o.AddComponent<Engine::MeshRenderer>();
}

void RibbonMeshView::FollowMainRenderer() {
    if (!_renderer || !_outlineRenderer) return;
    _outlineRenderer->SetMaterial(_renderer->GetMaterial());
    _outlineRenderer->SetSortingLayer(_renderer->SortingLayer());
    // A ribbon at order 5 gets its outline at 4. The values are copied at each rebuild, so a later
    // change on the ribbon's renderer reaches the outline with the next one.
    _outlineRenderer->SetSortingOrder(_renderer->SortingOrder() - 1);
    if (_outlineRenderer->GetTexture() != _renderer->GetTexture())
        _outlineRenderer->SetTexture(_renderer->GetTexture());
    _outlineRenderer->SetEnabled(true);
}

void RibbonMeshView::ApplyTexture() {
    Engine::MeshRenderer* renderer = _renderer;
    TextureOverride& state = _ownTexture;
    if (!renderer) return;
    const std::shared_ptr<Engine::Texture>* sprite = _ribbon->SpriteTexture();
    if (sprite) {
        // Saved only on entering the sprite mode. On later refreshes the renderer already holds
        // the sprite's picture, and saving again would lose the one to give back.
        if (!state.active) state.own = renderer->GetTexture();
        state.active = true;
        if (renderer->GetTexture() != *sprite) renderer->SetTexture(*sprite);
    } else if (state.active) {
        renderer->SetTexture(std::move(state.own));
        state = {};
    }
}

void RibbonMeshView::OnDestroy() {
    if (_ribbon && _ribbon->IsAlive()) _ribbon->OnCurvyRefresh.Remove(_connection);
}

void RibbonMeshView::SetCut(float z) {
    // A cut set before Setup is not lost: Rebuild returns early, but the stored value is used by
    // the first real one.
    if (z == _cut) return;
    _cut = z;
    Rebuild();
}

void RibbonMeshView::SetTopY(float y) {
    _topY = y;
    const glm::vec4 plane = TopPlane();
    // Wholly below or wholly above gives the same mesh at any height, so only a change of side, or
    // a moved plane while crossing, needs new work. The starting height of infinity counts as
    // below, which leaves the ribbon uncut.
    const Side side = SideOf(plane);
    if (side != _side || (side == Side::Crossing && plane != _plane)) {
        // Only the top has moved: what follows the ribbon itself stays as its last refresh left it.
        if (_built)
            LayAgainstTop();
        else
            Rebuild();
    }
}

glm::vec4 RibbonMeshView::TopPlane() const {
    // Matrices are indexed column first, so this picks the row that yields world y. For an
    // unrotated, unscaled object at height 3 with the top at 5 the plane is (0, 1, 0, -2): a local
    // point at y 4 gets 2, two units above the top.
    const glm::mat4& m = GetTransform().LocalToWorld();
    return {m[0][1], m[1][1], m[2][1], m[3][1] - _topY};
}

// Finds the lowest and highest value of the plane over the local box by taking the smaller and
// larger product on each axis. With plane (0, 1, 0, -2) and a box from y 0 to 4, low is -2 and
// high is 2, so it crosses. Just touching the top counts as below, as it does for single points in
// Lay.
RibbonMeshView::Side RibbonMeshView::SideOf(const glm::vec4& plane) const {
    float low = plane.w, high = plane.w;
    for (int k = 0; k < 3; ++k) {
        const float a = plane[k] * _lo[k], b = plane[k] * _hi[k];
        low += std::min(a, b);
        high += std::max(a, b);
    }
    return high <= 0 ? Side::Below : low > 0 ? Side::Above : Side::Crossing;
}

Engine::Color RibbonMeshView::ColorAt(glm::vec3 p, glm::vec2 uv) const {
    Engine::Color c = Engine::Color::Lerp(startColor, endColor, std::clamp(uv.y, 0.f, 1.f)) * _tint;
    // With the cut at 1 and a softness of 0.12, alpha is 0 at z 1, half at 1.06 and full from 1.12
    // on. Zero softness takes the hard step and avoids dividing by zero.
    c.a *= softness > 0 ? std::clamp((p.z - _cut) / softness, 0.f, 1.f) : (p.z >= _cut ? 1.f : 0.f);
    return c;
}

void RibbonMeshView::Rebuild() {
    if (!_ribbon || !_filter) return;
    _built = true;
    _outlined = _ribbon->enableOutline;
    if (_outlined) SetUpOutline();
    // What the top is tested against: the ribbon and, drawn with it, its outline.
    _lo = _hi =
        _ribbon->info.vertexCount > 0 && !_ribbon->info.vertices.empty() ? _ribbon->info.vertices[0] : glm::vec3(0);
    // The box starts from the first ribbon point, not the origin, which would stretch it for a
    // ribbon lying elsewhere and make it seem to cross the top.
    GrowBounds(_ribbon->info);
    if (_outlined) GrowBounds(_ribbon->outlineInfo);
    // Comes before FollowMainRenderer, which copies whatever picture the ribbon's renderer has by
    // then.
    ApplyTexture();
    if (_outlined) {
        FollowMainRenderer();
    } else if (_outlineRenderer) {
        // Turned off: the outline stops drawing and keeps its last mesh.
        _outlineRenderer->SetEnabled(false);
    }
    LayAgainstTop();
}

void RibbonMeshView::LayAgainstTop() {
    // Stored for Lay to measure points with and for SetTopY to compare the next height against.
    _plane = TopPlane();
    _side = SideOf(_plane);
    _tint = Engine::Color::White();
    Lay(_ribbon->info, _filter->GetMesh());
    // Goes by the flag of the last rebuild, not the ribbon's present setting, because that rebuild
    // is what made sure the outline's filter exists.
    if (_outlined) {
        _tint = outlineTint;
        Lay(_ribbon->outlineInfo, _outlineFilter->GetMesh());
        _tint = Engine::Color::White();
    }
}

void RibbonMeshView::GrowBounds(const Braxel::CurveMesh::MeshInfo& info) {
    // The count says how many entries are in use, and the clamp keeps it within the buffer.
    const int n = std::clamp<int>(info.vertexCount, 0, static_cast<int>(info.vertices.size()));
    for (int i = 0; i < n; ++i) {
        const glm::vec3 p = info.vertices[static_cast<std::size_t>(i)];
        _lo = glm::min(_lo, p);
        _hi = glm::max(_hi, p);
    }
}

void RibbonMeshView::Lay(const Braxel::CurveMesh::MeshInfo& info, Engine::Mesh& mesh) {
    mesh.Clear();
    const int n = std::clamp<int>(info.vertexCount, 0, static_cast<int>(info.vertices.size()));
    const int t = std::clamp<int>(info.triangleCount, 0, static_cast<int>(info.triangles.size()));
    // Room for the worst cut (every triangle crossing the top, each adding two points and a triangle) is made when
    // the ribbon is laid, so that a tile sliding in under the top never grows the mesh mid-song.
    const std::size_t most = static_cast<std::size_t>(n) + 2 * static_cast<std::size_t>(t / 3);
    // Four points and six indices, two triangles, ask for room for 4 + 2 * 2 = 8 points and 12
    // indices.
    if (mesh.positions.capacity() < most) {
        mesh.positions.reserve(most);
        mesh.uvs.reserve(most);
        mesh.colors.reserve(most);
    }
    mesh.indices.reserve(2 * static_cast<std::size_t>(t));

    _above.resize(static_cast<std::size_t>(n));
    // Reserved even when nothing is cut now, so that the assign in CopyBelowTop finds the room
    // already there.
    _placed.reserve(static_cast<std::size_t>(n));
    bool anyAbove = false;
    for (int i = 0; i < n; ++i) {
        const float h = glm::dot(_plane, glm::vec4(info.vertices[static_cast<std::size_t>(i)], 1));
        _above[static_cast<std::size_t>(i)] = h;
        anyAbove = anyAbove || h > 0;
    }
    // A single index out of range drops all triangles, since it would read outside the height and
    // point buffers; the points are still copied.
    const bool valid = std::all_of(info.triangles.begin(), info.triangles.begin() + t,
                                   [n](int index) { return index >= 0 && index < n; });
    if (anyAbove && valid)
        CopyBelowTop(info, mesh, n, t);
    else
        CopyWhole(info, mesh, n, valid ? t : 0);
    mesh.MarkChanged();
}

// Points keep their order, so the triangle indices stay valid unchanged. A point without a uv gets
// zero and so takes the start colour.
void RibbonMeshView::CopyWhole(const Braxel::CurveMesh::MeshInfo& info, Engine::Mesh& mesh, int n, int t) {
    for (int i = 0; i < n; ++i) {
        const glm::vec3 p = info.vertices[static_cast<std::size_t>(i)];
        const glm::vec2 uv =
            i < static_cast<int>(info.uvs.size()) ? info.uvs[static_cast<std::size_t>(i)] : glm::vec2(0);
        mesh.positions.push_back(p);
        mesh.uvs.push_back(uv);
        mesh.colors.push_back(ColorAt(p, uv).ToBytes());
    }
    for (int i = 0; i < t; ++i)
        mesh.indices.push_back(static_cast<std::uint32_t>(info.triangles[static_cast<std::size_t>(i)]));
}

// Keeps triangles wholly below the top, drops those wholly above and trims the rest. Points used
// only by dropped triangles never enter the mesh, so indices are renumbered through _placed.
void RibbonMeshView::CopyBelowTop(const Braxel::CurveMesh::MeshInfo& info, Engine::Mesh& mesh, int n, int t) {
    _placed.assign(static_cast<std::size_t>(n), -1);
    auto uvOf = [&info](int i) {
        return i < static_cast<int>(info.uvs.size()) ? info.uvs[static_cast<std::size_t>(i)] : glm::vec2(0);
    };
    auto push = [&mesh](glm::vec3 p, glm::vec2 uv, const Engine::Color& c) {
        mesh.positions.push_back(p);
        mesh.uvs.push_back(uv);
        mesh.colors.push_back(c.ToBytes());
        return static_cast<std::uint32_t>(mesh.positions.size() - 1);
    };
    // A ribbon point below the top, placed once however many triangles share it.
    auto keep = [&](int i) {
        int& placed = _placed[static_cast<std::size_t>(i)];
        if (placed < 0) {
            const glm::vec3 p = info.vertices[static_cast<std::size_t>(i)];
            placed = static_cast<int>(push(p, uvOf(i), ColorAt(p, uvOf(i))));
        }
        return static_cast<std::uint32_t>(placed);
    };
    // The point where the edge from i to j meets the top, with everything drawn along the edge taken at that
    // fraction of it. Worked out from the lower index, so the two triangles beside an edge meet on the same point.
    auto cut = [&](int i, int j) {
        if (i > j) std::swap(i, j);
        const float hi = _above[static_cast<std::size_t>(i)], hj = _above[static_cast<std::size_t>(j)];
        // Heights -1 and 3 give f = 0.25, a quarter of the way along. One end is at or below zero
        // and the other above it, so the divisor is never zero.
        const float f = hi / (hi - hj);
        const glm::vec3 pi = info.vertices[static_cast<std::size_t>(i)],
                        pj = info.vertices[static_cast<std::size_t>(j)];
        const glm::vec2 ui = uvOf(i), uj = uvOf(j);
        // The colours of the two ends are blended instead of asking ColorAt at the new point,
        // whose clamped fade would give another shade than the uncut edge shows there.
        return push(glm::mix(pi, pj, f), glm::mix(ui, uj, f), Engine::Color::Lerp(ColorAt(pi, ui), ColorAt(pj, uj), f));
    };
    auto triangle = [&mesh](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        mesh.indices.push_back(a);
        mesh.indices.push_back(b);
        mesh.indices.push_back(c);
    };
    auto below = [this](int i) { return _above[static_cast<std::size_t>(i)] <= 0; };
    for (std::size_t k = 0; k + 2 < static_cast<std::size_t>(t); k += 3) {
        int v[3] = {info.triangles[k], info.triangles[k + 1], info.triangles[k + 2]};
        const int count = below(v[0]) + below(v[1]) + below(v[2]);
        if (count == 0) continue;
        if (count == 3) {
            triangle(keep(v[0]), keep(v[1]), keep(v[2]));
            continue;
        }
        // Turned, keeping the winding, so that the lone point (below for one, above for two) comes first.
        const bool lone = count == 1;
        while (below(v[0]) != lone) std::rotate(v, v + 1, v + 3);
        // With only point 1 of (0, 1, 2) below, the order becomes (1, 2, 0) and what remains is
        // point 1 and the cuts on its edges to 2 and 0.
        if (lone) {
            const std::uint32_t a = keep(v[0]);
            const std::uint32_t ab = cut(v[0], v[1]);
            triangle(a, ab, cut(v[0], v[2]));
        } else {
            // With v[0] above, the rest is a four-sided piece b, c, ca, ab, split along the line
            // from b to ca with the winding kept.
            const std::uint32_t b = keep(v[1]), c = keep(v[2]);
            const std::uint32_t ca = cut(v[2], v[0]), ab = cut(v[0], v[1]);
            triangle(b, c, ca);
            triangle(b, ca, ab);
        }
    }
}

}  // namespace Cadenzo
