/*
 * Tests resource references, which look up a template or asset by path at the moment Load is
 * called, and the component that carries its object tree over a scene change.
 */
#include "kit/assets/dont_destroy_on_load_mono.h"
#include "kit/assets/media_resources.h"
#include "kit/assets/object_template.h"

#include "engine/scene/runtime.h"

#include <gtest/gtest.h>

namespace GameKit {
namespace {

TEST(ResourceReferences, ATemplateReferenceBuildsWhatIsRegisteredAndNothingElse) {
    ObjectTemplates::Register(
        "Pools/Cube", [](Engine::GameObject& parent) -> Engine::GameObject& { return parent.CreateChild("Cube"); });
    ResourceGameObject cube("Pools/Cube");
    ResourceGameObject missing("Pools/Sphere");
    EXPECT_EQ(cube.DerivedClassType(), "GameObject");
    EXPECT_EQ(ResourceSprite("x").DerivedClassType(), "Sprite");
    EXPECT_FALSE(missing.Load().has_value());
    EXPECT_FALSE(ResourceAudioClip("no/such/sound").Load().has_value());

    Engine::Runtime runtime;
    auto& parent = runtime.Scenes().Persistent().CreateObject("Parent");
    // Load yields the template; the object itself comes into being once build is given a parent.
    const auto made = cube.Load();
    ASSERT_TRUE(made.has_value());
    EXPECT_EQ(made->build(parent).Name(), "Cube");
    // The registry is static and its entry would outlive this test. The Load that follows also
    // shows that the reference keeps no earlier result.
    ObjectTemplates::Unregister("Pools/Cube");
    EXPECT_FALSE(cube.Load().has_value());
    runtime.Shutdown();
}

TEST(ResourceReferences, DontDestroyOnLoadKeepsTheWholeTreeAcrossASceneChange) {
    Engine::Runtime runtime;
    runtime.Scenes().Register("A", [](Engine::Scene& scene) {
        // The component sits on a child, yet the root above it has to survive too.
        scene.CreateObject("Root").CreateChild("Keeper").AddComponent<DontDestroyOnLoadMono>();
        scene.CreateObject("Other");
    });
    runtime.Scenes().Register("B", [](Engine::Scene&) {});
    runtime.Scenes().LoadSceneAsync("A");
    // LoadSceneAsync needs frames to take effect, and scene A has to be in place, with its Root,
    // before B is requested.
    for (int i = 0; i < 3; ++i) runtime.RunFrame(1.0 / 60);
    runtime.Scenes().LoadSceneAsync("B");
    for (int i = 0; i < 3; ++i) runtime.RunFrame(1.0 / 60);
    EXPECT_NE(runtime.Scenes().Persistent().Find("Root"), nullptr);
    EXPECT_EQ(runtime.Scenes().ActiveScene()->Find("Other"), nullptr);
    runtime.Shutdown();
}

}  // namespace
}  // namespace GameKit
