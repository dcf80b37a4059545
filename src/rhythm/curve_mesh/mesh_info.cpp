/*
 * Builds the vertex, texture coordinate and index buffers from slices and a profile. The regular
 * route and the sliced-sprite route both clear the buffers, write each slice's pos and hand the
 * slices in order to AppendSlice, which joins each one to the slice before it. The sliced route
 * first cuts the profile and the ribbon at the sprite's borders, so that the stretch changes
 * exactly at a vertex. In it pos serves twice: as distance while cutting, then as V just before
 * the vertices are made.
 */
#include "rhythm/curve_mesh/mesh_info.h"

#include "rhythm/curve_mesh/vector_math.h"

#include <algorithm>
#include <cmath>

namespace Braxel::CurveMesh {

namespace {
using V = VectorMath;
float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
}  // namespace

// Clearing a vector keeps its capacity, so rebuilding a ribbon of the same size does not allocate
// these buffers again.
void MeshInfo::Clear() {
    vertices.clear();
    uvs.clear();
    triangles.clear();
    vertexCount = uvCount = triangleCount = 0;
}

void MeshInfo::EnsureCapacity(int newVertexCount, int newTriangleCount) {
    if (newVertexCount > 0) {
        vertices.reserve(static_cast<std::size_t>(newVertexCount));
        uvs.reserve(static_cast<std::size_t>(newVertexCount));
    }
    if (newTriangleCount > 0) triangles.reserve(static_cast<std::size_t>(newTriangleCount));
}

void MeshInfo::AppendSlices(const SliceList& slices, CrossSection& g,
                            const std::optional<SlicedSpriteInfo>& slicedSprite) {
    if (slicedSprite)
        AppendSlicedSprite(slices, g, *slicedSprite);
    else
        AppendRegularSlices(slices, g);
}

// Joins the slice to the previous one by index arithmetic: c - n is the same vertex one slice
// back. This holds only while the point count and dualFace stay the same from one Clear to the
// next.
void MeshInfo::AppendSlice(Slice& e, CrossSection& g) {
    const int start = vertexCount;
    const int points = g.nPoints();
    const int copies = dualFace ? 4 : 2;
    const int n = points * copies;
    const int k1 = copies - 1;
    g.GenerateVertices(e);
    for (int p = 0; p < points; ++p) {
        for (int k = 0; k < copies; ++k) {
            vertices.push_back(e.vertices[static_cast<std::size_t>(p)]);
            uvs.push_back(e.uvs[static_cast<std::size_t>(p)]);
            ++vertexCount;
            ++uvCount;
            // The first slice after a Clear has nothing behind it, so it adds vertices but no
            // triangles.
            if (start == 0) continue;
            const int c = start + p * copies + k;
            // Copies 0 and 1 carry the front faces; 2 and 3 carry the back faces with the opposite
            // winding. Case 0 looks back to the previous point's copy 1, case 1 ahead to the next
            // point's copy 0. The ring closes by the same sums: with 6 points and 2 copies, the
            // second slice starts at 12, its first vertex gives {11, 12, 0} and its last gives
            // {11, 23, 12}, which together join the last point to the first.
            switch (k) {
                case 0:
                    triangles.insert(triangles.end(), {c - k1, c, c - n});
                    break;
                case 1:
                    triangles.insert(triangles.end(), {c - n, c, c - n + k1});
                    break;
                case 2:
                    triangles.insert(triangles.end(), {c, c - k1, c - n});
                    break;
                default:
                    triangles.insert(triangles.end(), {c, c - n, c - n + k1});
                    break;
            }
            triangleCount += 3;
        }
    }
}

void MeshInfo::AppendRegularSlices(const SliceList& slices, CrossSection& g) {
    Clear();
    const int count = static_cast<int>(slices.size());
    const int factor = dualFace ? 2 : 1;
    // Each gap between slices takes 6 indices per point and face: 3 slices of 6 points,
    // single-faced, need 36 vertices and 12 * 6 = 72 indices.
    EnsureCapacity(count * g.nPoints() * 2 * factor, std::max(6 * count - 6, 0) * g.nPoints() * factor);
    float distance = 0;
    for (int i = 0; i < count; ++i) {
        Slice& slice = *slices[static_cast<std::size_t>(i)];
        if (i > 0) distance += slice.GetDistance(*slices[static_cast<std::size_t>(i - 1)]);
        // The total is not known yet, so V goes out as a plain distance and is divided at the end:
        // distances 0, 2 and 8 become 0, 0.25 and 1.
        slice.pos = distance;
        AppendSlice(slice, g);
    }
    // Slices all in one place have no length: V stays at 0 rather than becoming 0/0.
    if (distance > 0)
        for (glm::vec2& uv : uvs) uv.y /= distance;
}

// Writes the running distance into each pos and answers the total. BuildRenderSlices and
// SampleSliceAtDistance depend on these ascending values.
float MeshInfo::UpdateSliceDistances(const SliceList& slices) {
    if (slices.empty()) return 0;
    slices[0]->pos = 0;
    for (std::size_t i = 1; i < slices.size(); ++i)
        slices[i]->pos = slices[i - 1]->pos + slices[i]->GetDistance(*slices[i - 1]);
    return slices.back()->pos;
}

// Needs at least one slice, with pos already holding distances. It leaves target.pos alone, since
// Reset keeps it.
void MeshInfo::SampleSliceAtDistance(const SliceList& slices, float d, Slice& target) {
    const Slice& first = *slices.front();
    const Slice& last = *slices.back();
    if (d <= 0) {
        target.Reset(first.center, first.forward, first.length);
        return;
    }
    if (d >= last.pos) {
        target.Reset(last.center, last.forward, last.length);
        return;
    }
    // The early returns leave 0 < d < last.pos, so the search stops inside the list with a.pos < d
    // <= b.pos, and the two distances differ.
    std::size_t i = 1;
    while (i < slices.size() && slices[i]->pos < d) ++i;
    const Slice& a = *slices[i - 1];
    const Slice& b = *slices[i];
    const float t = V::InverseLerp(a.pos, b.pos, d);
    glm::vec3 forward = V::Lerp(a.forward, b.forward, t);
    // Opposite directions can cancel out halfway; the later slice's direction then stands in.
    if (glm::dot(forward, forward) <= 0.000001f) forward = b.forward;
    target.Reset(V::Lerp(a.center, b.center, t), V::SafeNormalize(forward), V::Lerp(a.length, b.length, t));
}

// Gives one running distance per point. The segment that closes the ring is not counted in the
// total.
std::vector<float> MeshInfo::BuildPointDistances(const std::vector<glm::vec2>& points, float& totalLength) {
    std::vector<float> distances{0.f};
    for (std::size_t i = 1; i < points.size(); ++i)
        distances.push_back(distances.back() + glm::length(points[i] - points[i - 1]));
    totalLength = distances.back();
    return distances;
}

glm::vec2 MeshInfo::SamplePointAtDistance(const std::vector<glm::vec2>& points, const std::vector<float>& distances,
                                          float d) {
    if (d <= 0) return points.front();
    if (d >= distances.back()) return points.back();
    std::size_t i = 0;
    while (i + 1 < distances.size() && distances[i + 1] < d) ++i;
    return V::Lerp(points[i], points[i + 1], V::InverseLerp(distances[i], distances[i + 1], d));
}

// Drops cuts at or beyond the ends, so a border of zero width adds none.
void MeshInfo::AddCut(std::vector<float>& cuts, float value, float max) {
    if (value > 0.0001f && value < max - 0.0001f) cuts.push_back(value);
}

// Maps a distance to 0..1 so that the borders keep their world size and the middle stretches. With
// total 10, both borders 1 and both shares 0.25, a value of 0.5 gives 0.125, 3 gives 0.25 + 0.5 *
// 2/8 = 0.375, and 9.5 gives 0.875.
float MeshInfo::MapSliced01(float value, float total, float startWorld, float endWorld, float startUv, float endUv) {
    if (total <= 0) return 0;
    float a = std::max(startWorld, 0.f), b = std::max(endWorld, 0.f);
    // Borders that do not fit shrink in proportion: 3 and 1 on a total of 2 become 1.5 and 0.5,
    // which leaves no middle.
    if (a + b > total) {
        const float scale = total / (a + b);
        a *= scale;
        b *= scale;
    }
    if (a > 0 && value <= a) return Clamp01(value / a) * startUv;
    const float e = total - b;
    if (b > 0 && value >= e) return (1 - endUv) + endUv * V::InverseLerp(e, total, value);
    return V::Lerp(startUv, 1 - endUv, V::InverseLerp(a, e, value));
}

CrossSection MeshInfo::BuildSlicedCrossSection(const CrossSection& source, const SlicedSpriteInfo& sprite) const {
    CrossSection section;
    // Keeps GenerateVertices from replacing the sprite's U values. For that the two lists must
    // also stay equally long, hence the paired pushes below and the resize for a profile without
    // length.
    section.autoUV = false;
    section.lockY = source.lockY;
    section.points.clear();
    section.uvMap.clear();
    if (source.points.empty()) return section;
    float total = 0;
    const std::vector<float> distances = BuildPointDistances(source.points, total);
    if (total <= 0) {
        section.points = source.points;
        section.uvMap = source.uvMap;
        section.uvMap.resize(section.points.size(), 0.f);
        return section;
    }
    const float left = sprite.border.x, right = sprite.border.z, width = sprite.rect.z;
    const float startUv = SafeDivide(left, width), endUv = SafeDivide(right, width);
    const float ppu = std::max(sprite.pixelsPerUnit, 0.0001f);
    // The profile's own points stay as cuts to keep its shape, and the border lines join them. A
    // left border of 20 pixels at 100 pixels per unit adds a point 0.2 along the profile.
    std::vector<float> cuts = distances;
    AddCut(cuts, left / ppu, total);
    AddCut(cuts, total - right / ppu, total);
    std::sort(cuts.begin(), cuts.end());
    const float u0 = SafeDivide(sprite.rect.x, sprite.textureSize.x);
    const float u1 = SafeDivide(sprite.rect.x + width, sprite.textureSize.x);
    // Below any clamped distance, so the first cut is kept; after that, cuts closer than 0.0001 to
    // the last one kept are merged into it.
    float prev = -1;
    for (float d : cuts) {
        d = std::clamp(d, 0.f, total);
        if (std::fabs(d - prev) < 0.0001f) continue;
        section.points.push_back(SamplePointAtDistance(source.points, distances, d));
        section.uvMap.push_back(
            V::Lerp(u0, u1, Clamp01(MapSliced01(d, total, left / ppu, right / ppu, startUv, endUv))));
        prev = d;
    }
    return section;
}

// The cache grows on demand and is not shrunk here. It holds the slices by pointer, so the
// addresses kept in renderSlices stay valid when the cache itself reallocates.
Slice& MeshInfo::GetRenderSlice(int index) {
    while (static_cast<int>(renderSliceCache.size()) < index + 1) renderSliceCache.push_back(std::make_unique<Slice>());
    return *renderSliceCache[static_cast<std::size_t>(index)];
}

void MeshInfo::BuildRenderSlices(const SliceList& source, float totalLength, float startBorder, float endBorder) {
    renderSlices.clear();
    std::vector<float> cuts;
    for (const auto& slice : source) cuts.push_back(slice->pos);
    AddCut(cuts, startBorder, totalLength);
    AddCut(cuts, totalLength - endBorder, totalLength);
    std::sort(cuts.begin(), cuts.end());
    float prev = -1;
    for (float d : cuts) {
        d = std::clamp(d, 0.f, totalLength);
        if (std::fabs(d - prev) < 0.0001f) continue;
        Slice& target = GetRenderSlice(static_cast<int>(renderSlices.size()));
        SampleSliceAtDistance(source, d, target);
        // Set by hand because Reset leaves pos as it was in the last use of this cached slice.
        target.pos = d;
        renderSlices.push_back(&target);
        prev = d;
    }
}

void MeshInfo::AppendSlicedSprite(const SliceList& slices, CrossSection& g, const SlicedSpriteInfo& sprite) {
    Clear();
    const float total = UpdateSliceDistances(slices);
    // The buffers are already cleared, so a ribbon without length ends up empty.
    if (!(total > 0)) return;
    CrossSection section = BuildSlicedCrossSection(g, sprite);
    const float ppu = std::max(sprite.pixelsPerUnit, 0.0001f);
    const float bottom = sprite.border.y, top = sprite.border.w, height = sprite.rect.w;
    BuildRenderSlices(slices, total, bottom / ppu, top / ppu);
    const int count = static_cast<int>(renderSlices.size());
    const int factor = dualFace ? 2 : 1;
    EnsureCapacity(count * section.nPoints() * 2 * factor, std::max(6 * count - 6, 0) * section.nPoints() * factor);
    const float v0 = SafeDivide(sprite.rect.y, sprite.textureSize.y);
    const float v1 = SafeDivide(sprite.rect.y + height, sprite.textureSize.y);
    for (Slice* slice : renderSlices) {
        const float m = MapSliced01(slice->pos, total, bottom / ppu, top / ppu, SafeDivide(bottom, height),
                                    SafeDivide(top, height));
        // Turns the distance into V. It is done on the cached copies, so the source slices keep
        // their distances.
        slice->pos = V::Lerp(v0, v1, Clamp01(m));
        AppendSlice(*slice, section);
    }
}

}  // namespace Braxel::CurveMesh
