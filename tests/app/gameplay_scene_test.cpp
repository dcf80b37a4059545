#include "app/gameplay_scene.h"
#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "game/flow/core_loop_context_flow.h"
#include "game/gameplay/content_loader_module.h"
#include "game/gameplay/score_mode_config.h"
#include "rhythm/core/rhythm_installer.h"

#include <gtest/gtest.h>

namespace Cadenzo {
namespace {

// Loading the scene twice in a row (a replay) initialises the content loader once for each load, and each
// load's installation waits for its own content.
TEST(GameplayScene, EveryLoadInstallsAfreshAndWaitsForItsContent) {
    auto previous = Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
    {
        Engine::Runtime runtime;
        auto assets = GameplayAssets::Create();
        RegisterGameplayScene(runtime.Scenes(), assets);
        for (int load = 1; load <= 2; ++load) {
            runtime.Scenes().LoadSceneAsync(kGameplaySceneName);
            for (int i = 0; i < 10; ++i) runtime.RunFrame(1.0 / 60);
            ASSERT_NE(runtime.Scenes().ActiveScene(), nullptr);
            EXPECT_EQ(runtime.Scenes().ActiveScene()->Name(), "GamePlay");
            EXPECT_EQ(assets->contentLoader->InitCount(), load);
            EXPECT_TRUE(assets->contentLoader->IsContentInited());
            EXPECT_FALSE(assets->contentLoader->IsDone());
        }
        runtime.Shutdown();
        CoreLoopContextFlow::ResetInstance();
        ScoreModeConfig::ResetInstance();
    }
    Engine::Log::SetSink(std::move(previous));
}

}  // namespace
}  // namespace Cadenzo
