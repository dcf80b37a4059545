/*
 * Drives the tester's panel from button press to effect on a fully assembled ad world. The world's
 * constructor builds the panel's controls, Tap then finds a control by its label and fires its
 * click, and the tests read the result from the player profile, the counting server or the list of
 * debugger lines. No frame runs between a press and its check, so an action has to take effect
 * within the click itself. The resolution test skips the buttons and calls the panel directly,
 * against the render size shared by the whole process.
 */
#include "game/ads/ad_world.h"
#include "game/gm/editor_gm_tool.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/online/server_profile.h"
#include "kit/debug_panel/gm_actionables.h"
#include "kit/debug_panel/gm_gui_concept.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Cadenzo {
namespace {

/// Counts the pushes.
struct CountingServer final : IServerAdapter {
    int pushes = 0;
    Engine::Task<ServerUpdateType> UpdateData(IServerProfile&) override {
        ++pushes;
        co_return ServerUpdateType::NoChange;
    }
    Engine::Task<std::shared_ptr<IServerData>> FetchData(IServerProfile&) override { co_return nullptr; }
};

/// The game's panel with its controls built, beside the ad services and a player profile.
struct GMActionWorld {
    AdWorld ads;
    EditorGMTool* panel = nullptr;

    GMActionWorld() {
        auto& object = ads.launch.Object("GMPanel");
        panel = &object.AddComponent<EditorGMTool>();
        // The concept has to be in place before the object goes active and DoUIInit runs, because
        // Tap can only find controls that already exist.
        panel->_gmConcept = std::make_shared<GameKit::GM::GMGuiConcept>(GameKit::GM::GMGuiConcept::Default());
        object.SetActive(true);
        panel->DoUIInit();
    }
    /// Taps the panel's button with that label, as a tester does.
    void Tap(const std::string& label) {
        Engine::GameObject* control = panel->GetGameObject().Find(label);
        // A failed ASSERT leaves only Tap, not the calling test, so the checks after a missing
        // button still run and may fail too.
        ASSERT_NE(control, nullptr) << label;
        auto* button = control->GetComponent<GameKit::GM::ButtonActionable>();
        ASSERT_TRUE(button && button->me) << label;
        button->me->onClick.Invoke();
    }
};

TEST(GMActions, TheWalletAndProfileButtonsReachThePlayersProfile) {
    GMActionWorld world;
    UserDataProfile& profile = world.ads.Profile();
    CountingServer server;
    profile.SetServerAdapter(&server);
    struct Case {
        const char* label;
        int stars, gold, skipit, pushes;
    };
    for (const Case& c : {Case{"Add Star", 1, 0, 0, 0}, Case{"Add Gold", 0, 10, 0, 0}, Case{"Add Skipit", 0, 0, 2, 0},
                          Case{"Force Update User Data Profile", 0, 0, 0, 1}}) {
        SCOPED_TRACE(c.label);
        // The cases share one profile and their effects add up, so each compares differences:
        // after "Add Star" the star total stays raised while "Add Gold" must change it by 0.
        const int stars = profile.TotalStar(), gold = profile.Gold(), skipit = profile.Skipit();
        const int pushes = server.pushes;
        world.Tap(c.label);
        EXPECT_EQ(profile.TotalStar() - stars, c.stars);
        EXPECT_EQ(profile.Gold() - gold, c.gold);
        EXPECT_EQ(profile.Skipit() - skipit, c.skipit);
        EXPECT_EQ(server.pushes - pushes, c.pushes);
    }
    // The profile holds a plain pointer to the local server, which is destroyed before the world,
    // so it is detached first.
    profile.SetServerAdapter(nullptr);
}

TEST(GMActions, TheDebuggerButtonShowsWhatTheMediationServiceHolds) {
    GMActionWorld world;
    world.Tap("Show MAX Debugger");
    // A reference, so the second press below is seen through the same name.
    const std::vector<std::string>& lines = world.ads.presenter->debugger;
    for (const std::string expected :
         {"House ads, started", "interstitial: ready (unit-inter-7)", "rewarded: ready (unit-reward-7)"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected;

    // A shown ad is used up, and the debugger says so the next time.
    world.ads.mediation->Show(Sdk::AdFormat::Interstitial, "unit-inter-7");
    world.Tap("Show MAX Debugger");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "interstitial: none loaded (unit-inter-7)"), lines.end());
}

TEST(GMActions, TheResolutionCommandLowersTheRenderSizeOnlyAndKeepsTheProportion) {
    GMActionWorld world;
    struct Case {
        glm::ivec2 screen;
        float scale;
        glm::ivec2 expected;
    };
    // Scaling 720x1600 by 0.75 would give 540x1200, but the width stops at 640 and the height
    // follows: 640 * 1600 / 720 is about 1422. A screen already 640 wide stays as it is.
    for (const Case& c : {Case{{1440, 3200}, 0.75f, {1080, 2400}}, Case{{720, 1600}, 0.75f, {640, 1422}},
                          Case{{640, 1400}, 0.75f, {640, 1400}}, Case{{1440, 3200}, 1.0f, {1440, 3200}}}) {
        Engine::Canvas::SetRenderSize(glm::vec2(c.screen));
        world.panel->UpdateScreenResolution(c.scale);
        EXPECT_EQ(glm::ivec2(Engine::Canvas::RenderSize()), c.expected);
    }
    Engine::Canvas::SetRenderSize({1080, 1920});
}

}  // namespace
}  // namespace Cadenzo
