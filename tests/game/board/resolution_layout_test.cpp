// The layout components apply the alignment module's factors once it is ready.

#include "game/board/resolution_layout.h"
#include "engine/scene/game_object.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "game/config/firebase_config.h"

#include <gtest/gtest.h>

namespace Cadenzo {
namespace {

// The test keeps the object and changes its fields between frames, so ready can turn true after
// the components have begun to wait.
class Factors final : public IResolutionScale {
public:
    float uniform = 1, block = 1, deathZone = 0;
    bool ready = false;
    // Only BlockScale brings in the block factor: with uniform 0.9 and block 1.5 it gives 1.35,
    // and the other types give 0.9.
    float GetScaleFactor(ScaleType type) const override {
        return type == ScaleType::BlockScale ? uniform * block : uniform;
    }
    float ScaleFactorUniform() const override { return uniform; }
    float GetDeathZoneAdd() const override { return deathZone; }
    bool Initialized() const override { return ready; }
};

struct LayoutWorld {
    Engine::Runtime runtime;
    Engine::Scene* scene = nullptr;
    std::shared_ptr<Factors> factors = std::make_shared<Factors>();
    LayoutWorld() {
        runtime.Scenes().Register("Layout", [](Engine::Scene&) {});
        // The load is asynchronous, so frames must run before the active scene is read.
        runtime.Scenes().LoadSceneAsync("Layout");
        Frames(2);
        scene = runtime.Scenes().ActiveScene();
    }
    // The body runs before the members are destroyed, so factors is still alive while the runtime
    // shuts down.
    ~LayoutWorld() { runtime.Shutdown(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.RunFrame(1.0 / 60);
    }
    template <class C>
    C& Add(glm::vec3 position, ScaleType type = ScaleType::Uniform) {
        auto& o = scene->CreateObject("o");
        o.GetTransform().SetLocalPosition(position);
        auto& c = o.AddComponent<C>();
        // The component gets a weak reference; the world's own shared pointer keeps the factors
        // alive.
        c.SetResolution(RhythmTile::Core::InterfaceReference<IResolutionScale>::Weak(factors), type);
        return c;
    }
};

TEST(ResolutionLayout, FactorsApplyOnceTheModuleIsReady) {
    struct Case {
        float uniform;
        float aboveOneScale;
    };
    // One factor below one and one above: ScaleIfResolutionAboveOne leaves the scale at 1 for 0.9
    // and applies 1.2 in full.
    for (const Case c : {Case{0.9f, 1.f}, Case{1.2f, 1.2f}}) {
        LayoutWorld world;
        world.factors->uniform = c.uniform;
        world.factors->block = 1.5f;
        world.factors->deathZone = -0.05f;
        auto& above = world.Add<ScaleIfResolutionAboveOne>({0, 0, 0});
        auto& scale = world.Add<ScaleByResolution>({0, 0, 0}, ScaleType::BlockScale);
        // Set before the factors are ready, so the one application sees it: x becomes 1.35 or 1.8
        // while y stays 1.
        scale.scaleY = false;
        auto& move = world.Add<PositionByResolution>({1, 2, 3});
        auto& death = world.Add<DeathZonePosition>({0, -3, 0});
        world.Frames(3);
        EXPECT_EQ(above.GetTransform().LocalScale(), glm::vec3(1));  // not ready yet
        world.factors->ready = true;
        world.Frames(3);
        EXPECT_FLOAT_EQ(above.GetTransform().LocalScale().x, c.aboveOneScale);
        EXPECT_FLOAT_EQ(scale.GetTransform().LocalScale().x, c.uniform * 1.5f);
        EXPECT_FLOAT_EQ(scale.GetTransform().LocalScale().y, 1.f);
        EXPECT_FLOAT_EQ(move.GetTransform().Position().y, 2 * c.uniform);
        EXPECT_FLOAT_EQ(move.GetTransform().Position().z, 3.f);
        // The dead zone is added, not multiplied, so -3 becomes -3.05 under both uniform factors.
        EXPECT_FLOAT_EQ(death.GetTransform().Position().y, -3.05f);
        world.Frames(3);  // once only
        EXPECT_FLOAT_EQ(scale.GetTransform().LocalScale().x, c.uniform * 1.5f);
    }
}

TEST(ResolutionLayout, DuetFramesMoveApartByTheRatio) {
    // Ratio 1 leaves the frames at -2 and 2; 1.1 moves each outward by a tenth of its distance, to
    // -2.2 and 2.2.
    for (const float ratio : {1.0f, 1.1f}) {
        LayoutWorld world;
        auto config = std::make_shared<FirebaseConfig>();
        config->Data().GameBiggerConfigDual.frameDisRatio = ratio;
        FirebaseConfig::SetInstance(config);
        auto& root = world.scene->CreateObject("Frames");
        // Inactive while it is put together, so that FrameDistance has both frames before it first
        // becomes active.
        root.SetActive(false);
        auto& left = root.CreateChild("Left");
        left.GetTransform().SetLocalPosition({-2, 1, 0});
        auto& right = root.CreateChild("Right");
        right.GetTransform().SetLocalPosition({2, 1, 0});
        root.AddComponent<FrameDistance>().SetFrames(left.GetTransform(), right.GetTransform());
        root.SetActive(true);
        world.Frames(2);
        EXPECT_FLOAT_EQ(left.GetTransform().LocalPosition().x, -2 - (ratio - 1) * 2);
        EXPECT_FLOAT_EQ(right.GetTransform().LocalPosition().x, 2 + (ratio - 1) * 2);
        // The instance is shared by the whole process; dropping it keeps this ratio out of later
        // tests.
        FirebaseConfig::ResetInstance();
    }
}

}  // namespace
}  // namespace Cadenzo
