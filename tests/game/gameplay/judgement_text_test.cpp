/*
 * Sends one judgement through a played hit and a second straight through the scoring event, then
 * reads which of the particle systems under the board's Judgement object is playing. The words and
 * the run share one scoring module, so both routes reach the same text.
 */
#include "engine/graphics/particle_system.h"
#include "game/board/board_sorting.h"
#include "game/board/hud/wow_text_ui.h"
#include "game/gameplay/gameplay_fixture.h"

#include <gtest/gtest.h>

namespace Cadenzo::Testing {
namespace {

// Each scored hit flashes its own word, and a new judgement cuts the one before it off.
TEST(JudgementText, EveryScoredHitShowsItsWordAloneAndAHitInTheRunReachesIt) {
    GameplayWorld world;
    SceneRun run(world, Chart("..."));
    auto& board = world.runtime.Scenes().ActiveScene()->CreateObject("Board");
    WowTextUI::Build(board, RhythmTile::Core::InterfaceReference<ScoreCaculatorModule>::Weak(world.scoring),
                     BoardSorting::Effect);
    world.Step();
    auto playing = [&] {
        std::string shown;
        for (const char* name : {"PerfectPlus", "Perfect", "Great"}) {
            const auto* system = board.Find(std::string("Judgement/") + name)->GetComponent<Engine::ParticleSystem>();
            // Names are joined, so two words playing together would read as "PerfectPlus Great"
            // and fail the comparison with a single name.
            if (system->IsPlaying()) shown += shown.empty() ? name : std::string(" ") + name;
        }
        return shown;
    };
    EXPECT_EQ(playing(), "");

    run.Start();
    run.Hit(0, ContactSide::PerfectPlusBox);
    EXPECT_EQ(playing(), "PerfectPlus");
    // No step runs between this and the check, so the switch must happen inside the event call.
    world.scoring->OnPerfectProfileHiting.Invoke(PerfectLevel::Great);
    EXPECT_EQ(playing(), "Great");
    world.Step();
    const auto* perfectPlus = board.Find("Judgement/PerfectPlus")->GetComponent<Engine::ParticleSystem>();
    EXPECT_EQ(perfectPlus->ParticleCount(), 0) << "the word cut off is cleared at once";
}

}  // namespace
}  // namespace Cadenzo::Testing
