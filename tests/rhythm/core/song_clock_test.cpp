#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "rhythm/core/rhythm_installer.h"
#include "rhythm/external/note_data.h"
#include "rhythm/module/game_state_control_module.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace RhythmTile::Core {
namespace {

using ExternalModule::NoteData;
using ExternalModule::NoteDataCollection;
using Module::GameState;
using Module::GameStateControlModule;

/// A track of speed 2 from 0, then 4 from 10 s; the window runs from 1 below the centroid to 9 above it.
std::shared_ptr<RhythmConfig> Track() {
    auto config = std::make_shared<RhythmConfig>();
    config->coner.bottom = -1;
    config->coner.top = 9;
    config->coner.rhythmCentroid = 0.1f;  // the centroid point is 0
    config->SetSpeeds({{0, 2}, {10, 4}});
    return config;
}

std::shared_ptr<NoteDataCollection> Chart() {
    auto notes = std::make_shared<NoteDataCollection>();
    notes->SetNotes({std::make_shared<NoteData>(1, 0.f, 0.f, 0), std::make_shared<NoteData>(2, 2.f, 3.f, 1),
                     std::make_shared<NoteData>(3, 2.f, 0.f, 2), std::make_shared<NoteData>(4, 9.f, 0.f, 3),
                     std::make_shared<NoteData>(5, 12.f, 0.f, 0)});
    return notes;
}

struct Report {
    int index;
    bool inside;
    float clock;
};

/// Plays the chart for 16 s at `fps` through the installer and answers every report of the window.
std::vector<Report> Play(double fps, std::vector<float>* initClock = nullptr) {
    Engine::Runtime runtime;
    auto previous = Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
    runtime.Scenes().Register("Game", [](Engine::Scene&) {});
    runtime.Scenes().LoadSceneAsync("Game");
    runtime.RunFrame(1.0 / 60);
    runtime.RunFrame(1.0 / 60);
    auto core = std::make_shared<RhythmCore>(Track(), Chart());
    auto state = std::make_shared<GameStateControlModule>();
    std::vector<Report> reports;
    core->OnInOutConerRect.Add(std::function<void(RhythmNoteData&)>(
        [&](RhythmNoteData& note) { reports.push_back({note.Index(), note.IsInConerRect(), core->CurrentTime()}); }));
    state->OnGameStateChanged.Add(std::function<void(GameState)>([&](GameState s) {
        if (s == GameState::Inited && initClock) initClock->push_back(core->CurrentTime());
    }));
    auto& object = runtime.Scenes().ActiveScene()->CreateObject("Installer");
    object.SetActive(false);
    auto& installer = object.AddComponent<RhythmInstaller>(core, true);
    installer.AddAfterRhythmModule(RhythmInstaller::AfterReference::Strong(state));
    object.SetActive(true);
    runtime.RunFrame(1.0 / fps);
    state->Play();
    const int frames = static_cast<int>(std::lround(16.0 * fps));
    for (int i = 0; i < frames; ++i) runtime.RunFrame(1.0 / fps);
    runtime.Shutdown();
    Engine::Log::SetSink(std::move(previous));
    return reports;
}

TEST(SongClock, StartsAtMinusThreeAndReportsTheSameWindowAtEveryFrameRate) {
    std::vector<float> initClock;
    const std::vector<Report> at60 = Play(60, &initClock);
    EXPECT_EQ(initClock, std::vector<float>{-3.f});

    // Time of each crossing: enter when the start's distance falls to the top edge (9), leave when the end passes
    // the bottom edge (-1). cursor(t) = 2t up to 10 s, then 20 + 4 (t - 10).
    struct Expected {
        int index;
        bool inside;
        float clock;
    };
    const std::vector<Expected> expected{
        // A note leaves only once every earlier note has: the single note 3 waits for the long note 2 beside it.
        // The core's first window at 0, then the lead-in's jump to -3, which rebuilds it from scratch.
        {1, true, 0},     {2, true, 0},     {3, true, 0},     {1, false, -3},     {2, false, -3},   {3, false, -3},
        {1, true, -3},    {2, true, -2.5f}, {3, true, -2.5f}, {1, false, 0.5f},   {3, false, 5.5f}, {4, true, 4.5f},
        {2, false, 5.5f}, {5, true, 9.5f},  {4, false, 9.5f}, {5, false, 12.25f},
    };
    for (double fps : {30.0, 60.0, 144.0}) {
        SCOPED_TRACE(fps);
        const std::vector<Report> reports = fps == 60 ? at60 : Play(fps);
        // Per note, the same sequence of entries and exits, each within one step of its crossing.
        std::map<int, std::vector<std::pair<bool, float>>> byNote, wanted;
        for (const auto& r : reports) byNote[r.index].push_back({r.inside, r.clock});
        for (const auto& e : expected) wanted[e.index].push_back({e.inside, e.clock});
        ASSERT_EQ(byNote.size(), wanted.size());
        for (auto& [index, list] : wanted) {
            ASSERT_EQ(byNote[index].size(), list.size()) << "note " << index;
            for (std::size_t i = 0; i < list.size(); ++i) {
                EXPECT_EQ(byNote[index][i].first, list[i].first) << "note " << index;
                EXPECT_NEAR(byNote[index][i].second, list[i].second, 1.0 / 60 + 1e-3) << "note " << index;
            }
        }
    }
}

TEST(SongClock, MapsTimeToTrackDistanceAndBack) {
    RhythmConfig track = *Track();
    struct Case {
        float time, cursor;
    };
    for (Case c : {Case{-3, -6}, Case{0, 0}, Case{5, 10}, Case{10, 20}, Case{12.5f, 30}}) {
        EXPECT_FLOAT_EQ(track.TimeToCursorPoint(c.time), c.cursor) << c.time;
        EXPECT_FLOAT_EQ(track.CursorToTime(c.cursor), c.time) << c.cursor;
    }
    track.SetSpeeds({});  // no table: one segment of speed 1, never a division by nothing
    EXPECT_FLOAT_EQ(track.CursorToTime(4), 4);
    track.SetSpeed(0);
    EXPECT_EQ(track.CursorToTime(4), 0);
}

TEST(SongClock, ABigJumpRecomputesTheWindowAndAnEmptyChartHasNone) {
    auto core = std::make_shared<RhythmCore>(Track(), Chart());
    core->Init();
    core->SetCurrentTime(11.9f);  // at least the re-check threshold: rebuilt from scratch
    EXPECT_EQ(core->TopIndex(), 5);
    EXPECT_TRUE(core->GetNoteAt(4)->IsInConerRect());
    EXPECT_FALSE(core->GetNoteAt(0)->IsInConerRect());
    core->SetCurrentTime(0);  // and back: the backward scan brings the early notes in again
    EXPECT_TRUE(core->GetNoteAt(0)->IsInConerRect());
    EXPECT_FALSE(core->GetNoteAt(4)->IsInConerRect());

    auto empty = std::make_shared<RhythmCore>(Track(), std::make_shared<NoteDataCollection>());
    empty->Init();
    empty->AddCurrentTime(5);
    EXPECT_EQ(empty->TopIndex(), 0);
}

TEST(SongClock, PeakInViewFollowsTheWindowsOrderOfExits) {
    auto core = std::make_shared<RhythmCore>(Track(), Chart());
    core->Init();
    // From the crossings above: 1, 2 and 3 are in from -2.5 s, and 3 waits for 2 until 5.5 s while 4 is in from
    // 4.5 s. Taken alone, 3 would have left at 2.5 s and never met 4. One pass counts every group: {3, 4}, {1, 5},
    // one that no note is in, and note 2 in none (or in a group past the last).
    EXPECT_EQ(core->PeakNotesInView(), 3);
    std::array<int, 3> peaks{-1, -1, -1};
    const int all = core->PeakNotesInView(
        [](const RhythmNoteData& n) {
            switch (n.Index()) {
                case 3:
                case 4:
                    return 0;
                case 1:
                case 5:
                    return 1;
                case 2:
                    return 7;
                default:
                    return -1;
            }
        },
        peaks);
    EXPECT_EQ(all, 3);
    EXPECT_EQ(peaks, (std::array<int, 3>{2, 1, 0}));

    auto empty = std::make_shared<RhythmCore>(Track(), std::make_shared<NoteDataCollection>());
    empty->Init();
    EXPECT_EQ(empty->PeakNotesInView(), 0);
}

}  // namespace
}  // namespace RhythmTile::Core
