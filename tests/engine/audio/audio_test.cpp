#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/runtime.h"
#include "engine/scene/time.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <numbers>
#include <thread>
#include <tuple>
#include <utility>

namespace Engine {
namespace {

constexpr int kRate = 48000;

/// Where a sample frame's left channel stands in an interleaved stereo buffer.
constexpr std::size_t LeftSample(std::size_t frame) { return 2 * frame; }

std::shared_ptr<AudioClip> Constant(std::int64_t frames, float value) {
    return std::make_shared<AudioClip>("constant", kRate,
                                       std::vector<float>(static_cast<std::size_t>(frames) * 2, value));
}

/// Silence with one loud sample frame at `at`.
std::shared_ptr<AudioClip> Click(std::int64_t frames, std::int64_t at) {
    std::vector<float> data(static_cast<std::size_t>(frames) * 2, 0.0f);
    data[static_cast<std::size_t>(at) * 2] = data[static_cast<std::size_t>(at) * 2 + 1] = 1.0f;
    return std::make_shared<AudioClip>("click", kRate, std::move(data));
}

std::vector<std::int64_t> Clicks(const std::vector<float>& out) {
    std::vector<std::int64_t> at;
    for (std::size_t i = 0; i < out.size(); i += 2)
        if (std::abs(out[i]) > 0.5f) at.push_back(static_cast<std::int64_t>(i / 2));
    return at;
}

std::filesystem::path DataDir() { return std::filesystem::path(CADENZO_SOURCE_DIR) / "tests/engine/audio/data"; }

struct AudioFixture : ::testing::Test {
    explicit AudioFixture(AudioSystem::Options options = {AudioSystem::Device::Virtual, kRate, 512, 1})
        : audio(options) {}
    Runtime runtime;
    AudioSystem audio;
    Scene* scene = nullptr;
    AudioSource* source = nullptr;

    void SetUp() override {
        runtime.AddSystem(audio);
        runtime.Scenes().Register("Main", [](Scene&) {});
        runtime.Scenes().LoadSceneAsync("Main");
        runtime.RunFrame(0);
        runtime.RunFrame(0);
        scene = runtime.Scenes().ActiveScene();
        ASSERT_NE(scene, nullptr);
        source = &scene->CreateObject("music").AddComponent<AudioSource>();
    }

    /// Plays `frames` on the virtual device with the frame loop running alongside, 1/60 s at a time.
    std::vector<float> Mix(int frames) {
        std::vector<float> out;
        for (int done = 0; done < frames;) {
            const int n = std::min(kRate / 60, frames - done);
            const auto part = audio.Advance(n);
            out.insert(out.end(), part.begin(), part.end());
            runtime.RunFrame(static_cast<double>(n) / kRate);
            done += n;
        }
        return out;
    }
};

TEST_F(AudioFixture, ClickIsMixedAtItsTimeAfterPlaySeekAndPause) {
    source->SetClip(Click(kRate, 14400));  // 0.3 s
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(Clicks(Mix(kRate / 2)), std::vector<std::int64_t>{14400});

    source->SetTime(0.1);
    EXPECT_EQ(source->GetTimeSamples(), 4800);
    EXPECT_EQ(Clicks(Mix(kRate / 2)), std::vector<std::int64_t>{9600});

    source->SetTime(0);
    Mix(4800);
    source->Pause();
    EXPECT_TRUE(Clicks(Mix(kRate)).empty());
    EXPECT_EQ(source->GetTimeSamples(), 4800);
    source->UnPause();
    EXPECT_EQ(Clicks(Mix(kRate / 2)), std::vector<std::int64_t>{9600});

    // The clip ends: the source stops and rewinds.
    Mix(kRate);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->GetTimeSamples(), 0);
    // Played again it starts over; a time set while stopped is where the next play begins.
    source->Play();
    EXPECT_EQ(Clicks(Mix(kRate / 2)), std::vector<std::int64_t>{14400});
    source->Stop();
    source->SetTime(0.2);
    source->Play();
    EXPECT_EQ(Clicks(Mix(kRate / 2)), std::vector<std::int64_t>{4800});
    // Paused, moved and played again (how the music is put back in step with the song clock).
    source->Play();
    Mix(1000);
    source->Pause();
    source->SetTime(0.25);
    source->Play();
    EXPECT_EQ(Clicks(Mix(kRate / 2)), std::vector<std::int64_t>{2400});
    source->Pause();
    source->Play();
    EXPECT_EQ(Clicks(Mix(kRate / 2)), std::vector<std::int64_t>{14400});
}

TEST_F(AudioFixture, SourceStartedInsideAStepCatchesUpTheRestOfTheFrame) {
    struct Starter : Component {
        AudioSource* target = nullptr;
        int steps = 0;
        void Update() override {
            if (steps++ == 1) target->Play();
        }
    };
    source->SetClip(Constant(kRate, 0.1f));
    scene->CreateObject("starter").AddComponent<Starter>().target = source;
    audio.Advance(3 * kRate / 60);
    EXPECT_EQ(runtime.RunFrame(3.0 / 60), 3);
    // Started in the second of three steps: one step (800 samples) is already behind it at the end of the frame.
    EXPECT_EQ(source->GetTimeSamples(), 800);
}

Task<> PlayWhenLoaded(AudioSource* source, Task<std::shared_ptr<AudioClip>> load) {
    source->SetClip(co_await load);
    source->Play();
}

TEST_F(AudioFixture, SourceStartedBeforeTheFirstStepCatchesUpTheWholeFrame) {
    auto load = AudioClip::LoadFileAsync((DataDir() / "tone.mp3").string(), kRate);
    auto played = PlayWhenLoaded(source, load);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the decode takes a few milliseconds
    audio.Advance(1600);
    EXPECT_EQ(runtime.RunFrame(2.0 / 60), 2);
    ASSERT_TRUE(played.IsCompleted());
    // The load completed as the frame began, before either of its two steps.
    EXPECT_EQ(source->GetTimeSamples(), 1600);
}

TEST_F(AudioFixture, VolumeIsPlayerTimesGroupTimesMaster) {
    auto& music = audio.Group("MUSIC_CHANNEL");
    source->SetClip(Constant(kRate, 0.5f));
    source->SetLoop(true);
    source->SetOutputGroup(&music);
    source->Play();
    struct Case {
        float player, group, master;
        bool playerMute, groupMute, masterMute;
        float expected;
    };
    for (const Case& c : {Case{1, 1, 1, false, false, false, 0.5f}, Case{0.5f, 0.5f, 0.8f, false, false, false, 0.1f},
                          Case{1, 0.25f, 1, false, false, false, 0.125f}, Case{1, 1, 1, true, false, false, 0},
                          Case{1, 1, 1, false, true, false, 0}, Case{1, 1, 1, false, false, true, 0}}) {
        source->SetVolume(c.player);
        source->SetMute(c.playerMute);
        music.SetVolume(c.group);
        music.SetMute(c.groupMute);
        audio.SetMasterVolume(c.master);
        audio.SetMasterMute(c.masterMute);
        const auto out = Mix(1024);  // a change glides across one block
        // The clip keeps 16-bit samples: 0.5 is stored to within half a step.
        EXPECT_NEAR(out[LeftSample(700)], c.expected, 1.f / AudioClip::kFullScale)
            << c.player << " " << c.group << " " << c.master;
    }
    // From full to none: the first block glides down instead of stepping.
    audio.SetMasterMute(false);
    Mix(1024);
    source->SetVolume(0);
    const auto glide = audio.Advance(512);
    EXPECT_NEAR(glide[0], 0.5f, 0.01f);
    EXPECT_NEAR(glide[LeftSample(256)], 0.25f, 0.01f);
    EXPECT_EQ(glide[LeftSample(511)], 0.0f);
}

TEST_F(AudioFixture, LoopWrapsExactly) {
    source->SetClip(Click(1000, 100));
    source->SetLoop(true);
    source->Play();
    EXPECT_EQ(Clicks(Mix(3050)), (std::vector<std::int64_t>{100, 1100, 2100}));
    EXPECT_EQ(source->GetTimeSamples(), 50);
    EXPECT_TRUE(source->IsPlaying());
    source->SetTime(2.5 * 1000 / kRate);  // seeks past the end wrap into the clip
    source->SetTimeSamples(2950);
    EXPECT_EQ(source->GetTimeSamples(), 950);
}

TEST_F(AudioFixture, OneShotsMixUpToTheVoiceLimitAndFreeThemselves) {
    auto clip = Constant(1000, 0.01f);
    for (int i = 0; i < 40; ++i) audio.PlayOneShot(clip, 1, &audio.Group("SFX_CHANNEL"));
    const auto out = Mix(500);
    EXPECT_NEAR(out[0], clip->Sample(0) * AudioMixer::kOneShotLimit, 1e-5);
    EXPECT_EQ(audio.Mixer().ActiveVoices(), AudioMixer::kOneShotLimit);
    Mix(600);
    EXPECT_EQ(audio.Mixer().ActiveVoices(), 0);
}

// Music near full scale with an effect on top sums past it: the mix is held under the ceiling instead of clipping,
// stays near it while both play, and comes back unchanged once the effect has ended.
TEST_F(AudioFixture, LoudVoicesThatSumPastFullScaleAreLimitedAndAQuietMixIsUntouched) {
    source->SetClip(Constant(std::int64_t{3} * kRate, 0.8f));
    source->Play();
    audio.PlayOneShot(Constant(kRate / 10, 0.6f), 1, &audio.Group("SFX_CHANNEL"));
    const auto both = Mix(kRate / 10);
    float loudest = 0;
    for (float sample : both) loudest = std::max(loudest, std::fabs(sample));
    EXPECT_LE(loudest, PeakLimiter::kCeiling);
    EXPECT_GT(both.back(), 0.95f);
    // The clip holds 16-bit samples: 0.8 comes back to within one step of them.
    const auto after = Mix(kRate);
    EXPECT_NEAR(after.back(), 0.8f, 1e-4f);
}

/// A mono 16-bit WAV file of `frames` frames at `rate`, a sine sweep so that neighbouring frames differ.
std::vector<std::byte> SweepWav(int rate, int frames) {
    std::vector<std::byte> out;
    const auto put = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::byte>((value >> (8 * i)) & 0xff));
    };
    const auto tag = [&](const char* text) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::byte>(text[i]));
    };
    const auto data = static_cast<std::uint32_t>(frames * 2);
    tag("RIFF");
    put(36 + data, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(static_cast<std::uint32_t>(rate), 4);
    put(static_cast<std::uint32_t>(rate * 2), 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(data, 4);
    for (int i = 0; i < frames; ++i) {
        const double x = std::sin(static_cast<double>(i) * i * 1e-5);
        put(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(x * 20000))), 2);
    }
    return out;
}

TEST(AudioClipDecode, ResamplingAcrossReadBlocksMatchesInterpolatingTheWholeClip) {
    // 10,007 frames span three of the decoder's read blocks; up, down and far down.
    const auto wav = SweepWav(44100, 10007);
    const auto native = AudioClip::LoadBytes(wav, 44100);
    ASSERT_EQ(native->Samples(), 10007);
    for (const int rate : {48000, 16000, 8000}) {
        SCOPED_TRACE(rate);
        const auto clip = AudioClip::LoadBytes(wav, rate);
        const double ratio = 44100.0 / rate;
        const auto frames = static_cast<std::size_t>(std::llround(10007 / ratio));
        ASSERT_EQ(static_cast<std::size_t>(clip->Samples()), frames);
        // Each stored sample is rounded to 16 bits, the input frames as well as the interpolated ones.
        const float lsb = 1.01f / AudioClip::kFullScale;
        int wrong = 0;
        for (std::size_t i = 0; i < frames; ++i) {
            const double at = static_cast<double>(i) * ratio;
            const auto a = std::min<std::size_t>(static_cast<std::size_t>(at), 10006);
            const auto b = std::min<std::size_t>(a + 1, 10006);
            const auto t = static_cast<float>(at - static_cast<double>(a));
            for (std::size_t c = 0; c < 2; ++c)
                if (std::abs(clip->Sample(i * 2 + c) -
                             (native->Sample(a * 2 + c) * (1 - t) + native->Sample(b * 2 + c) * t)) > lsb)
                    ++wrong;
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(AudioFixture, ClipsAreFreedOnceNothingPlaysThem) {
    auto song = Constant(1000, 0.5f);
    auto effect = Constant(100, 0.5f);
    std::weak_ptr<AudioClip> songAlive = song, effectAlive = effect;
    source->SetClip(std::move(song));
    source->Play();
    audio.PlayOneShot(std::move(effect));
    Mix(800);
    source->SetClip(nullptr);
    Mix(1600);
    EXPECT_TRUE(songAlive.expired());
    EXPECT_TRUE(effectAlive.expired());
}

TEST_F(AudioFixture, FiltersSeeTheSourceAndTheMix) {
    static std::atomic<int> sourceFrames{0}, mixFrames{0};
    sourceFrames = mixFrames = 0;
    source->SetClip(Constant(kRate, 0.5f));
    source->SetFilter(
        [](std::span<float> samples, int channels) { sourceFrames += static_cast<int>(samples.size()) / channels; });
    audio.SetOutputFilter([](std::span<float> samples, int channels) {
        mixFrames += static_cast<int>(samples.size()) / channels;
        for (auto& s : samples) s = 0;
    });
    source->Play();
    const auto out = Mix(1000);
    EXPECT_EQ(sourceFrames.load(), 1000);
    EXPECT_EQ(mixFrames.load(), 1000);
    EXPECT_EQ(out[10], 0.0f);
}

TEST_F(AudioFixture, SpectrumPeaksAtTheTone) {
    std::vector<float> tone(LeftSample(kRate));
    for (int i = 0; i < kRate; ++i)
        tone[LeftSample(i)] = tone[LeftSample(i) + 1] =
            0.5f * std::sin(2 * std::numbers::pi_v<float> * 3000.0f * i / kRate);
    source->SetClip(std::make_shared<AudioClip>("tone", kRate, std::move(tone)));
    source->Play();
    auto& other = scene->CreateObject("other").AddComponent<AudioSource>();
    other.SetClip(Constant(kRate, 0.1f));
    other.SetLoop(true);
    other.Play();
    std::vector<float> own(512);
    source->GetSpectrumData(own);
    Mix(4096);
    // 3 kHz falls exactly on bin 64 of 512: one band per bin shows its amplitude, 64 bands of 8 bins put it in
    // band 8 (bins 64 to 71).
    std::vector<float> fine(512), coarse(64);
    audio.GetSpectrumData(fine);
    audio.GetSpectrumData(coarse);
    EXPECT_EQ(std::max_element(fine.begin(), fine.end()) - fine.begin(), 64);
    EXPECT_NEAR(fine[64], 0.5f, 0.01f);
    EXPECT_EQ(std::max_element(coarse.begin(), coarse.end()) - coarse.begin(), 8);
    EXPECT_LT(coarse[40], 1e-3f);
    // The other source's constant shows in the mix at 0 Hz but not in this source's own spectrum.
    source->GetSpectrumData(own);
    EXPECT_GT(fine[0], 0.1f);
    EXPECT_LT(own[0], 1e-3f);
    EXPECT_NEAR(own[64], 0.5f, 0.01f);
}

TEST_F(AudioFixture, StallHoldsTheMixAndCutsTheFrame) {
    source->SetClip(Constant(std::int64_t{10} * kRate, 0.5f));
    source->Play();
    runtime.RunFrame(1.0 / 60);
    const double before = Time::UnscaledTimeSinceStart();
    const auto startSamples = source->GetTimeSamples();
    // Three seconds without a frame: the device plays 0.1 s and then holds.
    const auto out = audio.Advance(3 * kRate);
    std::int64_t loud = 0;
    for (std::size_t i = 0; i < out.size(); i += 2) loud += out[i] != 0;
    EXPECT_EQ(loud, kRate / 10);
    runtime.RunFrame(3.0);
    EXPECT_NEAR(Time::UnscaledTimeSinceStart() - before, 0.1, 1e-9);
    EXPECT_EQ(source->GetTimeSamples() - startSamples, kRate / 10);
    // Frames resume and the music goes on with them.
    audio.Advance(800);
    runtime.RunFrame(1.0 / 60);
    EXPECT_EQ(source->GetTimeSamples() - startSamples, kRate / 10 + 800);
}

/// A sound card whose clock runs a little fast or slow against the frame clock.
struct DriftingDeviceFixture : AudioFixture, ::testing::WithParamInterface<double> {
    DriftingDeviceFixture() : AudioFixture({AudioSystem::Device::Silent, kRate, 512, GetParam()}) {}
};

INSTANTIATE_TEST_SUITE_P(Rates, DriftingDeviceFixture, ::testing::Values(1.001, 0.999));

TEST_P(DriftingDeviceFixture, SteeringKeepsMusicAndFrameClockTogetherForTenMinutes) {
    source->SetClip(Constant(std::int64_t{10} * kRate, 0.5f));
    source->SetLoop(true);
    runtime.RunFrame(1.0 / 60);
    source->Play();
    const double start = Time::UnscaledTimeSinceStart();
    double worst = 0;
    for (int frame = 0; frame < 60 * 600; ++frame) {
        const double t0 = Time::UnscaledTimeSinceStart();
        runtime.RunFrame(1.0 / 60);
        const double dt = Time::UnscaledTimeSinceStart() - t0;
        ASSERT_NEAR(dt, 1.0 / 60, AudioSystem::kMaxSteer / 60 + 1e-9);
        const double song = std::fmod(Time::UnscaledTimeSinceStart() - start, 10.0);
        double gap = std::abs(song - source->GetTime());
        gap = std::min(gap, 10.0 - gap);
        worst = std::max(worst, gap);
    }
    EXPECT_LT(worst, 0.015);
}

TEST_F(AudioFixture, SteeringSmoothsADeviceThatPlaysWholeBuffersAgainstUnevenFrames) {
    source->SetClip(Constant(std::int64_t{10} * kRate, 0.5f));
    source->SetLoop(true);
    source->Play();
    const double start = Time::UnscaledTimeSinceStart();
    double real = 0, worst = 0;
    std::int64_t played = 0;
    for (int frame = 0; frame < 60 * 600; ++frame) {
        const double measured = frame % 2 ? 0.015 : 0.0183;
        real += measured;
        // The card runs 0.1 % fast and takes 512 frames at a time.
        const auto due = static_cast<std::int64_t>(real * 1.001 * kRate / 512) * 512;
        audio.Advance(static_cast<int>(due - played));
        played = due;
        const double t0 = Time::UnscaledTimeSinceStart();
        runtime.RunFrame(measured);
        ASSERT_NEAR(Time::UnscaledTimeSinceStart() - t0, measured, AudioSystem::kMaxSteer * measured + 1e-9);
        const double song = std::fmod(Time::UnscaledTimeSinceStart() - start, 10.0);
        double gap = std::abs(song - source->GetTime());
        worst = std::max(worst, std::min(gap, 10.0 - gap));
    }
    EXPECT_LT(worst, 0.015);
}

// No sound card, as SDL's dummy driver reports it and as ALSA does on a machine without one (an empty ALSA
// configuration has no default device whatever the hardware): one warning, nothing else on standard error, and
// time still moves.
struct NoSoundCard : ::testing::TestWithParam<const char*> {};

TEST_P(NoSoundCard, WarnsOnceAndTimeStillMoves) {
    const std::string driver = GetParam();
    const auto emptyConfig = std::filesystem::path(::testing::TempDir()) / "empty-alsa.conf";
    std::ofstream(emptyConfig).flush();
    setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    setenv("ALSA_CONFIG_PATH", emptyConfig.c_str(), 1);
    int warnings = 0;
    auto previous = Log::SetSink([&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
    ::testing::internal::CaptureStderr();
    {
        Runtime runtime;
        AudioSystem audio;
        runtime.AddSystem(audio);
        EXPECT_EQ(audio.ActiveDevice(), AudioSystem::Device::Silent);
        runtime.Scenes().Register("Main", [](Scene&) {});
        runtime.Scenes().LoadSceneAsync("Main");
        runtime.RunFrame(0);
        runtime.RunFrame(0);
        auto& source = runtime.Scenes().ActiveScene()->CreateObject("music").AddComponent<AudioSource>();
        source.SetClip(Constant(std::int64_t{2} * kRate, 0.5f));
        source.Play();
        for (int i = 0; i < 60; ++i) runtime.RunFrame(1.0 / 60);
        EXPECT_NEAR(source.GetTime(), 1.0, 0.002);
        EXPECT_TRUE(source.IsPlaying());
    }
    const std::string printed = ::testing::internal::GetCapturedStderr();
    Log::SetSink(previous);
    unsetenv("ALSA_CONFIG_PATH");
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(printed, "");
}

INSTANTIATE_TEST_SUITE_P(Drivers, NoSoundCard, ::testing::Values("dummy", "alsa"));

TEST(AudioClipLoad, DecodesMp3AndResamples) {
    const auto path = (DataDir() / "tone.mp3").string();
    for (int rate : {44100, 48000}) {
        const auto clip = AudioClip::LoadFile(path, rate);
        EXPECT_EQ(clip->SampleRate(), rate);
        // A quarter second of a half-scale 440 Hz tone from its very first sample: the encoder's delay and padding
        // are gone.
        EXPECT_EQ(clip->Samples(), rate / 4);
        const auto data = clip->Data();
        const auto first = std::find_if(data.begin(), data.end(),
                                        [](std::int16_t s) { return std::abs(AudioClip::ToFloat(s)) > 0.01f; });
        EXPECT_LT((first - data.begin()) / 2, rate / 1000);
        float peak = 0;
        for (std::int16_t s : data) peak = std::max(peak, std::abs(AudioClip::ToFloat(s)));
        EXPECT_NEAR(peak, 0.5f, 0.05f);
    }
}

TEST(AudioClip, FloatSamplesAreKeptAt16BitsAndClippedToFullScale) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float in;
        std::int16_t stored;
    } cases[] = {{0.f, 0},        {1.f, 32767},  {-1.f, -32767}, {0.5f, 16384},
                 {-0.25f, -8192}, {1.5f, 32767}, {-4.f, -32767}, {nan, 0}};
    std::vector<float> samples;
    for (const auto& c : cases) samples.push_back(c.in);
    const AudioClip clip("table", kRate, samples);
    ASSERT_EQ(clip.Samples(), 4);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].in);
        EXPECT_EQ(clip.Data()[i], cases[i].stored);
    }
    EXPECT_FLOAT_EQ(clip.Sample(1), 1.f);
    EXPECT_NEAR(clip.Sample(3), 0.5f, 1.f / AudioClip::kFullScale);
    // An odd count gets a silent last sample, so every frame has both sides.
    EXPECT_EQ(AudioClip("odd", kRate, std::vector<float>{0.5f}).Data().size(), 2u);
}

TEST(AudioClipLoad, BadInputGivesAClearError) {
    std::vector<std::byte> junk(300, std::byte{0x5a});
    EXPECT_THROW(AudioClip::LoadBytes(junk, kRate, "junk"), AudioError);
    EXPECT_THROW(AudioClip::LoadFile((DataDir() / "missing.mp3").string(), kRate), AudioError);
    try {
        AudioClip::LoadFile("/nonexistent/song.mp3", kRate);
    } catch (const AudioError& e) {
        EXPECT_NE(std::string(e.what()).find("song.mp3"), std::string::npos);
    }
}

/// The sample frame of the loudest left sample, and its value.
std::pair<std::int64_t, float> Loudest(const std::vector<float>& out) {
    std::pair<std::int64_t, float> best{-1, 0.0f};
    for (std::size_t i = 0; i < out.size(); i += 2)
        if (std::abs(out[i]) > std::abs(best.second)) best = {static_cast<std::int64_t>(i / 2), out[i]};
    return best;
}

TEST_F(AudioFixture, DecodedMp3ClickIsMixedThroughASourceAtItsTime) {
    // click.mp3: half a second of mono silence at 48 kHz with a 2 ms burst (peak 0.8) centred on 0.2 s.
    source->SetClip(AudioClip::LoadFile((DataDir() / "click.mp3").string(), kRate));
    source->SetVolume(0.5f);
    source->Play();
    auto out = Mix(kRate / 2);
    auto [at, peak] = Loudest(out);
    EXPECT_NEAR(static_cast<double>(at), 9600, kRate / 1000.0);
    EXPECT_NEAR(std::abs(peak), 0.4f, 0.08f);
    // The mono file reaches both channels alike.
    EXPECT_FLOAT_EQ(out[static_cast<std::size_t>(at) * 2 + 1], peak);

    // Played again from 0.15 s, the click comes 50 ms into the mix; once the clip has ended the source is silent.
    source->Stop();
    source->SetVolume(1.0f);
    source->SetTime(0.15);
    source->Play();
    std::tie(at, peak) = Loudest(Mix(kRate / 4));
    EXPECT_NEAR(static_cast<double>(at), 2400, kRate / 1000.0);
    EXPECT_NEAR(std::abs(peak), 0.8f, 0.15f);
    Mix(kRate / 2);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Loudest(Mix(kRate / 10)).first, -1);
}

TEST_F(AudioFixture, AsyncLoadCompletesOnTheMainThreadInALaterFrame) {
    std::ifstream file(DataDir() / "tone.mp3", std::ios::binary);
    std::vector<char> raw((std::istreambuf_iterator<char>(file)), {});
    std::vector<std::byte> bytes(raw.size());
    std::memcpy(bytes.data(), raw.data(), raw.size());

    auto fromBytes = AudioClip::LoadBytesAsync(bytes);  // at the system's rate
    auto fromFile = AudioClip::LoadFileAsync((DataDir() / "tone.mp3").string(), kRate);
    auto bad = AudioClip::LoadFileAsync("/nonexistent/song.mp3", kRate);
    // Decoded or not, nothing completes before a frame pumps the loads.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(fromFile.IsCompleted() || fromBytes.IsCompleted() || bad.IsCompleted());
    for (int i = 0; i < 500 && AudioClip::PendingLoads() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        runtime.RunFrame(1.0 / 60);
    }
    ASSERT_TRUE(fromBytes.IsCompleted() && fromFile.IsCompleted() && bad.IsCompleted());
    EXPECT_EQ(fromBytes.Result()->Samples(), fromFile.Result()->Samples());
    EXPECT_THROW(bad.Result(), AudioError);
}

}  // namespace
}  // namespace Engine
