#include "engine/ui/skeleton_graphic.h"

#include "engine/scene/game_object.h"
#include "engine/scene/time.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

/// An attachment's four corners in skeleton space, for a slot on a bone posed at `bone`.
void Corners(const glm::mat3& bone, const Attachment& a, glm::vec2 out[4]) {
    const float r = glm::radians(a.rotation), c = std::cos(r), s = std::sin(r);
    const glm::mat3 local = bone * glm::mat3(c, s, 0, -s, c, 0, a.x, a.y, 1);
    const glm::vec2 h(a.width / 2, a.height / 2);
    const glm::vec2 corners[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    for (int k = 0; k < 4; ++k) out[k] = glm::vec2(local * glm::vec3(corners[k], 1));
}

const glm::mat3& BoneOf(const Skeleton& skeleton, std::size_t slot) {
    return skeleton.Bones()[std::size_t(skeleton.Data().slots[slot].bone)].world;
}

}  // namespace

void SkeletonGraphic::SetData(std::shared_ptr<const SkeletonData> data) {
    SkeletonPlayer::SetData(std::move(data));
    _boundsMin = _boundsMax = glm::vec2(0);
    if (!_skeleton) return;
    _state->defaultMix = 0.2f;
    // Whatever look is put on later, the figure keeps its size and place: the bounds take the setup attachment
    // of each slot from every skin that has it.
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    const SkeletonData& shown = _skeleton->Data();
    for (std::size_t i = 0; i < shown.slots.size(); ++i) {
        const std::string& name = shown.slots[i].attachment;
        if (name.empty()) continue;
        for (const auto& [skinName, slots] : shown.skins) {
            const auto slot = slots.find(int(i));
            if (slot == slots.end()) continue;
            const auto a = slot->second.find(name);
            if (a == slot->second.end()) continue;
            glm::vec2 c[4];
            Corners(BoneOf(*_skeleton, i), a->second, c);
            for (const glm::vec2& p : c) {
                lo = glm::min(lo, p);
                hi = glm::max(hi, p);
            }
        }
    }
    if (lo.x <= hi.x) {
        _boundsMin = lo;
        _boundsMax = hi;
    }
}

void SkeletonGraphic::Update() { Advance(Time::UnscaledDeltaTime()); }

void SkeletonGraphic::BuildMesh(UiMesh& mesh, Color tint) const {
    const RectData* rect = GetGameObject().GetTransform().Rect();
    if (!_skeleton || !rect) return;
    const glm::vec2 size = _boundsMax - _boundsMin;
    if (size.x <= 0 || size.y <= 0) return;
    // The setup pose fills the rectangle along its tighter axis; the animation may reach a little beyond it.
    const float scale = std::min(rect->rect.z / size.x, rect->rect.w / size.y);
    const glm::vec2 centre(rect->rect.x + rect->rect.z / 2, rect->rect.y + rect->rect.w / 2);
    // A mirrored figure mirrors its bounds about the skeleton's origin: keep it centred all the same.
    const glm::vec2 mid = (_boundsMin + size / 2.f) * glm::vec2(_skeleton->scaleX, _skeleton->scaleY);
    const glm::vec2 origin = centre - mid * scale;
    const glm::vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const auto& slots = _skeleton->Slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].attachment.empty()) continue;
        const Attachment* a = _skeleton->FindAttachment(int(i), slots[i].attachment);
        if (!a || !a->texture) continue;
        glm::vec2 c[4];
        Corners(BoneOf(*_skeleton, i), *a, c);
        const glm::u8vec4 colour = (slots[i].color * tint).ToBytes();
        UiMesh::Part& part = mesh.For(a->texture.get());
        const auto base = static_cast<std::uint32_t>(part.vertices.size());
        for (int k = 0; k < 4; ++k) part.vertices.push_back({glm::vec3(origin + c[k] * scale, 0), uvs[k], colour});
        for (std::uint32_t v : {0u, 1u, 2u, 0u, 2u, 3u}) part.indices.push_back(base + v);
    }
}

}  // namespace Engine
