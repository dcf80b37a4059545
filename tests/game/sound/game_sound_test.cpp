/*
 * Checks which preview song is claimed, which one sounds and how loud it is while clips load and
 * fades run. A test asks GameSound for a song, lets the clip arrive through the fake catalogue
 * when it chooses, and steps the frame loop by a number of seconds. GameSound's events fill two
 * lists: presets grows at the moment of a request or a stop, changes only when a new clip takes
 * over. GameSound keeps static state, so the fixture resets it before and after each test.
 */
#include "game/sound/game_sound.h"

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "game/player/player_settings.h"
#include "kit/audio/audio_player.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace Cadenzo {
namespace {

using ::testing::ElementsAre;

std::shared_ptr<Engine::AudioClip> Tone(std::string name) {
    return std::make_shared<Engine::AudioClip>(std::move(name), 48000,
                                               std::vector<float>(std::size_t{48000} * 2, 0.1f));
}

/// Songs whose preview clips arrive when the test says so.
class Catalogue final : public IPreviewCatalogue {
public:
    // Holds the newest load for each id: asking for the same song again replaces the entry, and
    // Arrive then completes the later load.
    std::map<std::string, std::shared_ptr<Engine::TaskSource<std::shared_ptr<const Engine::AudioClip>>>> pending;
    std::vector<std::string> ids{"a", "b"};

    std::optional<PreviewSong> FindSong(const std::string& id) const override {
        if (std::ranges::find(ids, id) == ids.end()) return std::nullopt;
        return Song(id);
    }
    std::optional<PreviewSong> FirstSong() const override {
        return ids.empty() ? std::nullopt : std::optional(Song(ids.front()));
    }
    PreviewSong Song(const std::string& id) const {
        // The interface's lookups are const, but starting a load has to record its source in
        // pending. The lambda keeps a bare pointer, so the catalogue must outlive the songs it
        // hands out.
        auto* self = const_cast<Catalogue*>(this);
        return {id, [self, id] {
                    auto source = std::make_shared<Engine::TaskSource<std::shared_ptr<const Engine::AudioClip>>>();
                    self->pending[id] = source;
                    return source->GetTask();
                }};
    }
    // Throws when the song has not been asked for, so a Request has to come first.
    void Arrive(const std::string& id) { pending.at(id)->TrySetResult(Tone(id)); }
};

class Settings final : public IPlayerSettings {
public:
    bool music = true;
    Engine::Event<bool> changed;
    bool IsMusicEnabled() const override { return music; }
    bool IsVibrationEnabled() const override { return true; }
    void SetActiveMusic(bool on) override {
        // Stored before the event is raised, so a handler that asks IsMusicEnabled gets the new
        // value.
        music = on;
        changed(on);
    }
    void SetActiveVibration(bool) override {}
    Engine::Event<bool>& OnMusicSettingChanged() override { return changed; }
};

struct SoundFixture : ::testing::Test {
    Engine::Runtime runtime;
    Engine::AudioSystem audio{{Engine::AudioSystem::Device::Silent, 48000, 512, 1}};
    std::shared_ptr<Catalogue> catalogue = std::make_shared<Catalogue>();
    std::vector<std::string> presets, changes;

    void SetUp() override {
        GameSound::ResetForTests();
        runtime.AddSystem(audio);
        runtime.Scenes().Register("Main", [](Engine::Scene&) {});
        runtime.Scenes().LoadSceneAsync("Main");
        Seconds(0.05);
        auto& sound = runtime.Scenes().Persistent().CreateObject("Sound").AddComponent<GameSound>();
        sound.SetSongCatalogue(catalogue);
        Seconds(0.05);
        // Subscribed after the settling frames, so nothing raised during the setup gets into the
        // lists.
        GameSound::OnBGMPresetIDChanged.Add([this](const std::string& id) { presets.push_back(id); });
        GameSound::OnBGMChanged.Add([this](const std::string& id) { changes.push_back(id); });
    }
    void TearDown() override {
        for (auto& [id, source] : catalogue->pending) source->TrySetCanceled();  // frees requests still waiting
        // A test may install settings that live on its own stack; they are gone by now, so the
        // pointer is cleared before Shutdown runs.
        IPlayerSettings::SetCurrent(nullptr);
        runtime.Shutdown();
        GameSound::ResetForTests();
    }
    void Seconds(double s) {
        // Rounds to whole frames, so a product that lands just under a whole number does not lose
        // one: 0.05 s is 3 frames, 0.25 s is 15.
        for (int i = 0; i < static_cast<int>(std::lround(s * 60)); ++i) runtime.RunFrame(1.0 / 60);
    }
    GameKit::Audio::AudioPlayer& Player() { return *GameSound::PreviewPlayer(); }
    void Request(const std::string& id, BGM_PLACEMENT placement = BGM_PLACEMENT::Home) {
        GameSound::PlayPreviewBGMBySongConfig(catalogue->Song(id), placement).Forget();
    }
};

TEST_F(SoundFixture, TheNewestPreviewRequestWinsAndTheOldOneFadesOutThenTheNewOneIn) {
    ASSERT_NE(GameSound::PreviewPlayer(), nullptr);
    EXPECT_TRUE(Player().IsLoop());

    Request("a");
    Request("b");
    EXPECT_THAT(presets, ElementsAre("a", "b"));  // b's cell lights at once
    // IsPlayingBGM goes by the claimed id and not by sound: no clip has arrived, yet b counts as
    // playing and a has already become the last one.
    EXPECT_TRUE(GameSound::IsPlayingBGM("b"));
    EXPECT_EQ(GameSound::LastBGMId(), "a");

    catalogue->Arrive("a");  // too late: b has claimed the preview
    Seconds(1);
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(Player().IsPlaying());

    catalogue->Arrive("b");
    // 6 of the fade's 90 frames, so the volume has barely left 0.
    Seconds(0.1);
    EXPECT_THAT(changes, ElementsAre("b"));
    EXPECT_TRUE(Player().IsPlaying());
    EXPECT_LT(Player().Volume(), 0.1f);  // fading in from 0 over 1.5 s
    Seconds(1.6);
    EXPECT_FLOAT_EQ(Player().Volume(), GameSound::BGM_VOLUME_AT_HOME);

    // Another song: the playing one fades out over 0.5 s before the clip changes.
    Request("a");
    catalogue->Arrive("a");
    // Half of the fade-out. The clip of a is already there, so only the fade holds back the
    // change, and 0.4 s more takes it past the end.
    Seconds(0.25);
    EXPECT_THAT(changes, ElementsAre("b"));
    EXPECT_GT(Player().Volume(), 0.1f);
    EXPECT_LT(Player().Volume(), 0.5f);
    Seconds(0.4);
    EXPECT_THAT(changes, ElementsAre("b", "a"));

    // The current song again only moves the volume, here to the result screen's.
    Seconds(2);
    // No Arrive follows this request: the clip is already playing, so only the volume has to move.
    Request("a", BGM_PLACEMENT::Result);
    Seconds(0.6);
    EXPECT_THAT(changes, ElementsAre("b", "a"));
    EXPECT_FLOAT_EQ(Player().Volume(), GameSound::BGM_VOLUME_AT_RESULT);
}

TEST_F(SoundFixture, AStopDuringTheFadeOutKeepsTheNextPreviewFromStarting) {
    Request("a");
    catalogue->Arrive("a");
    Seconds(2);
    ASSERT_THAT(changes, ElementsAre("a"));

    Request("b");
    catalogue->Arrive("b");
    Seconds(0.2);  // a is fading out for b
    // The clip of b has already loaded, so the stop has to be noticed after the fade-out, where b
    // would otherwise start.
    GameSound::StopBGM();
    Seconds(1);
    EXPECT_THAT(changes, ElementsAre("a"));
    EXPECT_FALSE(Player().IsPlaying());
    EXPECT_EQ(GameSound::CurrentBGMId(), "");
    // The last id is the last one claimed, even though b never sounded.
    EXPECT_EQ(GameSound::LastBGMId(), "b");
    EXPECT_THAT(presets, ElementsAre("a", "b", ""));

    // A stop while the clip is still loading: it never starts; the last preview comes back at home.
    Request("a");
    GameSound::StopBGM();
    catalogue->Arrive("a");
    Seconds(1);
    EXPECT_FALSE(Player().IsPlaying());
    GameSound::PlayLastBGM();
    EXPECT_TRUE(GameSound::IsPlayingBGM("a"));
    catalogue->Arrive("a");
    Seconds(0.1);
    // The second "a" comes from PlayLastBGM; the request that was stopped while loading added
    // nothing.
    EXPECT_THAT(changes, ElementsAre("a", "a"));
    EXPECT_TRUE(Player().IsPlaying());
}

TEST_F(SoundFixture, UnknownSongsFallBackToTheFirstOnlyWhenAskedAndMusicOffMutesEverything) {
    GameSound::PlayPreviewBGMById("missing", BGM_PLACEMENT::Home, false).Forget();
    EXPECT_TRUE(presets.empty());
    // The fallback takes FirstSong, here "a", and lights its preset within the call, before any
    // frame runs.
    GameSound::PlayPreviewBGMById("missing", BGM_PLACEMENT::Home, true).Forget();
    EXPECT_THAT(presets, ElementsAre("a"));

    Settings settings;
    settings.music = false;
    IPlayerSettings::SetCurrent(&settings);
    // New settings are given a few frames to be picked up, while the changes below take effect
    // inside SetActiveMusic through its event.
    Seconds(0.05);
    EXPECT_TRUE(GameSound::MasterMute());
    settings.SetActiveMusic(true);
    EXPECT_FALSE(GameSound::MasterMute());
    settings.SetActiveMusic(false);
    EXPECT_TRUE(GameSound::MasterMute());
}

}  // namespace
}  // namespace Cadenzo
