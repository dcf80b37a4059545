/*
 * Drives an offscreen game from home into a song and back, reading the profile's CanUpdateNow
 * along the way. The flow is asked for each move and the host's frames carry it out, so RunUntil
 * has to see the arrival before the flag is checked. The expected answers are true at home, false
 * in the song and true at home again.
 */
#include "app/game_host.h"
#include "app/gameplay_scene.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "game/catalogue/song_data_config_asset.h"
#include "game/flow/catalogue_song.h"
#include "game/flow/core_loop_context_flow.h"
#include "game/gameplay/start_hint.h"
#include "game/gameplay/ui_gameplay_module.h"
#include "game/navigation/ui_view_name.h"
#include "game/player/user_data_profile.h"
#include "host_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace Cadenzo {
namespace {

using Testing::FullyShown;
using Testing::ShownViews;

class ProfilePushDuringSongTest : public Testing::HostTest {};

// The periodic profile push waits while a song is played, and may go again once the player is back home.
TEST_F(ProfilePushDuringSongTest, NoPushMayStartWhileASongIsPlayed) {
    GameHost host(DriverOptions(), GameHost::Mode::Offscreen);
    ASSERT_TRUE(StartToFirstSong(host));
    CoreLoopContextFlow& flow = *host.Gameplay()->flow;
    UserDataProfile& profile = UserDataProfile::Instance();
    // The player leaves the tutorial song for home.
    flow.GotoHome().Forget();
    ASSERT_TRUE(RunUntil(host, [&] { return AtHome(host); }, 30));
    // Shows that a push is allowed before the song, so the refusal below comes from playing it.
    EXPECT_TRUE(profile.CanUpdateNow());

    const SongConfig* song = SongDataConfigAsset::Instance()->GetSongConfig("101");
    ASSERT_NE(nullptr, song);
    flow.PlaySong(CatalogueSong::Of(song), GameMode::Single);
    ASSERT_TRUE(RunUntil(host, [&] { return SongReady(host, 2); }, 30));
    EXPECT_FALSE(profile.CanUpdateNow());
    // Runs 120 frames of 1/60 s, two seconds of game time, to show that the refusal lasts beyond
    // the moment the song is ready.
    for (int i = 0; i < 120; ++i) host.RunFrame(1.0 / 60);
    EXPECT_FALSE(profile.CanUpdateNow());

    flow.GotoHome().Forget();
    ASSERT_TRUE(RunUntil(host, [&] { return AtHome(host); }, 30));
    EXPECT_TRUE(profile.CanUpdateNow());
}

}  // namespace
}  // namespace Cadenzo
