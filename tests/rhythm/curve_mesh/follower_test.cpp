/*
 * Puts a Follower on a CurvyTile in a running scene and compares its transform with points worked
 * out by hand. Both SetProgress and the tile's Refresh must move the rider at once, with no frame
 * run in between.
 */
#include "rhythm/curve_mesh/follower.h"

#include "engine/scene/game_object.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "rhythm/curve_mesh/curvy_tile.h"

#include <gtest/gtest.h>

namespace Braxel::CurveMesh {
namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

// The follower stands at its fraction of the ribbon, facing along it, and moves with every refresh of the ribbon;
// once it is gone a refresh reaches nothing of it.
TEST(Follower, StaysAtItsProgressAlongTheRibbonThroughEveryRefresh) {
    Engine::Runtime runtime;
    runtime.Scenes().Register("Board", [](Engine::Scene&) {});
    runtime.Scenes().LoadSceneAsync("Board");
    runtime.RunFrame(1.0 / 60);
    runtime.RunFrame(1.0 / 60);
    ASSERT_NE(runtime.Scenes().ActiveScene(), nullptr);
    Engine::Scene& scene = *runtime.Scenes().ActiveScene();
    Engine::GameObject& ribbon = scene.CreateObject("Ribbon");
    // The offset of 10 shows that the ribbon's own transform is applied: halfway along a length of
    // 4 is local (0, 0, 2), which is (10, 0, 2) in the world.
    ribbon.GetTransform().SetPosition({10, 0, 0});
    auto& tile = ribbon.AddComponent<CurvyTile>();
    tile.SetPositions({{0, 0, 0}, {0, 0, 4}});
    tile.Refresh();

    auto& follower = scene.CreateObject("Rider").AddComponent<Follower>(tile);
    const Engine::Transform& rider = follower.GetTransform();
    follower.SetProgress(0.5f);
    ExpectNear(rider.Position(), {10, 0, 2});
    const glm::quat facing = tile.GetPositionAndRotationAtProgress(0.5f).second;
    EXPECT_NEAR(glm::dot(rider.Rotation(), facing), 1, 1e-4f);

    // Progress is clamped to 0..1, so 3 ends at the far end and -1 at the start.
    follower.SetProgress(3);
    EXPECT_EQ(follower.GetProgress(), 1);
    ExpectNear(rider.Position(), {10, 0, 4});
    follower.SetProgress(-1);
    EXPECT_EQ(follower.GetProgress(), 0);

    // Progress outlives the change of path: still at 1, the rider lands on the new end, 10 + 6 =
    // 16.
    follower.SetProgress(1);
    tile.SetPositions({{0, 0, 0}, {6, 0, 0}});
    tile.Refresh();
    ExpectNear(rider.Position(), {16, 0, 0});

    Engine::Destroy(&follower.GetGameObject());
    runtime.RunFrame(1.0 / 60);
    tile.SetPositions({{0, 0, 0}, {0, 0, 8}});
    tile.Refresh();
    runtime.Shutdown();
}

}  // namespace
}  // namespace Braxel::CurveMesh
