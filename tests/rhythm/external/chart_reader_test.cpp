/*
 * Feeds chart text to ContentFromChartTool::GetOriginNotes and checks the notes it returns, or the
 * ChartReadError it throws. One chart with a note of each sort is compared field by field, then
 * serves as the seed for random mutations, which must end in a refusal or in notes that keep the
 * listed rules. The last test turns to NoteDataCollection, which orders notes by time and looks
 * them up.
 */
#include "engine/core/log.h"
#include "rhythm/external/content_from_chart_tool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace RhythmTile::ExternalModule {
namespace {

// The log sink is shared by the whole process, so the fixture keeps the previous one and puts it
// back after each test. Without that, later tests would stay silent.
struct QuietLog : ::testing::Test {
    Engine::Log::Sink previous;
    void SetUp() override {
        previous = Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
    }
    void TearDown() override { Engine::Log::SetSink(std::move(previous)); }
};
using ChartReader = QuietLog;

// Byte-order mark, a single, a swipe, a straight hold, a zig-zag whose duration comes from its last child, a stage
// and a strong stage, a "U" that is no swipe, and an effect-lane note.
const char* kChart =
    "\xEF\xBB\xBF"
    R"({"BPM": 120, "extra": [1], "notes": [
  {"timeAppear": 1.0, "block": 2},
  {"timeAppear": 1.5, "block": 1, "param": "u"},
  {"timeAppear": 2.0, "block": 0, "notes": [{"timeAppear": 2.5, "block": 0}, {"timeAppear": 3.0, "block": 0}]},
  {"timeAppear": 4.0, "block": 3, "notes": [{"timeAppear": 5.5, "block": 4}, {"timeAppear": 4.99, "block": 3}]},
  {"timeAppear": 6.0, "block": 1, "param": "s"},
  {"timeAppear": 7.0, "block": 1, "param": "sb", "notes": [{"timeAppear": 7.97, "block": 1}]},
  {"timeAppear": 8.0, "block": 2, "param": "U"},
  {"timeAppear": 8.5, "block": 9}
]})";

TEST_F(ChartReader, ReadsKindsPathsAndBeatBonuses) {
    int bpm = 0;
    auto notes = ContentFromChartTool::GetOriginNotes(kChart, bpm);
    EXPECT_EQ(bpm, 120);
    ASSERT_EQ(notes.size(), 8u);
    struct Want {
        NoteType type, fallback;
        float duration;
        std::vector<float> bonus;
        std::size_t children;
    };
    using enum NoteType;
    // At 120 BPM a beat is 0.5 s, counted from the note's start. The zig-zag ends at 4.99, and the
    // beat at 5.0 still counts, being 0.01 late. The strong stage ends at 7.97, and its beat at
    // 8.0 is 0.03 late and gives nothing.
    const std::vector<Want> want{
        {Single, Single, 0, {}, 0},
        {Single | Swipe, Single, 0, {}, 0},
        {Long, Long, 1.0f, {2.5f, 3.0f}, 2},           // a bonus on every full beat, none on the start
        {Long | Curve, Long, 0.99f, {4.5f, 5.0f}, 2},  // the second within the grace at the end
        {Single | Stage, Single, 0, {}, 0},
        {Long | Stage | Strong, Long, 0.97f, {7.5f}, 1},
        {Single, Single, 0, {}, 0},
        {Single, Single, 0, {}, 0},
    };
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        const NoteData& n = *notes[i];
        // Indices start at 1 and follow the order of the chart.
        EXPECT_EQ(n.Index(), static_cast<int>(i) + 1);
        EXPECT_EQ(n.GetNoteType(), want[i].type);
        EXPECT_EQ(n.FallbackType(), want[i].fallback);
        EXPECT_NEAR(n.Duration(), want[i].duration, 1e-5);
        ASSERT_EQ(n.BonusTime().size(), want[i].bonus.size());
        for (std::size_t k = 0; k < want[i].bonus.size(); ++k) EXPECT_NEAR(n.BonusTime()[k], want[i].bonus[k], 1e-5);
        EXPECT_EQ(n.ChildNotes().size(), want[i].children);
    }
    // Children keep the order of the text, so the child at 5.5 comes first although the one at
    // 4.99 is earlier, and that last entry sets the duration of 0.99.
    EXPECT_EQ(notes[3]->ChildNotes()[0].laneIndex, 4);
    EXPECT_EQ(notes[1]->Param(), std::optional<std::string>("u"));
    EXPECT_FALSE(notes[0]->Param().has_value());
    // A note outside the play lanes is kept with its lane as long as the chart has playable notes
    // too.
    EXPECT_EQ(notes[7]->LaneIndex(), 9);
}

TEST_F(ChartReader, ABlankBeforeTheObjectIsDroppedAndNoBpmGivesNoBonus) {
    // The second and third texts leave out "block" and are still read, so a missing lane is no
    // reason to refuse a note.
    for (const char* text : {R"( {"notes": [{"timeAppear": 1, "block": 0, "notes": [{"timeAppear": 3, "block": 0}]}]})",
                             R"({"BPM": -60, "notes": [{"timeAppear": 1, "notes": [{"timeAppear": 3}]}]})",
                             R"({"BPM": 1, "notes": [{"timeAppear": 0, "notes": [{"timeAppear": 3e38}]}]})"}) {
        SCOPED_TRACE(text);
        int bpm = 99;
        auto notes = ContentFromChartTool::GetOriginNotes(text, bpm);
        ASSERT_EQ(notes.size(), 1u);
        // At a BPM of 1 a beat lasts 60 s, so a hold of 3e38 s would contain about 5e36 beats.
        // Only the cap keeps that list from exhausting memory.
        if (bpm <= 0) EXPECT_TRUE(notes[0]->BonusTime().empty());
        // An absurd duration stays bounded.
        EXPECT_LE(notes[0]->BonusTime().size(), static_cast<std::size_t>(ContentFromChartTool::kMaxBonusTimes));
    }
}

TEST_F(ChartReader, RefusesWhatIsNotAPlayableChart) {
    // Besides broken JSON, the list holds valid JSON of the wrong shape, numbers too large for the
    // field they fill, and a chart whose notes at lanes 7 and -1 leave nothing to play.
    for (const char* text : {
             "",
             "not json",
             "[1, 2]",
             R"({"BPM": 120})",
             R"({"notes": {}})",
             R"({"notes": []})",
             R"({"notes": [{"timeAppear": 1, "block": 7}, {"timeAppear": 2, "block": -1}]})",
             R"({"notes": [3]})",
             R"({"notes": [{"timeAppear": "soon", "block": 0}]})",
             R"({"notes": [{"timeAppear": 1, "block": 1e300}]})",
             R"({"notes": [{"timeAppear": 1e300, "block": 0}]})",
             R"({"notes": [{"timeAppear": 1, "block": 0, "notes": [5]}]})",
             R"({"notes": [{"timeAppear": 1, "block": 0, "param": 4}]})",
             R"({"notes": [{"timeAppear": 1, "block": 0}])",
         }) {
        SCOPED_TRACE(text);
        int bpm = 0;
        // The exact type matters: callers catch ChartReadError, so an error of another type
        // escaping from the parser or a number conversion fails here.
        EXPECT_THROW(ContentFromChartTool::GetOriginNotes(text, bpm), ChartReadError);
    }
}

// A short, seeded form of the reader's fuzzing: the chart above cut, spliced and sprinkled with bytes. Every result
// is a refusal or a playable chart.
TEST_F(ChartReader, MutatedChartsAreRefusedOrPlayable) {
    const std::string chart = kChart;
    // A fixed seed makes a failing round come back on the next run.
    std::mt19937 random(20261229);
    // Mostly characters with a meaning in JSON, so that edits hit the structure. The last two
    // bytes break UTF-8: 0xff never occurs in it, and 0xc3 needs a second byte after it.
    const char structural[] = "{}[]\":,-.0123456789e \xff\xc3";
    int accepted = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string text = chart;
        const int edits = 1 + static_cast<int>(random() % 4);
        // Cutting or erasing can leave nothing, and the modulo by text.size() would then divide by
        // zero, so the edits stop at an empty text.
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const std::size_t at = random() % text.size();
            switch (random() % 4) {
                case 0:
                    text.resize(at);
                    break;
                case 1:
                    // The array ends with a null character, which the minus one leaves out of the
                    // choice.
                    text[at] = structural[random() % (sizeof structural - 1)];
                    break;
                case 2:
                    // substr makes its own copy before the insert, so the text can safely be
                    // spliced into itself, and it stops at the end when fewer characters remain
                    // than asked for.
                    text.insert(at, text.substr(random() % text.size(), random() % 40));
                    break;
                default:
                    text.erase(at, random() % 12);
                    break;
            }
        }
        SCOPED_TRACE(text);
        int bpm = 0;
        std::vector<std::shared_ptr<NoteData>> notes;
        try {
            notes = ContentFromChartTool::GetOriginNotes(text, bpm);
        } catch (const ChartReadError&) {
            // Only the reader's own error counts as a refusal. Anything else leaves the loop and
            // fails the test.
            continue;
        }
        ++accepted;
        bool playable = false;
        for (const auto& note : notes) {
            const bool isLong = HasFlag(note->GetNoteType(), NoteType::Long);
            // Exactly one of Single and Long is set, and the next check ties Long to having
            // children.
            ASSERT_NE(HasFlag(note->GetNoteType(), NoteType::Single), isLong);
            ASSERT_EQ(isLong, !note->ChildNotes().empty());
            ASSERT_LE(note->BonusTime().size(), static_cast<std::size_t>(ContentFromChartTool::kMaxBonusTimes));
            ASSERT_TRUE(std::is_sorted(note->BonusTime().begin(), note->BonusTime().end()));
            // One note on a play lane is enough; the others may lie elsewhere, as the effect-lane
            // note does.
            playable = playable || ChartLanes::IsPlayLane(note->LaneIndex());
        }
        ASSERT_TRUE(playable);
    }
    // If every mutation were refused, the checks in the loop would never run and the test would
    // pass without testing anything.
    EXPECT_GT(accepted, 0) << "some mutations keep a chart";
}

TEST(NoteCollection, KeepsSimultaneousNotesInChartOrderAndFindsByTime) {
    NoteDataCollection collection;
    std::vector<std::shared_ptr<NoteData>> list;
    list.reserve(40);
    for (int i = 0; i < 40; ++i) {
        const int pair = i / 2;  // two notes at each time
        list.push_back(std::make_shared<NoteData>(i + 1, static_cast<float>(pair), 0.f, i % 2));
    }
    // Reversed, the list needs real sorting, and each pair arrives with the higher index first: 40
    // before 39, down to 2 before 1. A sort that is not stable could swap such pairs, and forty
    // notes make that more likely to show than a handful.
    std::reverse(list.begin(), list.end());
    collection.SetNotes(list);
    for (int i = 0; i + 1 < collection.Count(); i += 2)  // a duet pair comes out in the order it was given
        EXPECT_GT(collection.GetNoteDataAt(i)->Index(), collection.GetNoteDataAt(i + 1)->Index());
    // The lookup gives the last note time not after the one asked for, so 3.5 finds the notes at
    // 3. Times before the first note or after the last are held to the ends, 0 and 39.
    EXPECT_EQ(collection.FindNoteDataIndexByTime(-5), 0);
    EXPECT_EQ(collection.GetNoteDataAt(collection.FindNoteDataIndexByTime(3.5f))->TimeAppears(), 3.f);
    EXPECT_EQ(collection.GetNoteDataAt(collection.FindNoteDataIndexByTime(7.0005f))->TimeAppears(), 7.f);
    EXPECT_EQ(collection.FindNoteDataIndexByTime(100), 39);
}

}  // namespace
}  // namespace RhythmTile::ExternalModule
