/*
 * Exercises the audio stack from the static AudioMaster calls down through channels and their
 * player pools to the engine's sources. The fixture runs a silent device inside a real runtime, so
 * clips end and fades advance as frames are run, not with the clock. Volume and mute are read at
 * the source, where the settings of player, channel and master have been combined. The static
 * calls act on the current master, which SetUp creates and one test destroys and replaces.
 */
#include "kit/audio/audio_master.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/runtime.h"
#include "engine/scene/time.h"
#include "kit/audio/object_disposed_error.h"
#include "kit/samples/audio_scene_test.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace GameKit::Audio {
namespace {

constexpr double kFrame = 1.0 / 60;

// Builds a constant signal with two samples per frame: one second is 48000 frames and 96000
// floats.
std::shared_ptr<Engine::AudioClip> Tone(double seconds) {
    const auto frames = static_cast<std::size_t>(seconds * 48000);
    return std::make_shared<Engine::AudioClip>("tone", 48000, std::vector<float>(frames * 2, 0.1f));
}

struct MasterFixture : ::testing::Test {
    Engine::Runtime runtime;
    // Declared after runtime and so destroyed before it; TearDown shuts the runtime down while the
    // audio system still exists.
    Engine::AudioSystem audio{{Engine::AudioSystem::Device::Silent, 48000, 512, 1}};
    Engine::Scene* scene = nullptr;
    AudioMaster* master = nullptr;
    std::vector<std::string> errors;
    Engine::Log::Sink previous;

    void SetUp() override {
        previous = Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view message) {
            if (level == Engine::LogLevel::Error) errors.emplace_back(message);
        });
        runtime.AddSystem(audio);
        runtime.Scenes().Register("Main", [](Engine::Scene&) {});
        runtime.Scenes().LoadSceneAsync("Main");
        // The scene load takes effect over frames, and zero-length ones do that without moving
        // game time. ActiveScene has to be read after them.
        runtime.RunFrame(0);
        runtime.RunFrame(0);
        scene = runtime.Scenes().ActiveScene();
        master = &scene->CreateObject("Audio").AddComponent<AudioMaster>();
    }
    void TearDown() override {
        runtime.Shutdown();
        Engine::Log::SetSink(std::move(previous));
    }

    // Finds the source behind a player by position: player i of the pool belongs to child i of the
    // channel's root. That pairing holds while no child has been destroyed. A player from another
    // channel gives null.
    static Engine::AudioSource* SourceOf(const AudioChannel& channel, const AudioPlayer& player) {
        const auto& pool = channel.AudioPlayers();
        for (std::size_t i = 0; i < pool.size(); ++i)
            if (pool[i].get() == &player) return channel.Root()->Child(i).GetComponent<Engine::AudioSource>();
        return nullptr;
    }
};

TEST_F(MasterFixture, TheBuiltInChannelsRouteThroughTheEngineGroupsWithTheirPools) {
    AudioChannel* music = AudioMaster::GetChannel(AudioMaster::CHANNEL_MUSIC);
    AudioChannel* sfx = AudioMaster::GetChannel(AudioMaster::CHANNEL_SFX);
    ASSERT_TRUE(music && sfx);
    EXPECT_EQ(music->AudioPlayers().size(), 2u);
    EXPECT_EQ(sfx->AudioPlayers().size(), 5u);
    EXPECT_EQ(sfx->Root()->Name(), "SFX_CHANNEL Audio");
    EXPECT_EQ(sfx->Root()->Child(4).Name(), "SFX_CHANNEL_4");
    EXPECT_EQ(sfx->AudioMixerGroup(), &audio.Group("SFX_CHANNEL"));
    EXPECT_EQ(SourceOf(*sfx, *sfx->AudioPlayers()[0])->OutputGroup(), &audio.Group("SFX_CHANNEL"));

    EXPECT_EQ(AudioMaster::GetChannel("NOPE"), nullptr);
    // A refused channel changes nothing: the lookup below still returns the first sfx pointer.
    auto duplicate = std::make_shared<AudioChannel>("SFX_CHANNEL", nullptr, 9);
    EXPECT_FALSE(AudioMaster::AddChannel(duplicate));
    EXPECT_FALSE(AudioMaster::AddChannel(std::make_shared<AudioChannel>("", nullptr, 1)));
    EXPECT_EQ(AudioMaster::GetChannel(AudioMaster::CHANNEL_SFX), sfx);
    // A pool size of 0 is raised to 1.
    auto tiny = std::make_shared<AudioChannel>("TEST_CHANNEL", nullptr, 0);
    EXPECT_TRUE(AudioMaster::AddChannel(tiny));
    EXPECT_EQ(tiny->AudioPlayers().size(), 1u);
    EXPECT_EQ(errors,
              (std::vector<std::string>{"Audio channel NOPE not found", "Audio channel SFX_CHANNEL already exists",
                                        "Audio channel id is empty, skip add channel"}));
}

TEST_F(MasterFixture, AppliedVolumeIsPlayerTimesChannelTimesMasterAndMuteIsAnyLayer) {
    AudioChannel& sfx = *AudioMaster::GetChannel(AudioMaster::CHANNEL_SFX);
    AudioPlayer* player = sfx.Play(Tone(1));
    ASSERT_NE(player, nullptr);
    Engine::AudioSource& source = *SourceOf(sfx, *player);

    sfx.SetChannelVolume(0.5f);
    AudioMaster::MasterVolume(0.8f);
    // Player 1 × channel 0.5 × master 0.8 = 0.4; halving the player's own volume then gives 0.2.
    EXPECT_FLOAT_EQ(source.Volume(), 0.4f);
    player->SetVolume(0.5f);
    EXPECT_FLOAT_EQ(source.Volume(), 0.2f);
    // A player made after the master changed takes the product too.
    int id = 0;
    // With the first shot these make six sounds for a pool of five, so one player is added and all
    // six are busy. Registering must then make a seventh, which starts at 1 × 0.5 × 0.8.
    for (int i = 0; i < 5; ++i) sfx.Play(Tone(1));
    AudioPlayer* late = sfx.RegisterAudioPlayer(id);
    EXPECT_FLOAT_EQ(SourceOf(sfx, *late)->Volume(), 0.4f);

    AudioMaster::MasterMute(true);
    for (auto& p : sfx.AudioPlayers()) EXPECT_TRUE(SourceOf(sfx, *p)->Mute());
    // Unmuting the player and the channel must not override the master, so the source stays muted
    // until the master lets go.
    player->SetMute(false);
    sfx.SetChannelMute(false);
    EXPECT_TRUE(source.Mute());
    AudioMaster::MasterMute(false);
    EXPECT_FALSE(source.Mute());
    player->SetMute(true);
    EXPECT_TRUE(source.Mute());

    // The channel mute re-applies only on a change; its volume always does.
    source.SetMute(false);
    // Writing to the source directly puts it out of step with its player, which shows who writes
    // next: the unchanged channel mute leaves it alone, while the same channel volume restores 0.5
    // × 0.5 × 0.8 = 0.2.
    source.SetVolume(1);
    sfx.SetChannelMute(false);
    EXPECT_FALSE(source.Mute());
    sfx.SetChannelVolume(0.5f);
    EXPECT_FLOAT_EQ(source.Volume(), 0.2f);
}

TEST_F(MasterFixture, OneShotsReuseFreePlayersSkipReservedOnesAndGrowTheNewestNamedAfterItsIndex) {
    AudioChannel& sfx = *AudioMaster::GetChannel(AudioMaster::CHANNEL_SFX);
    int reservedId = 0;
    AudioPlayer* reserved = sfx.RegisterAudioPlayer(reservedId);
    ASSERT_NE(reserved, nullptr);
    EXPECT_NE(reservedId, 0);
    EXPECT_EQ(reserved->PlaybackId(), reservedId);
    EXPECT_EQ(AudioMaster::GetAudioPlayerById(reservedId), reserved);

    std::vector<AudioPlayer*> shots;
    shots.reserve(5);
    // One of the five players is reserved, so four shots use the rest and the fifth adds a player
    // with index 5.
    for (int i = 0; i < 5; ++i) shots.push_back(sfx.Play(Tone(0.1)));
    EXPECT_EQ(std::count(shots.begin(), shots.end(), reserved), 0);  // silent but reserved: never handed out
    ASSERT_EQ(sfx.AudioPlayers().size(), 6u);
    EXPECT_EQ(sfx.Root()->Child(5).Name(), "SFX_CHANNEL_5");

    // Once the short clips end their players are free again: no new source.
    for (int i = 0; i < 12; ++i) runtime.RunFrame(kFrame);
    // Twelve frames are 0.2 s, twice the length of these clips. The next Play then picks the
    // player of the first shot again.
    EXPECT_FALSE(shots[0]->IsPlaying());
    AudioPlayer* again = sfx.Play(Tone(0.1));
    EXPECT_EQ(again, shots[0]);
    EXPECT_FALSE(again->IsLoop());
    EXPECT_EQ(sfx.AudioPlayers().size(), 6u);

    // Stopping everything keeps reservations; an unknown id changes nothing; ending one does not stop the sound.
    reserved->SetClip(Tone(5)).SetLoop(true).Play();
    AudioMaster::StopAll(StopAllType::StopAndClearClip);
    EXPECT_FALSE(reserved->IsPlaying());
    EXPECT_EQ(AudioMaster::GetAudioPlayerById(reservedId), reserved);
    AudioMaster::UnregisterPlayer(reservedId + 1000);
    EXPECT_EQ(reserved->PlaybackId(), reservedId);
    // StopAll cleared the clip, so it has to be set again before playing.
    reserved->SetClip(Tone(5)).Play();
    AudioMaster::UnregisterPlayer(reserved);
    EXPECT_EQ(reserved->PlaybackId(), 0);
    EXPECT_TRUE(reserved->IsPlaying());
    EXPECT_EQ(AudioMaster::GetAudioPlayerById(reservedId), nullptr);
}

TEST_F(MasterFixture, ANewerFadeTakesOverFromWhereTheFirstGotAndTheFirstNeverWritesItsTarget) {
    AudioChannel& music = *AudioMaster::GetChannel(AudioMaster::CHANNEL_MUSIC);
    int id = 0;
    AudioPlayer& player = *music.RegisterAudioPlayer(id);
    player.SetVolume(0);
    Engine::Task<> first = player.FadeVolumeAsync(1, 1);
    for (int i = 0; i < 30; ++i) runtime.RunFrame(kFrame);
    // Thirty frames are half of the one-second fade from 0 to 1.
    EXPECT_NEAR(player.Volume(), 0.5f, 1e-4);
    Engine::Task<> second = player.FadeVolumeAsync(0, 0.5f);
    EXPECT_TRUE(first.IsCanceled());
    float highest = player.Volume();
    // Forty frames are about 0.67 s, enough for the 0.5 s fade. The peak is tracked because a
    // first fade still writing toward 1 would push the volume above 0.5 on the way.
    for (int i = 0; i < 40; ++i) {
        runtime.RunFrame(kFrame);
        highest = std::max(highest, player.Volume());
    }
    EXPECT_TRUE(second.IsSucceeded());
    EXPECT_FLOAT_EQ(player.Volume(), 0);
    EXPECT_LE(highest, 0.5f + 1e-4);

    // Game time drives fades: a time scale of 0 freezes one.
    player.FadeVolume(1, 1);
    Engine::Time::SetTimeScale(0);
    const float frozen = player.Volume();
    for (int i = 0; i < 10; ++i) runtime.RunFrame(kFrame);
    EXPECT_FLOAT_EQ(player.Volume(), frozen);
    // The time scale is global, so it has to go back to 1 for later tests.
    Engine::Time::SetTimeScale(1);
    // A duration of 0 sets the target immediately, with no frame in between.
    player.FadeVolume(0.25f, 0);
    EXPECT_FLOAT_EQ(player.Volume(), 0.25f);
}

TEST_F(MasterFixture, MisuseThrowsAndASecondMasterRemovesItself) {
    auto& second = scene->CreateObject("Second").AddComponent<AudioMaster>();
    // The handle turns false once the object is gone; the reference second must not be used after
    // that frame.
    Engine::Handle<Engine::GameObject> secondObject(second.GetGameObject());
    runtime.RunFrame(kFrame);
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(AudioMaster::Instance(), master);

    AudioChannel& sfx = *AudioMaster::GetChannel(AudioMaster::CHANNEL_SFX);
    AudioPlayer* player = sfx.AudioPlayers()[0].get();
    // A source destroyed from outside makes its player unusable; the channel goes on without it.
    Engine::Destroy(&sfx.Root()->Child(0));
    runtime.RunFrame(kFrame);
    EXPECT_THROW(player->Play(), ObjectDisposedError);
    EXPECT_NO_THROW(AudioMaster::MasterVolume(0.5f));
    EXPECT_NE(sfx.Play(Tone(1)), player);
    sfx.Dispose();
    EXPECT_THROW(player->SetVolume(1), ObjectDisposedError);
    EXPECT_EQ(sfx.Play(Tone(1)), nullptr);
    player->Dispose();  // twice: nothing more

    Engine::Destroy(&master->GetGameObject());
    runtime.RunFrame(kFrame);
    EXPECT_EQ(AudioMaster::Instance(), nullptr);
    try {
        AudioMaster::GetChannel(AudioMaster::CHANNEL_SFX);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "AudioMaster is not initialized");
    }
    AudioMaster::UnregisterPlayer(nullptr);  // returns before the check

    AudioChannel loose("LOOSE", nullptr, 1);
    // A non-zero start shows that a failed registration writes 0 to the id.
    int id = 7;
    EXPECT_EQ(loose.RegisterAudioPlayer(id), nullptr);
    EXPECT_EQ(id, 0);
    EXPECT_EQ(errors.back(), "AudioChannel LOOSE is not initialized");

    // A master made later takes over.
    auto& next = scene->CreateObject("Next").AddComponent<AudioMaster>();
    EXPECT_EQ(AudioMaster::Instance(), &next);
}

TEST_F(MasterFixture, TheSampleCrossFadesTwoSongsOnItsOwnOnePlayerChannel) {
    runtime.RunFrame(kFrame);
    auto& sample = scene->CreateObject("Sample").AddComponent<Sample::AudioSceneTest>();
    // Thirty-second songs outlast the run below, about 7.2 s at most, so the last IsPlaying check
    // can't fail merely because a clip ran out.
    sample.songClip = Tone(30);
    sample.songClip2 = Tone(30);
    sample.effectClip = Tone(0.2);
    runtime.RunFrame(kFrame);
    AudioChannel* test = AudioMaster::GetChannel("TEST_CHANNEL");
    ASSERT_NE(test, nullptr);
    EXPECT_EQ(test->AudioPlayers().size(), 1u);
    AudioPlayer* player = AudioMaster::GetAudioPlayerById(sample.PlaybackId());
    ASSERT_NE(player, nullptr);

    sample.PlayAudioSong();
    EXPECT_TRUE(player->IsPlaying());
    for (int i = 0; i < 6 * 60; ++i) runtime.RunFrame(kFrame);
    EXPECT_FLOAT_EQ(player->Volume(), 1);
    Engine::Task<> second = sample.PlayAudioSong2();
    // Stops as soon as the cross-fade is done; 70 frames, about 1.17 s, is the most it may take.
    for (int i = 0; i < 70 && !second.IsCompleted(); ++i) runtime.RunFrame(kFrame);
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_TRUE(player->IsPlaying());
    sample.PlayAudioEffect();
    sample.UnregisterPlayer();
    EXPECT_EQ(AudioMaster::GetAudioPlayerById(sample.PlaybackId()), nullptr);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace GameKit::Audio
