/*
 * Runs the resolution service in a bare runtime and checks what render size it settles on. A
 * helper wires the service to a hardware comparison and to two callbacks that read and write a
 * local size, then steps frames and returns the final size with a count of the writes. The test
 * calls it with two references, one that should leave the size alone and one that should force the
 * smallest scale.
 */
#include "game/flow/game_resolution_manager.h"

#include "engine/scene/runtime.h"
#include "kit/hardware/hardware_comparison_method.h"

#include <gtest/gtest.h>

namespace Cadenzo {
namespace {

struct Chosen {
    glm::ivec2 size;
    int sets = 0;
    bool done = false;
};

/// Runs the service on this machine against `reference` with a 1080 x 2340 render size.
Chosen RunService(const GameKit::SimpleHardwareInfo& reference) {
    Engine::Runtime runtime;
    runtime.Scenes().Register("Main", [](Engine::Scene&) {});
    runtime.Scenes().LoadSceneAsync("Main");
    // The scene load is asynchronous, so frames run before ActiveScene() is dereferenced.
    runtime.RunFrame(1.0 / 60);
    runtime.RunFrame(1.0 / 60);
    auto& object = runtime.Scenes().ActiveScene()->CreateObject("Resolution");
    auto& method = object.AddComponent<GameKit::HardwareComparisonMethod>();
    method.benchmarkHardware = reference;
    auto& service = object.AddComponent<GameResolutionManager>();
    Chosen chosen{{1080, 2340}};
    service._hardwareComparisonMethod = &method;
    // Reads see earlier writes through the same variable, so a second shrink would start from the
    // reduced size and show up in both size and sets.
    service.readRenderSize = [&] { return chosen.size; };
    service.setRenderSize = [&](glm::ivec2 size) {
        chosen.size = size;
        ++chosen.sets;
    };
    service.InitInternal([&](bool ok, const std::string&) { chosen.done = ok; });
    for (int i = 0; i < 3; ++i) runtime.RunFrame(1.0 / 60);
    EXPECT_TRUE(chosen.done);  // at once: start-up never waits for the choice
    EXPECT_FALSE(service.IsInitialized());
    // These 90 frames add 1.5 s of game time, within which the choice must be finished.
    for (int i = 0; i < 90; ++i) runtime.RunFrame(1.0 / 60);
    EXPECT_TRUE(service.IsInitialized());
    runtime.Shutdown();
    return chosen;
}

TEST(GameResolutionManagerTest, ThisDesktopKeepsItsFullSizeAndAWeakerDeviceShrinksOnce) {
    const Chosen desktop = RunService(GameKit::HardwareComparisonMethod::DefaultBenchmark());
    EXPECT_EQ(desktop.sets, 0);
    EXPECT_EQ(desktop.size, glm::ivec2(1080, 2340));

    // Against a reference far stronger than any machine, this one is in the lowest tier.
    GameKit::SimpleHardwareInfo giant = GameKit::HardwareComparisonMethod::DefaultBenchmark();
    giant.deviceType = GameKit::DeviceType::Desktop;
    giant.gpuMemory = giant.systemMemory = 1 << 22;
    giant.processorCount = 4096;
    giant.processorFrequency = 100000;
    const Chosen weak = RunService(giant);
    EXPECT_EQ(weak.sets, 1);
    // The lowest scale, 0.5, would give a width of 540; it is raised to 640, and the height
    // follows as 640 * 2340 / 1080 = 1386.7, rounded to 1387.
    EXPECT_EQ(weak.size, glm::ivec2(640, 1387));
}

}  // namespace
}  // namespace Cadenzo
