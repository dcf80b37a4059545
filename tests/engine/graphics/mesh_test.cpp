/*
 * Collects a MeshRenderer's output into a DrawList without a GL context and checks it on the CPU.
 * The vertices come out moved by the object's transform and multiplied by the renderer's colour,
 * and a second, smaller mesh goes through the same Mesh object to show that its buffers are
 * reused.
 */
#include "engine/graphics/mesh.h"
#include "engine/graphics/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(MeshRenderer, SubmitsTheMeshTransformedAndTintedReusingItsStorage) {
    Scene scene("mesh");
    const auto& camera = scene.CreateObject("camera").AddComponent<Camera>();
    auto& object = scene.CreateObject("ribbon");
    object.GetTransform().SetLocalPosition({1, 2, 0});
    auto& filter = object.AddComponent<MeshFilter>();
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetColor(Color(1, 0.5f, 1, 1));
    renderer.SetSortingOrder(4);
    Mesh& mesh = filter.GetMesh();
    for (int i = 0; i < 8; ++i) mesh.positions.push_back({float(i), 0, float(-i)});
    mesh.colors.assign(8, {200, 200, 200, 255});
    // A strip of six triangles, hence the 18 indices expected below.
    for (std::uint32_t i = 0; i + 2 < 8; ++i) mesh.indices.insert(mesh.indices.end(), {i, i + 1, i + 2});
    DrawList list;
    renderer.Collect(list, camera);
    ASSERT_EQ(list.Vertices().size(), 8u);
    // Vertex 3 is (3, 0, -3) moved by (1, 2, 0); its green is 200 times 0.5.
    EXPECT_EQ(list.Vertices()[3].position, glm::vec3(4, 2, -3));
    EXPECT_EQ(list.Vertices()[3].color, glm::u8vec4(200, 100, 200, 255));
    EXPECT_EQ(list.Commands()[0].key, (SortKey{0, 4}));
    EXPECT_EQ(list.Commands()[0].indexCount, 18u);

    // A smaller mesh next frame keeps the storage it had.
    const auto* storage = mesh.positions.data();
    // Four positions fit into the capacity left by eight, so the pointer must not change.
    mesh.Clear();
    for (int i = 0; i < 4; ++i) mesh.positions.push_back({float(i), 1, 0});
    mesh.indices = {0, 1, 2, 0, 2, 3};
    mesh.MarkChanged();
    EXPECT_EQ(mesh.positions.data(), storage);
    list.Clear();
    renderer.Collect(list, camera);
    EXPECT_EQ(list.Vertices().size(), 4u);
    // 255 times 0.5 is 127.5, which rounds up to 128.
    EXPECT_EQ(list.Vertices()[0].color, glm::u8vec4(255, 128, 255, 255));  // no colours: white times the tint
}

}  // namespace
}  // namespace Engine
