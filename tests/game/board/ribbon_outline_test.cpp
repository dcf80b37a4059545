// A ribbon whose template turns the outline on draws the outline behind it, cut as the ribbon is; in the
// sliced-sprite mode both draw with the sprite's picture.

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/texture.h"
#include "game/board/ribbon_mesh_view.h"
#include "rhythm/curve_mesh/curvy_tile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/theme/board_world.h"

namespace Cadenzo {
namespace {

using Braxel::CurveMesh::CurvyTile;
using Braxel::CurveMesh::CurvyTileDrawMode;

/// A small ribbon template: a band 0.4 wide up a bent path, on its own object.
struct RibbonFixture {
    explicit RibbonFixture(bool outline) {
        auto& o = world.Object("Ribbon");
        // Built in its local x-z plane, turned so that z runs up, as the tiles' ribbons are.
        o.GetTransform().SetLocalEulerAngles({-90, 0, 0});
        curve = &o.AddComponent<CurvyTile>();
        curve->enableOutline = outline;
        auto& filter = o.AddComponent<Engine::MeshFilter>();
        renderer = &o.AddComponent<Engine::MeshRenderer>();
        renderer->SetMaterial(&Engine::Material::Additive());
        renderer->SetSortingLayer(3);
        renderer->SetSortingOrder(10);
        view = &o.AddComponent<RibbonMeshView>();
        view->startColor = Engine::Color{1, 0, 0, 1};
        view->outlineTint = Engine::Color{1, 1, 1, 0.5f};
        view->Setup(*curve, filter);
        o.SetActive(true);
        curve->SetCrossSectionPoints({{-0.2f, 0}, {0.2f, 0}});
        curve->SetPositions({{0, 0, 0}, {0, 0, 1}, {0.5f, 0, 2}});
        curve->Refresh();
    }
    Engine::GameObject* Outline() const { return renderer->GetGameObject().Find("Outline"); }
    const Engine::Mesh& MeshOf(const Engine::GameObject& o) const {
        return o.GetComponent<Engine::MeshFilter>()->GetMesh();
    }
    /// The lowest or highest x on the straight first stretch of the path.
    static float Extent(const Engine::Mesh& mesh, bool high) {
        float x = high ? -1e9f : 1e9f;
        for (const glm::vec3& p : mesh.positions)
            if (p.z < 0.5f) x = high ? std::max(x, p.x) : std::min(x, p.x);
        return x;
    }

    Testing::BoardWorld world;
    CurvyTile* curve = nullptr;
    Engine::MeshRenderer* renderer = nullptr;
    RibbonMeshView* view = nullptr;
};

TEST(RibbonOutline, DrawnBehindTheRibbonWiderByItsWidthAndCutLikeIt) {
    RibbonFixture ribbon(true);
    Engine::GameObject* outline = ribbon.Outline();
    ASSERT_NE(outline, nullptr);
    auto* drawer = outline->GetComponent<Engine::MeshRenderer>();
    ASSERT_NE(drawer, nullptr);
    EXPECT_EQ(drawer, ribbon.view->OutlineRenderer());
    EXPECT_TRUE(drawer->IsActiveAndEnabled());
    EXPECT_EQ(drawer->GetMaterial(), &Engine::Material::Additive());
    EXPECT_EQ(drawer->SortingLayer(), 3);
    EXPECT_EQ(drawer->SortingOrder(), 9);

    const Engine::Mesh& band = ribbon.MeshOf(ribbon.renderer->GetGameObject());
    const Engine::Mesh& edge = ribbon.MeshOf(*outline);
    ASSERT_FALSE(edge.indices.empty());
    EXPECT_EQ(edge.indices.size(), band.indices.size());
    const float w = ribbon.curve->outlineWidth;
    EXPECT_NEAR(RibbonFixture::Extent(edge, false), RibbonFixture::Extent(band, false) - w, 1e-4f);
    EXPECT_NEAR(RibbonFixture::Extent(edge, true), RibbonFixture::Extent(band, true) + w, 1e-4f);
    // The ribbon's colours under the outline's tint.
    ASSERT_FALSE(edge.colors.empty());
    EXPECT_EQ(edge.colors.front().w, 128);
    EXPECT_EQ(band.colors.front().w, 255);

    // The tile moves on, and its order follows it on the next refresh.
    ribbon.renderer->SetSortingOrder(4);
    ribbon.curve->Refresh();
    EXPECT_EQ(drawer->SortingOrder(), 3);

    // A top across the ribbon cuts the outline too: nothing of it is left above the top.
    ribbon.view->SetTopY(ribbon.renderer->GetTransform().Position().y + 1.f);
    const glm::mat4& toWorld = outline->GetTransform().LocalToWorld();
    float highest = -1e9f;
    for (const glm::vec3& p : edge.positions) highest = std::max(highest, (toWorld * glm::vec4(p, 1)).y);
    EXPECT_NEAR(highest, ribbon.renderer->GetTransform().Position().y + 1.f, 1e-4f);

    // Turned off: the outline stops drawing and keeps its last mesh.
    const std::size_t kept = edge.indices.size();
    ribbon.curve->enableOutline = false;
    ribbon.curve->Refresh();
    EXPECT_FALSE(drawer->Enabled());
    EXPECT_EQ(edge.indices.size(), kept);
}

TEST(RibbonOutline, OffByDefaultAddsNothing) {
    RibbonFixture ribbon(false);
    EXPECT_EQ(ribbon.Outline(), nullptr);
    EXPECT_EQ(ribbon.view->OutlineRenderer(), nullptr);
    EXPECT_FALSE(ribbon.MeshOf(ribbon.renderer->GetGameObject()).indices.empty());
}

TEST(RibbonOutline, SlicedSpriteModeDrawsBothWithTheSpritesPictureAndGivesTheirOwnBack) {
    RibbonFixture ribbon(true);
    const std::vector<std::uint8_t> pixels(4 * 4 * 4, 255);
    auto own = Engine::Texture::FromPixels(4, 4, pixels);
    auto sprite = Engine::Texture::FromPixels(4, 4, pixels);
    ribbon.renderer->SetTexture(own);
    ribbon.curve->slicedSprite = Braxel::CurveMesh::SlicedSpriteInfo{{0, 0, 4, 4}, {4, 4}, {1, 1, 1, 1}, 100};
    ribbon.curve->slicedSpriteTexture = sprite;
    Engine::MeshRenderer* outline = ribbon.view->OutlineRenderer();
    ASSERT_NE(outline, nullptr);

    struct Case {
        CurvyTileDrawMode mode;
        bool apply;
        bool drawsSprite;
    };
    for (const Case c :
         {Case{CurvyTileDrawMode::SlicedSprite, true, true}, Case{CurvyTileDrawMode::SlicedSprite, false, false},
          Case{CurvyTileDrawMode::MeshUV, true, false}, Case{CurvyTileDrawMode::SlicedSprite, true, true}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " " << c.apply);
        ribbon.curve->drawMode = c.mode;
        ribbon.curve->applySlicedSpriteTexture = c.apply;
        ribbon.curve->Refresh();
        EXPECT_EQ(ribbon.renderer->GetTexture(), c.drawsSprite ? sprite : own);
        EXPECT_EQ(outline->GetTexture(), c.drawsSprite ? sprite : own);
    }
}

}  // namespace
}  // namespace Cadenzo
