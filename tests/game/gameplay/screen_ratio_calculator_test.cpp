/*
 * Places marker objects under a shifted parent and compares the lines the calculator logs with
 * positions worked out by hand.
 */
#include "game/gameplay/screen_ratio_calculator.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "game/game_test_world.h"

#include <gtest/gtest.h>

namespace Cadenzo::Testing {
namespace {

// The diagnostic writes its corner markers' world positions, six decimals each, and skips a missing marker.
TEST(ScreenRatioCalculator, LogsTheCornersWorldPositions) {
    Engine::Runtime runtime;
    auto& board = runtime.Scenes().Persistent().CreateObject("Board");
    // The parent's shift tells world from local positions: the top left marker sits at 1 - 2.8125
    // = -1.8125 across.
    board.GetTransform().SetLocalPosition({1, 0, 0});
    auto& topLeft = board.CreateChild("TopLeft");
    topLeft.GetTransform().SetLocalPosition({-2.8125f, 5, 0});
    auto& calculator = board.AddComponent<ScreenRatioCalculator>();
    calculator._topLeft = &topLeft;

    LogCapture log;
    calculator.GetDefaultPosition();
    // The bottom right marker is still unset here, so one line is written.
    ASSERT_EQ(1u, log.lines.size());
    EXPECT_EQ("topLeft: (-1.812500, 5.000000, 0.000000)", log.lines[0]);

    auto& bottomRight = board.CreateChild("BottomRight");
    bottomRight.GetTransform().SetLocalPosition({2.8125f, -5, 0});
    calculator._bottomRight = &bottomRight;
    log.lines.clear();
    // Both markers are logged again, top left first, which puts the new line at index 1.
    calculator.GetDefaultPosition();
    ASSERT_EQ(2u, log.lines.size());
    EXPECT_EQ("bottomRight: (3.812500, -5.000000, 0.000000)", log.lines[1]);
    runtime.Shutdown();
}

}  // namespace
}  // namespace Cadenzo::Testing
