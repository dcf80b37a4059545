#include "app/gameplay_scene.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "game/flow/core_loop_context_flow.h"
#include "game/gameplay/content_loader_module.h"
#include "game/gameplay/score_mode_config.h"
#include "game/player/player_settings.h"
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

// The song's own source does not go through the mixer: the music switch silences it for every run.
TEST(GameplayScene, TheMusicSwitchSilencesTheSong) {
    struct Settings final : IPlayerSettings {
        bool music = false;
        Engine::Event<bool> changed;
        bool IsMusicEnabled() const override { return music; }
        bool IsVibrationEnabled() const override { return true; }
        void SetActiveMusic(bool on) override { music = on; }
        void SetActiveVibration(bool) override {}
        Engine::Event<bool>& OnMusicSettingChanged() override { return changed; }
    } settings;
    auto previous = Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
    IPlayerSettings::SetCurrent(&settings);
    {
        Engine::Runtime runtime;
        auto assets = GameplayAssets::Create();
        RegisterGameplayScene(runtime.Scenes(), assets);
        for (bool music : {false, true}) {
            settings.music = music;
            runtime.Scenes().LoadSceneAsync(kGameplaySceneName);
            for (int i = 0; i < 10; ++i) runtime.RunFrame(1.0 / 60);
            const auto* source =
                runtime.Scenes().ActiveScene()->Find("RhythmInstaller")->GetComponent<Engine::AudioSource>();
            ASSERT_NE(source, nullptr);
            EXPECT_EQ(source->Mute(), !music);
        }
        runtime.Shutdown();
        CoreLoopContextFlow::ResetInstance();
        ScoreModeConfig::ResetInstance();
    }
    IPlayerSettings::SetCurrent(nullptr);
    Engine::Log::SetSink(std::move(previous));
}

}  // namespace
}  // namespace Cadenzo
