/*
 * Checks that AudioRhythmModule keeps the music together with the core's clock. The fixture
 * installs the module beside a GameStateControlModule, starts play and runs past the lead-in, so
 * each test begins about one second into the song. From there a test disturbs the time scale or
 * the music's position, runs frames and measures the gap between the two.
 */
#include "rhythm/module/audio_rhythm_module.h"

#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/time.h"
#include "rhythm/core/rhythm_installer.h"
#include "rhythm/external/note_data.h"
#include "rhythm/module/game_state_control_module.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace RhythmTile::Module {
namespace {

/// A minute of music that moves only when the test plays the frames' time to it.
class TestAudio final : public IRhythmAudio {
public:
    float ClipLength() const override { return 60; }
    bool IsPlaying() const override { return playing; }
    void Play() override { playing = true; }
    void Pause() override { playing = false; }
    float Time() const override { return time; }
    void Seek(float seconds) override { time = seconds; }
    // Time passes only while playing, so a pause by the module shows as a position that stands
    // still.
    void Advance(double seconds) {
        if (playing) time += static_cast<float>(seconds);
    }
    bool playing = false;
    float time = 0;
};

class AudioSync : public ::testing::Test {
protected:
    void SetUp() override {
        _previous = Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
        runtime.Scenes().Register("Game", [](Engine::Scene&) {});
        runtime.Scenes().LoadSceneAsync("Game");
        runtime.RunFrame(1.0 / 60);
        runtime.RunFrame(1.0 / 60);
        auto config = std::make_shared<Core::RhythmConfig>();
        config->SetSpeeds({{0, 2}});
        core = std::make_shared<Core::RhythmCore>(config, std::make_shared<ExternalModule::NoteDataCollection>());
        auto& object = runtime.Scenes().ActiveScene()->CreateObject("Installer");
        // The object stays inactive until the core, the audio and both modules are in place, so
        // the installer is switched on with its setup complete.
        object.SetActive(false);
        auto& installer = object.AddComponent<Core::RhythmInstaller>(core, true);
        auto& sync = object.AddComponent<AudioRhythmModule>();
        sync.SetAudioClip(audio);
        installer.AddAfterRhythmModule(Core::RhythmInstaller::AfterReference::Strong(state));
        installer.AddAfterRhythmModule(Core::RhythmInstaller::AfterReference::Of(sync));
        object.SetActive(true);
        Frames(1);
        state->Play();
        // Four seconds from a start at -3 bring the clock to 1.
        Frames(4 * 60);  // the lead-in, then a second of music
    }
    void TearDown() override {
        // The time scale is global. Resetting it here also covers a test that stops early while
        // the scale is 0, which would freeze the clock for the tests after it.
        Engine::Time::SetTimeScale(1);
        runtime.Shutdown();
        Engine::Log::SetSink(std::move(_previous));
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The music plays the frame's own length, whatever the game's time scale.
            audio->Advance(1.0 / 60);
            // The music moves before the frame runs, so the module sees both sides with the same
            // time behind them.
            runtime.RunFrame(1.0 / 60);
        }
    }
    float Gap() const { return std::fabs(audio->time - core->CurrentTime()); }

    Engine::Runtime runtime;
    std::shared_ptr<Core::RhythmCore> core;
    std::shared_ptr<GameStateControlModule> state = std::make_shared<GameStateControlModule>();
    std::shared_ptr<TestAudio> audio = std::make_shared<TestAudio>();

private:
    Engine::Log::Sink _previous;
};

TEST_F(AudioSync, AHeldTimeScaleHoldsTheMusicAndItGoesOnFromTheClock) {
    ASSERT_TRUE(audio->playing);
    ASSERT_NEAR(1.0f, core->CurrentTime(), 0.05f);
    // The tolerance is just over one frame, 1 / 60 = 0.0167 s.
    EXPECT_LT(Gap(), 0.02f);
    // An ad over the song: half a second with the time scale at 0.
    Engine::Time::SetTimeScale(0);
    const float held = core->CurrentTime();
    // Thirty frames are half a second. Music left playing would end up that far ahead, well beyond
    // the tolerance.
    Frames(30);
    EXPECT_FALSE(audio->playing);
    EXPECT_EQ(held, core->CurrentTime());
    Engine::Time::SetTimeScale(1);
    Frames(1);
    EXPECT_TRUE(audio->playing);
    EXPECT_LT(Gap(), 0.02f) << "the music ran on under the held clock";
    Frames(60);
    EXPECT_LT(Gap(), 0.02f);
}

TEST_F(AudioSync, AGapPastTheLimitIsClosedAndASmallOneIsLeftAlone) {
    audio->time += AudioRhythmModule::kResyncSeconds / 2;
    const float small = audio->time;
    Frames(1);
    // The music moved by exactly its own frame, so the module left the position alone although the
    // gap was there.
    EXPECT_NEAR(small + 1.f / 60, audio->time, 1e-4f) << "a small gap was seeked";
    // This push takes the gap past the limit, and a single frame has to close it.
    audio->time += 0.3f;
    Frames(1);
    EXPECT_LT(Gap(), 0.02f);
}

}  // namespace
}  // namespace RhythmTile::Module
