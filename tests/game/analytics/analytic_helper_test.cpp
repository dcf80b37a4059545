/*
 * Drives the analytics helper through short launches of the game and reads back what reached the
 * event service and the product service. Events logged before the dispatcher is ready wait in a
 * queue that drains over the following frames, while later ones go straight out. Tests that span a
 * restart open several launches on the fixture's one data folder, so counts and funnel steps
 * already sent pass between them through the stored values. Where a later launch depends on those
 * values, the launch before it ends with Quit, which brings the pause notice.
 */
#include "game/analytics/analytic_event_ad.h"
#include "game/analytics/analytic_event_funnel.h"
#include "game/analytics/analytic_event_song.h"
#include "game/analytics/analytic_event_user.h"
#include "game/game_test_world.h"

#include <gtest/gtest.h>

namespace Cadenzo {
namespace {

using Testing::Launch;
using Testing::Named;

struct AnalyticHelperTest : ::testing::Test {
    Engine::Testing::TestFolder data;
    Testing::LogCapture log;

    // Steps frame by frame and stops on the first ready one, so a caller can look at the queue
    // just as draining begins. The limit of ten frames turns a dispatcher that never gets ready
    // into a failure instead of an endless loop. The fatal assertion leaves only this helper, not
    // the test that called it.
    static void UntilReady(Launch& launch) {
        for (int i = 0; i < 10 && !AnalyticHelper::IsReady(); ++i) launch.Frames(1);
        ASSERT_TRUE(AnalyticHelper::IsReady());
    }
};

// A missing key throws, which fails the test with the key's name. The result refers into the given
// line, so that line must outlive it; callers therefore keep the parsed events in a local first.
const Engine::Json& Param(const Engine::Json& line, std::string_view key) {
    const Engine::Json* value = line.Find("params")->Find(key);
    if (!value) throw std::runtime_error("no parameter " + std::string(key));
    return *value;
}
std::int64_t Count(const Engine::Json& line) { return Param(line, "accummulated_count").AsInt64(); }
std::vector<std::string> Names(const std::vector<Engine::Json>& lines) {
    std::vector<std::string> names;
    names.reserve(lines.size());
    for (const auto& l : lines) names.push_back(l.Find("name")->AsString());
    return names;
}

TEST_F(AnalyticHelperTest, QueuedEventsKeepTheirOwnParametersDrainOneAFrameAndLaterOnesOvertakeThem) {
    Launch launch(data.Path());
    SongGroup song;
    song.songId = "7";
    song.songMode = "Single";
    AnalyticEventSong::LogSongStart(song, 3, "session-a");  // before the dispatcher exists
    // The same group object is changed between the two calls. The first event is still queued here
    // and must go out with song 7, so the queue cannot refer back to the caller's object.
    song.songId = "8";
    AnalyticEventSong::LogSongStart(song, 4, "session-b");
    EXPECT_EQ(AnalyticHelper::PendingCount(), 2u);
    EXPECT_TRUE(launch.Events().empty());

    launch.StartDispatcher();
    UntilReady(launch);
    // The frame that makes the helper ready also sends the first queued event, which leaves one of
    // the two.
    ASSERT_EQ(AnalyticHelper::PendingCount(), 1u);
    // The helper is ready now, so this click skips the queue and lands ahead of session-b, which
    // is still waiting. That gives song_start, level_click, song_start.
    AnalyticEventUser::LogLevelClick(2, 5, 4, 10);
    launch.Frames(3);

    const auto events = launch.Events();
    EXPECT_EQ(Names(events), (std::vector<std::string>{"song_start", "level_click", "song_start"}));
    EXPECT_EQ(Param(events[0], "song_id").AsString(), "7");
    EXPECT_EQ(Param(events[0], "song_session_id").AsString(), "session-a");
    EXPECT_EQ(Param(events[2], "song_id").AsString(), "8");
    EXPECT_EQ(Param(events[2], "user_level").AsInt64(), 4);
    EXPECT_EQ(Count(events[0]), 1);
    // The count runs per event name: the click between the two song starts does not raise it, so
    // the second one carries 2 and not 3.
    EXPECT_EQ(Count(events[2]), 2);
    // Song and user events are mirrored to the product service with the same parameters and count.
    const auto product = launch.Product();
    ASSERT_EQ(Names(product), Names(events));
    EXPECT_EQ(*product[2].Find("params"), *events[2].Find("params"));
}

TEST_F(AnalyticHelperTest, CountsAndFunnelStepsCarryAcrossARestartThroughThePauseNotice) {
    {
        Launch launch(data.Path());
        launch.StartDispatcher();
        UntilReady(launch);
        // Three fails here and one in the next launch must number 1, 2, 3, 4; a counter that was
        // not carried over would start again at 1.
        for (int i = 0; i < 3; ++i) AnalyticEventFunnel::LogSongFail(SongGroup{}, MissGroup{});
        AnalyticEventFunnel::LogLoadingStart(0.5f);
        AnalyticEventFunnel::LogLoadingStart(0.7f);  // once per install
        launch.Quit();
    }
    {
        Launch launch(data.Path());
        AnalyticEventFunnel::LogLoadingStart(0.2f);  // queued: the stored set drops it as it drains
        AnalyticEventFunnel::LogLoadingEnd(0.9f);
        launch.StartDispatcher();
        UntilReady(launch);
        AnalyticEventFunnel::LogSongFail(SongGroup{}, MissGroup{});
        launch.Frames(4);
        launch.Quit();
    }
    // Read from the folder after both launches have ended, so the lines of the two runs come back
    // as one list.
    const auto events = Testing::ReadSink(data.Path() / "analytics", "events");
    const auto fails = Named(events, "FN_Song_Fail");
    ASSERT_EQ(fails.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Count(fails[std::size_t(i)]), i + 1);
    const auto starts = Named(events, "FN_Loading_Start");
    ASSERT_EQ(starts.size(), 1u);
    // Of the three loading starts logged with 0.5, 0.7 and 0.2, only the first is kept. The 0.7 is
    // refused within the same launch, the 0.2 by the set stored before the restart.
    EXPECT_FLOAT_EQ(float(Param(starts[0], "loading_time").AsDouble()), 0.5f);
    EXPECT_EQ(Named(events, "FN_Loading_End").size(), 1u);
    EXPECT_TRUE(log.Has("Funnel events: FN_Loading_Start"));
}

// The first launch stores the loading start as sent, the second quits before reading it, and the
// third logs it again. If the early pause wrote the still empty set over the stored one, the third
// launch would send the step a second time and the final count would be 2.
TEST_F(AnalyticHelperTest, APauseBeforeTheStoredValuesAreReadLeavesThemAlone) {
    {
        Launch launch(data.Path());
        launch.StartDispatcher();
        UntilReady(launch);
        AnalyticEventFunnel::LogLoadingStart(1);
        launch.Quit();
    }
    {
        Launch launch(data.Path());
        launch.StartDispatcher();
        launch.Quit();  // in the very frame the dispatcher is made, before it has read anything
    }
    {
        Launch launch(data.Path());
        launch.StartDispatcher();
        UntilReady(launch);
        AnalyticEventFunnel::LogLoadingStart(1);
        launch.Frames(2);
    }
    EXPECT_EQ(Named(Testing::ReadSink(data.Path() / "analytics", "events"), "FN_Loading_Start").size(), 1u);
}

TEST_F(AnalyticHelperTest, DamagedStoredValuesCountAsAbsent) {
    {
        Engine::Preferences prefs(data / "prefs.json");
        // The list lacks its closing bracket and cannot be parsed. If the step named in it were
        // honoured all the same, the loading start logged below would be dropped and no event
        // would come out.
        prefs.SetString(AnalyticHelper::FUNNEL_EVENT_KEY, "[\"FN_Loading_Start\"");
        prefs.SetString(AnalyticHelper::EVENT_COUNTER_KEY, "{\"EventName\":1}");
        ASSERT_TRUE(prefs.Save());
    }
    Launch launch(data.Path());
    launch.StartDispatcher();
    UntilReady(launch);
    AnalyticEventFunnel::LogLoadingStart(1);
    launch.Frames(1);
    const auto events = launch.Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(Count(events[0]), 1);
    EXPECT_TRUE(log.Has("damaged"));
}

TEST_F(AnalyticHelperTest, ValueKindsReachEachServiceInItsOwnForm) {
    Launch launch(data.Path());
    launch.StartDispatcher();
    UntilReady(launch);
    // One set of parameters goes to both services. The event service gets the bool as the text
    // "true" and loses the empty and the other-kind value, while the product service keeps a real
    // bool, a null and the text "Duet".
    Sdk::Parameters p;
    p.Add("flag", true);
    p.Add("int", std::int32_t(3));
    p.Add("real", 1.25f);
    p.Add("text", "NULL");
    p.Add("none", Sdk::ParameterValue());
    p.Add("kind", Sdk::OtherValue{"Duet"});
    // A caller's own value under the reserved key does not survive: 99 is replaced by the real
    // count, 1, and the clash is logged.
    p.Add("accummulated_count", std::int32_t(99));
    AnalyticHelper::LogEventNormal("kinds", p, true);
    launch.Frames(1);

    const auto event = launch.Events().at(0);
    EXPECT_EQ(Param(event, "flag"), Engine::Json("true"));
    EXPECT_EQ(Param(event, "int"), Engine::Json(3));
    EXPECT_DOUBLE_EQ(Param(event, "real").AsDouble(), 1.25);
    EXPECT_EQ(event.Find("params")->Find("none"), nullptr);
    EXPECT_EQ(event.Find("params")->Find("kind"), nullptr);
    EXPECT_EQ(Count(event), 1);  // overwritten, with an error
    EXPECT_TRUE(log.Has("Accumulated count already exists from event: kinds"));

    const auto tracked = launch.Product().at(0);
    EXPECT_EQ(Param(tracked, "flag"), Engine::Json(true));
    EXPECT_TRUE(Param(tracked, "none").IsNull());
    EXPECT_EQ(Param(tracked, "kind"), Engine::Json("Duet"));
}

TEST_F(AnalyticHelperTest, AdEventsGoToTheEventServiceOnlyWithTheirExactKeys) {
    Launch launch(data.Path());
    // Both ad events are logged before the dispatcher exists, so they take the queued path; six
    // frames leave room for start-up and for draining two events.
    AnalyticEventAd::LogVideoadsShow("offline", "replay", "local", "12", "Song", "Single", "replay", "NULL", "Ad",
                                     "revive", "s-1");
    AnalyticEventAd::LogOpenadsRequest("offline", "home", "local", "OpenApp");
    launch.StartDispatcher();
    launch.Frames(6);
    const auto events = launch.Events();
    ASSERT_EQ(Names(events), (std::vector<std::string>{"videoads_show", "openads_request"}));
    std::vector<std::string> keys;
    for (const auto& [k, v] : events[0].Find("params")->AsObject()) keys.push_back(k);
    // Comparing vectors checks the order of the keys as well as their names: the eleven arguments
    // in the order they were passed, then the count at the end.
    EXPECT_EQ(keys, (std::vector<std::string>{"connection", "location", "mediation", "song_id", "song_name",
                                              "song_mode", "song_play_type", "song_order", "song_unlock_type", "reward",
                                              "song_session_id", "accummulated_count"}));
    EXPECT_EQ(Param(events[1], "ads_type").AsString(), "OpenApp");
    EXPECT_TRUE(launch.Product().empty());
}

TEST_F(AnalyticHelperTest, SongEventsCarryTheirOwnKeySets) {
    Launch launch(data.Path());
    launch.StartDispatcher();
    UntilReady(launch);
    SongGroup song;
    // The order is held as text, and the events treat it differently. The fail event passes "NULL"
    // on as text, the result event carries the number -1, the preview turns "3" into the number 3,
    // and the replay leaves the key out.
    song.songOrder = "NULL";
    AnalyticEventSong::LogSongFail(song, 2, 150, 12.5f, 0.25f, 9, 100, 1, "s");
    AnalyticEventSong::LogMeResult(song, RunGroup{}, -1, WalletGroup{});
    song.songOrder = "3";
    AnalyticEventSong::LogSongPreview(song);
    AnalyticEventSong::LogSongReplay(song);
    launch.Frames(1);
    const auto events = launch.Events();
    ASSERT_EQ(events.size(), 4u);
    const Engine::Json& fail = *events[0].Find("params");
    EXPECT_EQ(fail.Find("stars"), nullptr);
    EXPECT_EQ(fail.Find("user_level"), nullptr);
    EXPECT_EQ(fail.Find("song_order")->AsString(), "NULL");
    EXPECT_EQ(Param(events[1], "song_order"), Engine::Json(-1));
    EXPECT_EQ(events[1].Find("params")->Find("song_session_id"), nullptr);
    EXPECT_EQ(Param(events[2], "song_order"), Engine::Json(3));
    EXPECT_EQ(events[3].Find("params")->Find("song_order"), nullptr);
}

}  // namespace
}  // namespace Cadenzo
