// The song values that the run's own events carry.

#include "game/gameplay/analytic_event_module.h"
#include "game/game_test_world.h"
#include "game/gameplay/content_loader_module.h"
#include "gameplay_fixture.h"

#include <gtest/gtest.h>

namespace Cadenzo {
namespace {

// The song's own theme and the session's theme are made to differ, so the logged value shows which
// of the two the event was built from.
TEST(AnalyticEventModuleTest, TheRunsEventsNameTheSongsOwnThemeAsItsClickDoes) {
    Engine::Testing::TestFolder data;
    Testing::Launch launch(data.Path());
    launch.StartDispatcher();
    launch.runtime.Scenes().Register("GamePlay", [](Engine::Scene&) {});
    auto flow = std::make_shared<CoreLoopContextFlow>(std::make_shared<ContentLoaderModule>(), "GamePlay", "Home");
    // A song of no theme of its own, dressed by the equipped one.
    SongSessionContext* session = flow->PlaySong(std::make_shared<Testing::FakeSong>(Testing::Chart("."), false));
    ASSERT_NE(session, nullptr);
    // Only the session's data gets this id; FakeSong::Theme() is unchanged.
    session->GetGameMeta().SetThemeId("neon");
    auto& object = launch.Object("Analytics");
    auto& module = object.AddComponent<AnalyticEventModule>();
    module._coreLoopContextFlow = flow.get();
    // Launch::Object returns an inactive object, so the flow pointer is in place before the module
    // becomes active.
    object.SetActive(true);
    module.LogMeStart();
    // Gives the dependency check and the dispatcher time to pass the event on to the sink file
    // that Events() reads.
    launch.Frames(10);

    const auto starts = Testing::Named(launch.Events(), "me_start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].Find("params")->Find("song_id")->AsString(), "42");
    EXPECT_EQ(starts[0].Find("params")->Find("theme")->AsString(), "") << "the song's theme, not the equipped one";
}

}  // namespace
}  // namespace Cadenzo
