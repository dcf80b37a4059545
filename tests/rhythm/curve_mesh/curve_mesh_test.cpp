/*
 * Checks the path from a list of positions to a drawable ribbon: SliceGenerator places slices
 * along the positions, and MeshInfo::AppendSlices joins them through a CrossSection into vertices,
 * triangles and uvs. The first tests compare with coordinates and counts worked out by hand, the
 * zig-zag test checks properties that hold along the whole strip, and the last asks only that odd
 * input yields no NaN. Slices are read from the generator's own list, so GenerateSlices has to run
 * again after positions or uniformCurve change.
 */
#include "rhythm/curve_mesh/mesh_info.h"
#include "rhythm/curve_mesh/slice_generator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace Braxel::CurveMesh {
namespace {

// Compares axis by axis, so a failure names the axis that is off. The default tolerance of 1e-3
// leaves room for expected values written with four decimals.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// The straight run of 3.5 is cut into four equal steps, 3.5 / 4 = 0.875, rather than three steps
// of 1 and a short rest, so the fifth slice lands exactly on the end point.
TEST(SliceGenerator, StraightRunsAndARightAngleInBothCornerStyles) {
    SliceGenerator straight;
    straight.SetPositions({{0, 0, 0}, {0, 0, 3.5f}});
    straight.GenerateSlices();
    ASSERT_EQ(straight.slices().size(), 5u);
    for (int i = 0; i < 5; ++i) {
        ExpectNear(straight.slices()[i]->center, {0, 0, 0.875f * i});
        ExpectNear(straight.slices()[i]->forward, {0, 0, 1});
    }

    SliceGenerator uniform;
    uniform.SetPositions({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}});
    uniform.GenerateSlices();
    const SliceList& u = uniform.slices();
    // Each leg is trimmed by 1.1 at the corner, leaving 8.9 cut into 9 steps. Slices 0 to 9 cover
    // the first leg, 9 to 16 turn the corner in 7 steps, and 16 to 25 cover the second leg, which
    // makes 26.
    ASSERT_EQ(u.size(), 26u);
    ExpectNear(u[9]->center, {0, 0, 8.9f});
    // One of the 7 corner steps is 90 / 7 = 12.857 degrees. On a circle of radius 1.1 about (1.1,
    // 0, 8.9) that gives x = 1.1 - 1.1 * cos = 0.0276 and z = 8.9 + 1.1 * sin = 9.1448, and the
    // direction is (sin, cos) = (0.2225, 0.9749).
    ExpectNear(u[10]->center, {0.0276f, 0, 9.1448f});
    ExpectNear(glm::normalize(u[10]->forward), {0.2225f, 0, 0.9749f});
    ExpectNear(u[16]->center, {1.1f, 0, 10});
    ExpectNear(u[16]->forward, {1, 0, 0});
    ExpectNear(u[25]->center, {10, 0, 10});
    // Slices 10 to 15 are the ones strictly inside the turn; 9 and 16 are its two ends and are
    // checked by position above.
    for (int i = 10; i < 16; ++i) EXPECT_NEAR(glm::length(u[i]->center - glm::vec3(1.1f, 0, 8.9f)), 1.1f, 1e-3f);

    SliceGenerator stretched;
    stretched.SetPositions(uniform.positions);
    stretched.uniformCurve = false;
    stretched.GenerateSlices();
    const SliceList& s = stretched.slices();
    ASSERT_EQ(s.size(), 26u);
    // In this style the centres inside the corner keep to a much smaller circle, radius 0.1 about
    // (0.1, 0, 9.9), and share one diagonal direction instead of turning step by step. The length
    // of √2 is 1 / cos 45°, the stretch a diagonal cut needs to keep the ribbon's width on both
    // legs.
    for (int i = 10; i < 16; ++i) {
        EXPECT_NEAR(glm::length(s[i]->center - glm::vec3(0.1f, 0, 9.9f)), 0.1f, 1e-3f) << i;
        ExpectNear(glm::normalize(s[i]->forward), glm::normalize(glm::vec3(1, 0, 1)));
        EXPECT_NEAR(s[i]->length, std::sqrt(2.f), 1e-3f);
    }
}

TEST(MeshInfo, CountsOfAFlatRibbonAndVAlongItsLength) {
    SliceList slices;
    for (float z : {0.f, 1.f, 3.f}) {
        slices.push_back(std::make_unique<Slice>());
        slices.back()->Reset({0, 0, z}, {0, 0, 1}, 1);
    }
    CrossSection flat;
    flat.SetCrossSectionPoints({{-0.5f, 0}, {0.5f, 0}});
    MeshInfo info;
    SliceList two;
    // SliceList owns its slices through unique_ptr, so the shorter list needs copies; the three
    // originals are used again below.
    for (int i = 0; i < 2; ++i) two.push_back(std::make_unique<Slice>(*slices[i]));
    info.AppendSlices(two, flat, std::nullopt);
    // Four vertices per slice for two profile points gives 2 * 4 = 8. The one gap between the
    // slices holds 4 triangles, hence 12 indices.
    EXPECT_EQ(info.vertices.size(), 8u);
    EXPECT_EQ(info.triangles.size(), 12u);
    info.dualFace = true;
    info.AppendSlices(two, flat, std::nullopt);
    // Dual faces double both counts. The result is 16 and not 8 + 16, so AppendSlices starts the
    // mesh anew on each call instead of adding to what is there.
    EXPECT_EQ(info.vertices.size(), 16u);
    EXPECT_EQ(info.triangles.size(), 24u);

    info.dualFace = false;
    info.AppendSlices(slices, flat, std::nullopt);
    // V is the distance from the first slice divided by the whole length. With centres at z = 0, 1
    // and 3 that is 0, 1/3 and 1, and every fourth uv starts a new slice.
    EXPECT_FLOAT_EQ(info.uvs[0].y, 0);
    EXPECT_FLOAT_EQ(info.uvs[4].y, 1.f / 3);
    EXPECT_FLOAT_EQ(info.uvs[8].y, 1);

    // Borders of 2 on a length of 10 map to the outer quarters: 1 gives 1/2 * 0.25 = 0.125, and 9
    // gives 0.75 + 1/2 * 0.25 = 0.875. The middle 6 fill the remaining half, so 5 gives 0.25 + 3/6
    // * 0.5 = 0.5.
    EXPECT_FLOAT_EQ(MeshInfo::MapSliced01(1, 10, 2, 2, 0.25f, 0.25f), 0.125f);
    EXPECT_FLOAT_EQ(MeshInfo::MapSliced01(5, 10, 2, 2, 0.25f, 0.25f), 0.5f);
    EXPECT_FLOAT_EQ(MeshInfo::MapSliced01(9, 10, 2, 2, 0.25f, 0.25f), 0.875f);
}

TEST(MeshInfo, AZigZagRibbonIsOneUnbrokenStrip) {
    SliceGenerator generator;
    generator.leftWidth = generator.rightWidth = 0.3f;
    generator.SetPositions({{0, 0, 0}, {0, 0, 2}, {1.5f, 0, 3}, {-1.5f, 0, 5}, {0, 0, 6}, {0, 0, 8}});
    CrossSection flat;
    flat.SetCrossSectionPoints({{-0.3f, 0}, {0.3f, 0}});
    for (bool uniform : {true, false}) {
        SCOPED_TRACE(uniform);
        generator.uniformCurve = uniform;
        generator.GenerateSlices();
        const SliceList& slices = generator.slices();
        MeshInfo info;
        info.AppendSlices(slices, flat, std::nullopt);
        const std::size_t count = slices.size();
        EXPECT_EQ(info.vertices.size(), count * 2 * 2);
        EXPECT_EQ(info.triangles.size(), (count - 1) * 2 * 2 * 3);
        // Every index is in range, every triangle joins one slice to the next, and consecutive slices are close.
        for (int index : info.triangles) ASSERT_TRUE(index >= 0 && index < static_cast<int>(info.vertices.size()));
        for (std::size_t t = 0; t < info.triangles.size(); t += 3) {
            // With four vertices per slice, an index divided by 4 is its slice number. Indices 3
            // and 4 belong to slices 0 and 1, so a difference of 1 means the triangle spans
            // exactly one gap, neither skipping a slice nor lying within one.
            const int lo = std::min({info.triangles[t], info.triangles[t + 1], info.triangles[t + 2]});
            const int hi = std::max({info.triangles[t], info.triangles[t + 1], info.triangles[t + 2]});
            EXPECT_LT(hi / 4 - lo / 4, 2);
            EXPECT_EQ(hi / 4 - lo / 4, 1);
        }
        for (std::size_t i = 1; i < count; ++i) EXPECT_LT(slices[i]->GetDistance(*slices[i - 1]), 1.01f) << i;
        EXPECT_FLOAT_EQ(info.uvs.back().y, 1);
        ExpectNear(slices.front()->center, {0, 0, 0});
        ExpectNear(slices.back()->center, {0, 0, 8});
        // The ribbon keeps going forward: no slice turns back along the path.
        for (std::size_t i = 1; i < count; ++i) EXPECT_GT(slices[i]->center.z, slices[i - 1]->center.z - 1e-3f);
    }
}

TEST(MeshInfo, DegenerateInputGivesNoNaN) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        std::vector<glm::vec3> points;
        float subDivision, widths, subAngle;
    };
    const std::vector<Case> cases{
        {{{0, 0, 0}, {0, 0, 0}}, 1, 1, 15},                         // one place twice
        {{{0, 0, 0}, {0, 0, 5}, {0, 0, 0}}, 1, 1, 15},              // a U-turn
        {{{0, 0, 0}, {0, 0, 1}, {0.001f, 0, 2}}, 1, 1, 15},         // nearly straight
        {{{0, 0, 0}, {0, 0, 2}, {2, 0, 2}}, 0, 0, 0},               // zero spacing, widths and step
        {{{0, 0, 0}, {0, 5, 0}, {1, 5, 0}}, 1, 1, 15},              // a leg along up
        {{{0, 0, 0}, {0, 0, 1e30f}, {1e30f, 0, 1e30f}}, 1, 1, 15},  // beyond the drawable range
        {{{0, 0, 0}, {0, 0, 1e12f}, {1e12f, 0, 1e12f}}, 1, 1, 15},  // huge
        {{{0, 0, 0}, {0, 0, 1}, {0.02f, 0, 0.005f}}, 0.5f, 1, 15},  // a sharp hairpin with wide legs
        {{{0, 0, 0}, {0, 0, inf}}, 1, 1, 15},
    };
    // No points are set, so these cases run with the default profile.
    CrossSection profile;
    for (std::size_t n = 0; n < cases.size(); ++n) {
        const Case& c = cases[n];
        SCOPED_TRACE(n);
        SliceGenerator generator;
        generator.subDivision = c.subDivision;
        generator.leftWidth = generator.rightWidth = c.widths;
        generator.subAngle = c.subAngle;
        for (bool uniform : {true, false}) {
            generator.uniformCurve = uniform;
            generator.SetPositions(c.points);
            generator.GenerateSlices();
            MeshInfo info;
            info.AppendSlices(generator.slices(), profile, std::nullopt);
            // One sum covers all the axes because NaN spreads through addition. It also catches
            // infinities of opposite sign in one vertex, since their sum is NaN, while a lone
            // infinity passes.
            for (const auto& v : info.vertices) EXPECT_FALSE(std::isnan(v.x + v.y + v.z));
            for (const auto& uv : info.uvs) EXPECT_FALSE(std::isnan(uv.x + uv.y));
            // The same slices go through once more with sprite data, so the sliced uv mapping
            // meets the degenerate lengths too.
            info.AppendSlices(generator.slices(), profile, SlicedSpriteInfo{{0, 0, 64, 64}, {64, 64}, {8, 8, 8, 8}, 0});
            for (const auto& uv : info.uvs) EXPECT_FALSE(std::isnan(uv.x + uv.y));
        }
    }
}

}  // namespace
}  // namespace Braxel::CurveMesh
