#include "game/style/button_interactive.h"

#include "engine/scene/game_object.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"

#include <gtest/gtest.h>

namespace Cadenzo {
namespace {

// The feel runs on real time, so a paused game's buttons still answer; the button's own press scale gives way to
// it, and a button that takes no taps does not move.
TEST(ButtonInteractive, APressShrinksAndAReleaseRestoresInRealTimeUnlessTheButtonIsOff) {
    Engine::Runtime runtime;
    runtime.Scenes().Register("Main", [](Engine::Scene&) {});
    runtime.Scenes().LoadSceneAsync("Main");
    auto frames = [&runtime](int n) {
        for (int i = 0; i < n; ++i) runtime.RunFrame(1.0 / 60);
    };
    frames(2);
    auto& object = runtime.Scenes().ActiveScene()->CreateObject("Play");
    object.GetTransform().SetLocalScale(glm::vec3(2));
    auto& button = object.AddComponent<Engine::Button>();
    auto& feel = object.AddComponent<ButtonInteractive>();
    frames(1);
    EXPECT_EQ(feel.OriginalScale(), glm::vec3(2));

    Engine::Time::SetTimeScale(0);
    Engine::PointerEventData press;
    button.OnPointerDown(press);
    frames(12);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, 2 * 0.9f) << "0.1 s of real time, no extra press scale";
    button.OnPointerUp(press);
    frames(12);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, 2.f);

    button.interactable = false;
    button.OnPointerDown(press);
    frames(12);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, 2.f);
    Engine::Time::SetTimeScale(1);
    runtime.Shutdown();
}

}  // namespace
}  // namespace Cadenzo
