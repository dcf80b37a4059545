#include "game/game_test_world.h"
#include "game/progression/song_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Cadenzo {
namespace {

TEST(SongClickTest, EveryStartFromAListSendsTheClickWithItsPositionAndPlacement) {
    Engine::Testing::TestFolder data;
    Testing::Launch launch(data.Path());
    launch.StartDispatcher();
    SongConfig song;
    song.songId = "104";
    song.songName = "Paper Lanterns";
    song.theme = "sea";
    song.unlockType = "ad";
    // The single-mode click reports this tutorial difficulty as "normal", while the duet click
    // reads the duet field and reports "extreme".
    song.difficulty = SongDifficulty::tutorial;
    song.duetDifficulty = SongDifficulty::extreme;
    // The click follows the start: a run that cannot start sends nothing.
    std::vector<std::string> order;
    std::vector<int> requested;
    bool starts = false;
    SongData::SetSessionStarter([&](const SongConfig&, GameMode, const SongPlayRequest& request) {
        order.push_back("start " + request.placement);
        requested.push_back(request.order);
        // Captured by reference, so flipping the flag below turns later starts into successful
        // ones without installing a new starter.
        return starts;
    });
    SongData::PlaySong(song, GameMode::Single, "result", 0, false);
    // Frames run before the check, so an event that was merely queued would have had time to show
    // up.
    launch.Frames(2);
    EXPECT_TRUE(Testing::Named(launch.Events(), "song_click").empty());
    starts = true;
    SongData::PlaySong(song, GameMode::Single, "home", 2, false);
    // Positions count from 0 and orders from 1: position 2 becomes order 3, and -1 becomes 0.
    SongData::PlaySong(song, GameMode::Duet, "discovery", -1, false);
    SongData::PlaySongOffList(song, GameMode::Single, "tunebox");
    launch.Frames(10);
    // The starter refers to locals of this test, so it is removed before they go out of scope.
    SongData::SetSessionStarter({});
    EXPECT_EQ(order, (std::vector<std::string>{"start result", "start home", "start discovery", "start tunebox"}));
    // A cell without a list position keeps order 0; an offer's song has none (-1) for the whole run.
    EXPECT_EQ(requested, (std::vector<int>{1, 3, 0, -1}));

    const auto clicks = Testing::Named(launch.Events(), "song_click");
    ASSERT_EQ(clicks.size(), 3u);
    // Comparing the whole text also pins the key order and the value types: song_order is a
    // string, while user_level is a number.
    EXPECT_EQ(clicks[0].Find("params")->Dump(),
              R"({"song_id":"104","song_name":"Paper Lanterns","song_difficulty":"normal","theme":"sea",)"
              R"("song_mode":"Single","song_play_type":"home","song_order":"3","song_unlock_type":"ad",)"
              R"("location":"home","connection":"offline","user_level":0,"total_stars":0,"coin_balance":0,)"
              R"("skipit_balance":0,"accummulated_count":1})");
    const Engine::Json& second = *clicks[1].Find("params");
    EXPECT_EQ(second.Find("song_mode")->AsString(), "Duet");
    EXPECT_EQ(second.Find("song_difficulty")->AsString(), "extreme");
    EXPECT_EQ(second.Find("song_order")->AsString(), "0");
    EXPECT_EQ(second.Find("location")->AsString(), "discovery");
    // The refused start was not counted: the first click sent carries 1 and this one 2.
    EXPECT_EQ(second.Find("accummulated_count")->Dump(), "2");
    const Engine::Json& offered = *clicks[2].Find("params");
    // The order of -1 from a start outside a list is written as the text "NULL", which sets it
    // apart from the "0" of a cell without a position.
    EXPECT_EQ(offered.Find("song_order")->AsString(), "NULL");
    EXPECT_EQ(offered.Find("song_play_type")->AsString(), "tunebox");
}

}  // namespace
}  // namespace Cadenzo
