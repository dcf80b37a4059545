/*
 * Follows the setup of a track in three separate parts. A chart and a song's speeds go through the
 * content loader into the core's config and note lists, map settings turn into lane positions, and
 * a screen size turns into scale factors that end up in the core's config. The loader part runs
 * inside a scene with an installer, while the other two call their classes directly.
 */
#include "game/gameplay/align_resolution_module.h"
#include "game/gameplay/game_mode_config.h"
#include "game/gameplay/gameplay_fixture.h"

#include <gtest/gtest.h>

namespace Cadenzo::Testing {
namespace {

using RhythmTile::Core::RhythmInstaller;

/// Installs the content loader in a fresh scene and hands it a chart, as the session flow does.
struct LoaderRun {
    GameplayWorld& world;
    std::shared_ptr<RhythmTile::Core::RhythmCore> core;

    LoaderRun(GameplayWorld& w, const std::string& chart, std::vector<float> speeds) : world(w) {
        world.flow->PlaySong(std::make_shared<FakeSong>(chart, false));
        core = std::make_shared<RhythmTile::Core::RhythmCore>(
            std::make_shared<RhythmTile::Core::RhythmConfig>(),
            std::make_shared<RhythmTile::ExternalModule::NoteDataCollection>());
        auto& object = world.runtime.Scenes().ActiveScene()->CreateObject("Installer");
        // The object stays inactive until the loader is registered, so activation finds the module
        // already in the installer.
        object.SetActive(false);
        auto& installer = object.AddComponent<RhythmInstaller>(core, true);
        installer.AddBeforeRhythmModule(RhythmInstaller::BeforeReference::Strong(world.loader));
        object.SetActive(true);
        world.loader
            ->SetContentData(nullptr, chart, std::make_shared<SpeedSong>(std::move(speeds)), world.loader->InitCount())
            .Forget();
        // Forget leaves the loading task to finish by itself; these steps give it the frames to do
        // so before the constructor returns and a test reads the results.
        world.Step(20);
    }
    // A song whose useful answer is its speed list. Its content is empty because the chart text
    // goes straight to SetContentData.
    struct SpeedSong final : IPlayableSong {
        explicit SpeedSong(std::vector<float> s) : speeds(std::move(s)) {}
        const std::string& SongId() const override { return id; }
        const std::string& SongName() const override { return id; }
        const std::string& Skin() const override { return id; }
        const std::string& Theme() const override { return id; }
        const std::string& UnlockType() const override { return id; }
        int DifficultyIndex(GameMode) const override { return 0; }
        std::string DifficultyString(GameMode) const override { return "normal"; }
        std::vector<float> GetSpeedNotes(GameMode) const override { return speeds; }
        Engine::Task<SongContent> GetContentAndClipAsync(GameMode) const override { co_return SongContent{}; }
        std::vector<float> speeds;
        std::string id;
    };
};

TEST(ContentLoader, StageNotesAndCatalogueSpeedsMakeTheSpeedTableAndEffectLanesTheirOwnLists) {
    GameplayWorld world;
    // Play notes at 1, 2 (stage), 3 (stage), 4 (stage) s, with effect notes on lanes 6, 7, 9 and 13 between them.
    const std::string chart = R"({"BPM":100,"notes":[
        {"timeAppear":1,"block":0},{"timeAppear":1.5,"block":6},{"timeAppear":2,"block":1,"param":"s"},
        {"timeAppear":2.5,"block":7},{"timeAppear":3,"block":2,"param":"sb"},{"timeAppear":3.2,"block":9},
        {"timeAppear":3.5,"block":13},{"timeAppear":4,"block":3,"param":"s","notes":[{"timeAppear":5,"block":4}]}]})";
    LoaderRun run(world, chart, {4, 5});
    ASSERT_TRUE(world.loader->IsDone());
    const auto& speeds = run.core->Config().speeds;
    // The second speed, 5, takes over at the first stage note at 2 s, and the stage notes at 3 and
    // 4 s add no entry.
    ASSERT_EQ(speeds.size(), 2u);  // more stages than speeds: the last speed stays
    EXPECT_EQ(speeds[1].timeAppears, 2.f);
    EXPECT_EQ(speeds[1].speed, 5.f);
    // The note nested inside the last one is not counted as a play note of its own.
    EXPECT_EQ(run.core->Notes().Count(), 4);
    // Numbers start at 1 and skip effect notes: the last play note is eighth in the chart but has
    // number 4.
    EXPECT_EQ(run.core->GetNoteAt(3)->Index(), 4);
    ASSERT_EQ(world.loader->FrameLightNotes().size(), 2u);  // lanes 6 and 7 share a list, numbered together
    EXPECT_EQ(world.loader->FrameLightNotes().back()->Index(), 2);
    EXPECT_EQ(world.loader->SquareFlashNotes().size(), 1u);
    const ContentInfo info = *world.loader->GetContentInfo();
    EXPECT_TRUE(info.HasZigZag);
    EXPECT_FALSE(info.HasSwipe);
    EXPECT_EQ(info.tempo, 100.f);
}

TEST(ModeLayout, LanesScaleWithTheScreenAndDuetHalvesSpreadByTheFrameRatio) {
    struct Case {
        MapSetting setting;
        // Four lanes over a width of 3 have three gaps, so they stand 3 / 3 = 1 apart.
        std::vector<float> lanes;
    } cases[] = {
        {{-1.5f, 1.5f, 4, false, false, 1, 0}, {-1.5f, -0.5f, 0.5f, 1.5f}},
        {{-1.f, 1.f, 3, true, false, 2, 0}, {-1.f, 0.5f, 2.f}},  // a fixed anchor does not scale
        {{-1.f, 1.f, 0, false, false, 1, 0}, {}},
        {{-1.f, 3.f, 1, false, false, 1, 0}, {1.f}},  // one lane sits in the middle
    };
    for (const Case& c : cases) EXPECT_EQ(c.setting.GetLanes(), c.lanes);

    GameModeConfig config;
    config.ApplySetting(GameMode::Duet, 1.f, 1.5f);
    EXPECT_NEAR(config.leftMapSetting._offset, -0.041f, 1e-6f);
    EXPECT_NEAR(config.rightMapSetting._offset, 0.041f, 1e-6f);
    // The same config is reused after Duet, so this shows that the spread is taken back to zero
    // and not carried over.
    config.ApplySetting(GameMode::Single, 1.f, 1.5f);
    EXPECT_EQ(config.leftMapSetting._offset, 0.f);
}

TEST(Alignment, AScreenNarrowerThanTheReferenceNarrowsTheTrack) {
    GameplayWorld world;
    AlignResolutionModule alignment(world.flow.get(), {1080, 1920});
    auto core = std::make_shared<RhythmTile::Core::RhythmCore>(
        std::make_shared<RhythmTile::Core::RhythmConfig>(),
        std::make_shared<RhythmTile::ExternalModule::NoteDataCollection>());
    // The width is unchanged but the shape is narrower: (1080 / 2340) / (1080 / 1920) = 0.4615 /
    // 0.5625 = 0.8205. The size is set first because Init writes the resulting lane scale into the
    // core's config.
    alignment.SetScreenSize({1080, 2340});  // 9:19.5 against 9:16
    alignment.Init(*core).Forget();
    EXPECT_NEAR(alignment.ScaleFactorUniform(), 0.8205f, 1e-3f);
    EXPECT_NEAR(alignment.GetScaleFactor(ScaleType::LaneScale), 0.8205f * 1.126f, 1e-3f);
    EXPECT_NEAR(core->Config().coner.ScaleLeftRightFactor(), 0.8205f * 1.126f, 1e-3f);
    EXPECT_TRUE(alignment.Initialized());
}

}  // namespace
}  // namespace Cadenzo::Testing
