/*
 * Pushes hand-made events through the real SDL queue and checks what one BeginFrame makes of them:
 * notices on AppEvents and key state on Input. Both are static state, so the test flushes the
 * queue and resets AppEvents before it listens, and removes its listeners at the end.
 */
#include "engine/platform/platform_events.h"
#include "engine/platform/app_events.h"
#include "engine/platform/input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine {
namespace {

void PushWindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    SDL_PushEvent(&e);
}

void PushKey(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

TEST(PlatformEvents, SystemEventsBecomeNoticesAndKeys) {
    // The hint has to come before the video subsystem starts, which is when SDL picks its driver.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // Pumping first brings start-up events into the queue, so that the flush drops them too and
    // none reaches the lists compared below.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    AppEvents::Reset();
    std::vector<std::string> heard;
    auto a = AppEvents::OnPause.Add([&](bool paused) { heard.push_back(paused ? "pause" : "resume"); });
    auto b = AppEvents::OnQuitRequested.Add([&] { heard.push_back("quit"); });

    PlatformEvents events;
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);  // not a pause
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    PushKey(SDLK_a, true);
    PushKey(SDLK_RETURN, true);
    PushKey(SDLK_RETURN, false);
    events.BeginFrame();
    EXPECT_EQ(heard, (std::vector<std::string>{"pause", "resume"}));
    EXPECT_TRUE(Input::GetKey(Key::A));
    EXPECT_TRUE(Input::GetKeyDown(Key::A));
    // GetKey tells the state after all the frame's events, while GetKeyDown still remembers a
    // press that has already ended.
    EXPECT_FALSE(Input::GetKey(Key::Enter));
    EXPECT_TRUE(Input::GetKeyDown(Key::Enter));  // pressed and released within the frame

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    events.BeginFrame();
    // A quit is announced as a pause first, so pause listeners have run before the quit is heard.
    EXPECT_EQ(heard, (std::vector<std::string>{"pause", "resume", "pause", "quit"}));
    EXPECT_TRUE(AppEvents::QuitRequested());
    // No key event came in this frame: A is still held but no longer newly pressed.
    EXPECT_FALSE(Input::GetKeyDown(Key::A));
    EXPECT_TRUE(Input::GetKey(Key::A));

    // The listeners refer to the local `heard`, so they must be gone before it is.
    AppEvents::OnPause.Remove(a);
    AppEvents::OnQuitRequested.Remove(b);
    AppEvents::Reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace Engine
