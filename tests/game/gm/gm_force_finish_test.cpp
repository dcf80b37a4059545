#include "game/gameplay/gameplay_fixture.h"
#include "game/gm/editor_gm_tool.h"

#include <gtest/gtest.h>

namespace Cadenzo::Testing {
namespace {

struct Ended {
    int count = 0;
    bool cleared = false;
};

TEST(GMForceFinish, EndsTheRunningSongAsClearedWithFullScoreAndLeavesAFinishingOneAlone) {
    GameplayWorld world;
    auto& object = world.runtime.Scenes().ActiveScene()->CreateObject("GMPanel");
    EditorGMTool& panel = object.AddComponent<EditorGMTool>();
    Ended ended;
    world.logic->OnGameEndedEvt.Add(std::function<void(NoteData*, bool, bool)>([&ended](NoteData*, bool, bool cleared) {
        ++ended.count;
        ended.cleared = cleared;
    }));

    // Outside a song, or without the flow the panel was given, nothing happens.
    panel.ForceFinishGame();
    EXPECT_EQ(ended.count, 0);

    SceneRun run(world, Chart("....."));
    run.Start();
    run.Hit(0, ContactSide::PerfectPlusBox);
    panel.ForceFinishGame();
    EXPECT_EQ(ended.count, 0);

    panel._coreLoopContextFlow = Engine::Handle<CoreLoopContextFlow>(world.flow.get());
    panel.ForceFinishGame();
    ASSERT_EQ(ended.count, 1);
    EXPECT_TRUE(ended.cleared);
    const int maxScore = world.scoring->ScoreProfileInUse()->MaxScore;
    EXPECT_GT(maxScore, 0);
    EXPECT_EQ(run.Stats().ScoreInt(), maxScore);
    EXPECT_EQ(run.Stats().StarCollected(), 6);

    // A second press while the run ends changes nothing the result screen shows.
    run.Stats().CheatStats(1);
    panel.ForceFinishGame();
    EXPECT_EQ(ended.count, 1);
    EXPECT_EQ(run.Stats().ScoreInt(), 1);
}

}  // namespace
}  // namespace Cadenzo::Testing
