/*
 * Checks that a song started through the static SongData::PlaySong reaches the connected flow with
 * its song, difficulty and origin. The same song is started twice, and the outcome is read from
 * the flow's session context and the static AnalyticPlayValues.
 */
#include "app/catalogue_song_starter.h"

#include "engine/scene/runtime.h"
#include "game/flow/core_loop_context_flow.h"
#include "game/gameplay/analytic_play_values.h"
#include "game/gameplay/content_loader_module.h"
#include "game/progression/song_data.h"

#include <gtest/gtest.h>

namespace Cadenzo {
namespace {

// A catalogue start goes through the song flow with the catalogue's song, and carries where it came from.
TEST(CatalogueSongStarter, StartsARunWithTheSongAndWhereItCameFrom) {
    Engine::Runtime runtime;
    auto flow = std::make_shared<CoreLoopContextFlow>(std::make_shared<ContentLoaderModule>(), "GamePlay", "Home");
    ConnectCatalogueToFlow(*flow);
    SongConfig song;
    song.songId = "12";
    song.songName = "Ember Road";
    song.difficulty = SongDifficulty::hard;
    song.OnRecordDeserialize();

    SongData::PlaySong(song, GameMode::Single, "result", 2, true);
    SongSessionContext* run = flow->SongSessionContext();
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->SongConfig()->SongId(), "12");
    EXPECT_EQ(run->SongConfig()->DifficultyIndex(GameMode::Single), 1);
    EXPECT_TRUE(run->GetGameMeta().FromRecommendedSongListResult());
    EXPECT_TRUE(run->GetGameMeta().HasRWInSession());
    EXPECT_EQ(AnalyticPlayValues::SongPlayType, "result");
    // The position passed as 2 is reported as 3, counting from one; the second start's -1 is
    // reported unchanged.
    EXPECT_EQ(AnalyticPlayValues::SongOrder, 3);

    SongData::PlaySong(song, GameMode::Single, "home", -1, false);
    // Asked of the flow again, since `run` was taken before this second start.
    EXPECT_FALSE(flow->SongSessionContext()->GetGameMeta().FromRecommendedSongListResult());
    EXPECT_EQ(AnalyticPlayValues::SongOrder, -1);
    // The starter is static while `flow` is local, so it must not stay set for later tests.
    SongData::SetSessionStarter(nullptr);
}

}  // namespace
}  // namespace Cadenzo
