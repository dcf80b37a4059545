#include "rhythm/curve_mesh/curvy_tile.h"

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
        outlineCrossSection.CopyFrom(crossSection);
        outlineCrossSection.ExpandX(outlineWidth);
        outlineInfo.dualFace = info.dualFace;
        outlineInfo.AppendSlices(list, outlineCrossSection, sprite);
    }
    OnCurvyRefresh.Invoke();
}

float CurvyTile::GetXByZ(float z) const {
    const SliceList& list = sliceGen.slices();
    if (list.empty()) return 0;
    if (list.size() == 1) return list[0]->center.x;
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        const glm::vec3 a = list[i]->center, b = list[i + 1]->center;
        if ((z >= a.z && z <= b.z) || (z >= b.z && z <= a.z)) return V::Lerp(a.x, b.x, V::InverseLerp(a.z, b.z, z));
    }
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < list.size(); ++i)
        if (std::fabs(list[i]->center.z - z) < std::fabs(list[nearest]->center.z - z)) nearest = i;
    return list[nearest]->center.x;
}

}  // namespace Braxel::CurveMesh
