/*
 * Drives a ribbon's rebuild and answers position queries about it. Refresh generates the slices,
 * sweeps the profile through them into the buffers and then raises the event. The queries read the
 * slices of the last generation, so new positions have no effect on them until the next Refresh.
 * They work in local space, and the progress queries convert to world space as their last step.
 */
#include "rhythm/curve_mesh/curvy_tile.h"

#include "engine/scene/transform.h"
#include "rhythm/curve_mesh/vector_math.h"

#include <cmath>

namespace Braxel::CurveMesh {

namespace {
using V = VectorMath;
}

void CurvyTile::Refresh() {
    if (IsDestroyed()) return;
    sliceGen.GenerateSlices();
    const SliceList& list = sliceGen.slices();
    if (list.size() < 2) return;
    const bool sliced = drawMode == CurvyTileDrawMode::SlicedSprite && slicedSprite;
    const std::optional<SlicedSpriteInfo> sprite = sliced ? slicedSprite : std::nullopt;
    info.AppendSlices(list, crossSection, sprite);
    if (enableOutline) {
        // Copied anew on each refresh because ExpandX widens in place: without the copy the
        // outline would grow by outlineWidth every time.
        outlineCrossSection.CopyFrom(crossSection);
        outlineCrossSection.ExpandX(outlineWidth);
        outlineInfo.dualFace = info.dualFace;
        outlineInfo.AppendSlices(list, outlineCrossSection, sprite);
    }
    // Raised last, so that listeners such as Follower already find the new slices.
    OnCurvyRefresh.Invoke();
}

float CurvyTile::GetXByZ(float z) const {
    const SliceList& list = sliceGen.slices();
    if (list.empty()) return 0;
    if (list.size() == 1) return list[0]->center.x;
    // The first pair that spans z wins, even if the ribbon doubles back and passes the same z
    // again.
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        const glm::vec3 a = list[i]->center, b = list[i + 1]->center;
        if ((z >= a.z && z <= b.z) || (z >= b.z && z <= a.z)) return V::Lerp(a.x, b.x, V::InverseLerp(a.z, b.z, z));
    }
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < list.size(); ++i)
        if (std::fabs(list[i]->center.z - z) < std::fabs(list[nearest]->center.z - z)) nearest = i;
    return list[nearest]->center.x;
}

// Walks the pairs of slices until the target distance falls inside one. With pairs 1 and 3 long,
// progress 0.5 gives a target of 2: the first pair is passed, and t = (2 - 1) / 3 in the second.
CurvyTile::Sample CurvyTile::SampleAtProgress(float progress) const {
    const SliceList& list = sliceGen.slices();
    if (list.size() < 2) return {glm::vec3(0), glm::vec3(0), false};
    float total = 0;
    for (std::size_t i = 0; i + 1 < list.size(); ++i) total += list[i]->GetDistance(*list[i + 1]);
    // Written as a negation so that a NaN total is refused too.
    if (!(total > 0)) return {glm::vec3(0), glm::vec3(0), false};
    progress = std::clamp(std::isfinite(progress) ? progress : 0.f, 0.f, 1.f);
    const float target = progress * total;
    float covered = 0;
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        const float pair = list[i]->GetDistance(*list[i + 1]);
        if (target <= covered + pair) {
            // A pair of slices in one place is passed at once.
            const float t = pair > 0 ? std::clamp((target - covered) / pair, 0.f, 1.f) : 1.f;
            return {V::Lerp(list[i]->center, list[i + 1]->center, t),
                    V::Lerp(list[i]->forward, list[i + 1]->forward, t), true};
        }
        covered += pair;
    }
    const Slice& end = progress == 1 ? *list.back() : *list.front();
    return {end.center, end.forward, true};
}

glm::vec3 CurvyTile::GetPositionAtProgress(float progress) const {
    const Sample s = SampleAtProgress(progress);
    if (!s.valid) return GetTransform().Position();
    return GetTransform().TransformPoint(s.center);
}

std::pair<glm::vec3, glm::quat> CurvyTile::GetPositionAndRotationAtProgress(float progress) const {
    const Engine::Transform& transform = GetTransform();
    const Sample s = SampleAtProgress(progress);
    if (!s.valid) return {transform.Position(), transform.Rotation()};
    const glm::vec3 direction = transform.TransformDirection(s.forward);
    // A forward shorter than 0.00001 gives no direction to look along, so the object's own
    // rotation stands in.
    if (glm::dot(direction, direction) < 1e-10f) return {transform.TransformPoint(s.center), transform.Rotation()};
    const glm::vec3 up = transform.TransformDirection(V::kUp);
    return {transform.TransformPoint(s.center), glm::quatLookAtLH(glm::normalize(direction), up)};
}

}  // namespace Braxel::CurveMesh
