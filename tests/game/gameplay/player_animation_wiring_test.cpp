#include "game/gameplay/player_animation_wiring.h"
#include "game/figure/player_animation.h"
#include "game/gameplay/gameplay_fixture.h"
#include "game/theme/player_skin_slot.h"

#include <gtest/gtest.h>

namespace Cadenzo::Testing {
namespace {

using S = AnimViewState;

/// Shows whatever state it is given last.
class StateView final : public PlayerView {
public:
    int GetStartLayerIndex() override { return 0; }
    int GetStartSortingLayer() override { return 0; }
    int GetStartSortingOrder() override { return 0; }
    void SetViewToLayerIndex(int) override {}
    void SetViewToSortingLayer(int) override {}
    void SetViewToSortingOrder(int) override {}
    void FlipView(bool) override {}
    void PlayerAnimState(AnimViewState s, bool) override { state = s; }
    AnimViewState GetCurrentState() const override { return state; }
    AnimViewState state = S::None;
};

int DriverCount(const PlayerController& figure) {
    std::vector<PlayerAnimation*> drivers;
    figure.GetGameObject().GetComponentsInChildren(drivers, true);
    int count = 0;
    for (const PlayerAnimation* driver : drivers) count += !driver->IsDestroyed();
    return count;
}

// The figure's views are built when a skin arrives, so the driver comes with each view; the run's events reach the
// view that stands now, and a replaced view takes its handlers with it.
TEST(PlayerAnimationWiring, EachNewViewOfTheFigureFollowsTheRunsHitsMissesAndCountdown) {
    GameplayWorld world;
    SceneRun run(world, Chart("L."));
    Engine::Event<int> countDown;
    ConnectPlayerAnimation(*run.figure, world.logic, {}, {}, countDown);
    PlayerSkinSlot slot;
    slot.playerViewAsset = [](Engine::GameObject& parent) -> PlayerView* {
        return &parent.CreateChild("PlayerView").AddComponent<StateView>();
    };
    run.figure->OnPlayerSkinSlotLoaded(&slot);
    auto* view = dynamic_cast<StateView*>(run.figure->PlayerView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(DriverCount(*run.figure), 1);

    run.Start();
    run.Hit(0, ContactSide::PerfectBox);
    EXPECT_EQ(view->state, S::HitLongNote1);
    world.logic->OnTileWrong(*run.tiles[1]);
    EXPECT_EQ(view->state, S::MissBlock);
    countDown.Invoke(3);
    EXPECT_EQ(view->state, S::Fail);

    run.figure->OnPlayerSkinSlotLoaded(&slot);
    world.Step();
    auto* next = dynamic_cast<StateView*>(run.figure->PlayerView());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(DriverCount(*run.figure), 1);
    EXPECT_EQ(next->state, S::Idle);
    countDown.Invoke(3);
    EXPECT_EQ(next->state, S::Fail);
}

// A skin slot without a view template (or no slot at all) still dresses the figure: in the skin catalogue's
// default skin, standing idle.
TEST(PlayerAnimationWiring, ASlotWithoutAViewGivesTheFigureTheDefaultSkin) {
    GameplayWorld world;
    SceneRun run(world, Chart("L."));
    PlayerSkinSlot empty;
    for (PlayerSkinSlot* slot : {&empty, static_cast<PlayerSkinSlot*>(nullptr)}) {
        run.figure->OnPlayerSkinSlotLoaded(slot);
        world.Step();
        PlayerView* view = run.figure->PlayerView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetCurrentState(), S::Idle);
    }
}

}  // namespace
}  // namespace Cadenzo::Testing
