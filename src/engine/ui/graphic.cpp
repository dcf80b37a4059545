/*
 * Collects a graphic's triangles into parts, one per run of the same texture, and gives the
 * default rectangle hit test. AddQuad appends to the part that For returns, and Clear moves the
 * parts to a spare list that For draws on in the next build.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/game_object.h"

namespace Engine {

namespace {
constexpr std::size_t kPartQuadRoom = 64;
}  // namespace

// Compares just the last part, to keep the drawing order: textures A, B, A give three parts. The
// reference returned may dangle after a later call that grows the list.
UiMesh::Part& UiMesh::For(const Texture* texture) {
    if (parts.empty() || parts.back().texture != texture) {
        if (_spare.empty()) {
            parts.push_back(Part{texture, {}, {}});
            // Parts are kept and reused across frames: starting them with room for a few dozen quads keeps a
            // canvas from growing them one doubling at a time as its elements first show.
            parts.back().vertices.reserve(kPartQuadRoom * 4);
            parts.back().indices.reserve(kPartQuadRoom * 6);
        } else {
            parts.push_back(std::move(_spare.back()));
            _spare.pop_back();
            parts.back().texture = texture;
        }
    }
    return parts.back();
}

void UiMesh::Clear() {
    for (Part& p : parts) {
        p.vertices.clear();
        p.indices.clear();
        _spare.push_back(std::move(p));
    }
    parts.clear();
}

void UiMesh::AddQuad(const Texture* texture, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
                     Color color) {
    Part& p = For(texture);
    const auto base = static_cast<std::uint32_t>(p.vertices.size());
    const glm::u8vec4 c = color.ToBytes();
    p.vertices.push_back({{min.x, min.y, 0}, {uvMin.x, uvMin.y}, c});
    p.vertices.push_back({{max.x, min.y, 0}, {uvMax.x, uvMin.y}, c});
    p.vertices.push_back({{max.x, max.y, 0}, {uvMax.x, uvMax.y}, c});
    p.vertices.push_back({{min.x, max.y, 0}, {uvMin.x, uvMax.y}, c});
    // Two triangles sharing a diagonal; with 4 vertices already there the indices are 4, 5, 6, 4,
    // 6, 7.
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) p.indices.push_back(base + i);
}

bool Graphic::HitsLocal(glm::vec2 local) const {
    const RectData* r = GetGameObject().GetTransform().Rect();
    if (!r) return false;
    // Points on the edges count as inside.
    return local.x >= r->rect.x && local.y >= r->rect.y && local.x <= r->rect.x + r->rect.z &&
           local.y <= r->rect.y + r->rect.w;
}

}  // namespace Engine
