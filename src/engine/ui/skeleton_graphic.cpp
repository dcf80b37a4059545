#include "engine/ui/skeleton_graphic.h"

#include "engine/scene/game_object.h"
#include "engine/scene/time.h"

#include <algorithm>
#include <array>
#include <limits>

namespace Engine {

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
            for (const glm::vec2& p : _skeleton->AttachmentCorners(i, a->second)) {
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
    const auto& slots = _skeleton->Slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].attachment.empty()) continue;
        const Attachment* a = _skeleton->FindAttachment(int(i), slots[i].attachment);
        if (!a || !a->texture) continue;
        const std::array<glm::vec2, 4> c = _skeleton->AttachmentCorners(i, *a);
        const glm::u8vec4 colour = (slots[i].color * tint).ToBytes();
        UiMesh::Part& part = mesh.For(a->texture.get());
        const auto base = static_cast<std::uint32_t>(part.vertices.size());
        for (std::size_t k = 0; k < 4; ++k)
            part.vertices.push_back({glm::vec3(origin + c[k] * scale, 0), Skeleton::kAttachmentUvs[k], colour});
        for (std::uint32_t v : {0u, 1u, 2u, 0u, 2u, 3u}) part.indices.push_back(base + v);
    }
}

}  // namespace Engine
