/*
 * Follows the tester tool from its hidden digit buttons to its panel, its stored switches and its
 * log viewer. The fixture runs a small engine with one empty scene and a preferences file of its
 * own; MakeTool builds a tool there, and Type presses the digits while frames move the time on. A
 * matching code switches on the tool that GMTool2::Instance() returns, which reads the stored
 * switches into the record it shares with its panel. Preferences, log state, settings and render
 * size are shared by the process, so their order of set-up and clean-up matters.
 */
#include "game/gm/editor_gm_tool.h"
#include "game/gm/gm_access_code.h"
#include "game/gm/gm_tool2.h"

#include "engine/platform/preferences.h"
#include "engine/scene/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "kit/debug_panel/combo_to_show_gm_tool.h"
#include "kit/debug_panel/gm_actionables.h"
#include "kit/settings/settings.h"

#include "engine/platform/test_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Cadenzo {
namespace {

using GameKit::GM::GMDataCacher;

// The preferences file is removed both before and after a test, so no stored switch leaks from one
// test into the next. Within a test it stays, which lets a second MakeTool stand for the next
// start of the game.
struct GMFixture : ::testing::Test {
    Engine::Runtime runtime;
    Engine::Testing::TestFolder folder;
    std::filesystem::path file = folder / "prefs.json";
    std::unique_ptr<Engine::Preferences> prefs;
    Engine::Log::Sink previous;
    std::shared_ptr<GameKit::GM::GMGuiConcept> gui =
        std::make_shared<GameKit::GM::GMGuiConcept>(GameKit::GM::GMGuiConcept::Default());
    std::vector<Engine::Button*> buttons;

    void SetUp() override {
        std::filesystem::remove(file);
        prefs = std::make_unique<Engine::Preferences>(file);
        GameKit::GM::SetGMPreferences(prefs.get());
        // Log output is swallowed during the test, and the sink found here is kept so that
        // TearDown can put it back.
        previous = Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
        runtime.Scenes().Register("S", [](Engine::Scene&) {});
        runtime.Scenes().LoadSceneAsync("S");
        // The scene is loaded asynchronously, so frames have to pass before ActiveScene() can be
        // used by the tests.
        runtime.RunFrame(0);
        runtime.RunFrame(0);
        Engine::Canvas::SetRenderSize({1080, 1920});
    }
    void TearDown() override {
        // The runtime shuts down while the preferences are still set, so objects that go away with
        // it never meet a store that has already been taken from them.
        runtime.Shutdown();
        GameKit::GM::SetGMPreferences(nullptr);
        // Opening the panel with the log switch off disables the log for the whole process, so it
        // is turned on again for later tests.
        Engine::Log::SetEnabled(true);
        Engine::Log::SetSink(std::move(previous));
        std::filesystem::remove(file);
    }

    /// The tool with its panel and the hidden buttons 1 to 9, as the first scene has them.
    GMTool2& MakeTool() {
        auto& root = runtime.Scenes().ActiveScene()->CreateObject("GMTool2");
        // The root stays inactive while its parts are added and linked. Were it active, the
        // components could wake before the panel, the code and the buttons are there.
        root.SetActive(false);
        auto& panel = root.CreateChild("Panel").AddComponent<EditorGMTool>();
        panel._gmConcept = gui;
        auto& tool = root.AddComponent<GMTool2>();
        tool.editorGMTool = Engine::Handle<EditorGMTool>(panel);
        auto& combo = root.CreateChild("Combo").AddComponent<GameKit::GM::ComboToShowGMTool>();
        // The code is read here, once per tool, so a test that wants another code has to change
        // the settings before it calls MakeTool.
        combo.passWord = GMAccessCode();
        // The callback looks the tool up when the code matches rather than holding this one, so
        // with several tools made in one test it acts on whichever Instance() returns then.
        combo.onMatched = [] { GMTool2::Instance().ActiveGMTool2(true); };
        buttons.clear();
        for (int i = 1; i <= 9; ++i)
            buttons.push_back(&combo.GetGameObject().CreateChild(std::to_string(i)).AddComponent<Engine::Button>());
        root.SetActive(true);
        runtime.RunFrame(1.0 / 60);  // Start wires the buttons
        return tool;
    }
    bool PanelOn(const GMTool2& tool) const { return tool.editorGMTool->GetGameObject().ActiveSelf(); }
    // Time passes only between digits, not before the first or after the last, so n digits take (n
    // - 1) * secondsBetween.
    void Type(const std::string& digits, double secondsBetween) {
        for (std::size_t i = 0; i < digits.size(); ++i) {
            if (i > 0) runtime.RunFrame(secondsBetween);
            // Button "1" sits at index 0, so '4' presses buttons[3]. Only the digits 1 to 9 are
            // valid; a '0' would index outside the list.
            buttons[static_cast<std::size_t>(digits[i] - '1')]->onClick.Invoke();
        }
    }
};

TEST_F(GMFixture, TheCodeOpensThePanelOnlyWhenTypedWithinSevenSecondsOfTheFirstPress) {
    std::string error;
    GameKit::Settings::SetCurrent(*GameKit::Settings::Parse(R"({"gm": {"code": "428913"}})", error));
    struct Case {
        const char* name;
        std::string before;  ///< typed first, then `wait` seconds pass
        double wait;
        double between;
        bool opens;
    };
    // Six digits have five gaps: 1.0 s apart they take 5 s and fit in the seven, 1.5 s apart they
    // take 7.5 s and do not. A stray 7 followed by 1 s and 2.5 s of typing is still part of the
    // entry and spoils it, while after 7.2 s it has been dropped.
    for (const Case& c :
         {Case{"quick", "", 0, 1.0, true}, Case{"slow", "", 0, 1.5, false},
          Case{"wrong digit first", "7", 1, 0.5, false}, Case{"wrong digit, then the reset", "7", 7.2, 0.5, true}}) {
        SCOPED_TRACE(c.name);
        GMTool2& tool = MakeTool();
        ASSERT_FALSE(PanelOn(tool));
        if (!c.before.empty()) {
            Type(c.before, 0);
            // The wait is run in small frames, so the reset has to come from time adding up over
            // many updates and not from one long step.
            for (double t = 0; t < c.wait; t += 0.1) runtime.RunFrame(0.1);
        }
        Type("428913", c.between);
        EXPECT_EQ(PanelOn(tool), c.opens);
        EXPECT_EQ(GMTool2::IsValid(), true);
    }
    // With the settings emptied there is no code to read, and the built-in one applies.
    GameKit::Settings::SetCurrent({});
    EXPECT_EQ(GMAccessCode(), kDefaultGMCode);
}

TEST_F(GMFixture, SwitchesReadOffUntilThePanelIsOnWhichAppliesTheStoredOnes) {
    GMData stored;
    stored.isNoAds = true;
    stored.isShowFPS = true;
    prefs->SetString(GMDataCacher::LOCAL_CACHE_DATA, stored.ToJson());
    GMTool2& tool = MakeTool();
    auto& fps = runtime.Scenes().ActiveScene()->CreateObject("FPS");
    fps.SetActive(false);
    tool.graphyObj = Engine::Handle<Engine::GameObject>(fps);
    // The stored record says true, yet it is not applied while the panel is closed: until then the
    // game must behave as if no switch were set.
    EXPECT_FALSE(tool.gmData->isNoAds);

    tool.ActiveGMTool2(true);
    EXPECT_TRUE(tool.gmData->isNoAds);
    EXPECT_TRUE(fps.ActiveSelf());           // FPS switch applied at build
    EXPECT_FALSE(Engine::Log::IsEnabled());  // the log switch is off, so is the log
    // Tool and panel hold the same record, not two equal ones, so a toggle pressed on the panel is
    // seen at once by code that asks the tool.
    EXPECT_EQ(tool.gmData, tool.editorGMTool->gmData);
    EXPECT_EQ(tool.editorGMTool->Actionables().size(), 7u + 1u + 17u);

    // Turning "AllWay Show GMTool2" on stores the record and the start preference; the next start opens the panel.
    Engine::Log::SetEnabled(true);
    auto* always = tool.editorGMTool->GetGameObject().Find("AllWay Show GMTool2");
    ASSERT_NE(always, nullptr);
    // Setting the toggle from code runs the same handler as a tap, and that handler writes both
    // the record and the separate start preference.
    always->GetComponent<GameKit::GM::ToggleActionable>()->toggle->SetIsOn(true);
    EXPECT_EQ(prefs->GetInt(GMTool2::kCacheShowKey), 1);
    EXPECT_TRUE(GMTool2::Instance().gmData->isAllwayShowGMTool);
    // This tool gets no typed code: the stored start preference alone opens its panel during the
    // frame that MakeTool runs.
    GMTool2& next = MakeTool();
    EXPECT_TRUE(PanelOn(next));
    EXPECT_TRUE(next.gmData->isAllwayShowGMTool && next.gmData->isNoAds);

    // Closing makes the switches read off again, even those that came from the store.
    next.ActiveGMTool2(false);
    EXPECT_FALSE(next.gmData->isNoAds);
}

TEST_F(GMFixture, TheGamesToolOpensOnItsKeysSlidesItsPanelInAndShowsTheLog) {
    GameKit::Settings::SetCurrent({});
    // Create assembles the game's own tool, unlike the hand-built one of MakeTool, so the names
    // looked up below are those the game really uses.
    GMTool2& tool = GMTool2::Create(*runtime.Scenes().ActiveScene());
    runtime.RunFrame(1.0 / 60);
    ASSERT_FALSE(PanelOn(tool));
    Engine::GameObject* keys = tool.GetGameObject().Find("GMKeys");
    ASSERT_NE(keys, nullptr);
    // All digits are pressed without a frame in between, so the time limit plays no part here.
    for (char digit : std::string(kDefaultGMCode)) {
        auto* key = keys->Find(std::string("GMKey") + digit);
        ASSERT_NE(key, nullptr);
        key->GetComponent<Engine::Button>()->onClick.Invoke();
    }
    ASSERT_TRUE(PanelOn(tool));
    EXPECT_EQ(tool.editorGMTool->Actionables().size(), 7u + 1u + 17u);
    // The panel draws over the log viewer and the FPS read-out, the keys over all three.
    const int panelIndex = tool.editorGMTool->GetGameObject().SiblingIndex();
    // Later siblings are drawn over earlier ones, so a higher index means closer to the viewer.
    EXPECT_GT(panelIndex, tool.reporter->GetGameObject().SiblingIndex());
    EXPECT_GT(panelIndex, tool.graphyObj->SiblingIndex());
    EXPECT_GT(keys->SiblingIndex(), panelIndex);

    // The GM button slides the panel in from the right edge and out again.
    auto* gm = tool.editorGMTool->GetGameObject().Find("GM");
    ASSERT_NE(gm, nullptr);
    gm->GetComponent<Engine::Button>()->onClick.Invoke();
    // A pivot x of 1 is the panel slid in and 0 is slid out. It is checked right after the click,
    // without a frame, so the change must not wait for an update.
    EXPECT_EQ(Engine::RectOf(*tool.editorGMTool->_rectTransform).pivot.x, 1.0f);
    gm->GetComponent<Engine::Button>()->onClick.Invoke();
    EXPECT_EQ(Engine::RectOf(*tool.editorGMTool->_rectTransform).pivot.x, 0.0f);

    // "Invisible Button" hides the GM button's picture, which still slides the panel; a second press shows it.
    auto* invisible = tool.editorGMTool->GetGameObject().Find("GMPanelRect/Viewport/Controls/Invisible Button");
    ASSERT_NE(invisible, nullptr);
    auto* gmImage = gm->GetComponent<Engine::Image>();
    ASSERT_NE(gmImage, nullptr);
    // The colour is taken before the button is hidden, to show that only the alpha changes and the
    // picture can come back in its old tint.
    const Engine::Color shown = gmImage->GetColor();
    auto* gmText = gm->GetComponentInChildren<Engine::Label>();
    ASSERT_NE(gmText, nullptr);
    invisible->GetComponent<GameKit::GM::ButtonActionable>()->me->onClick.Invoke();
    EXPECT_EQ(gmImage->GetColor().a, 0.0f);
    EXPECT_EQ(gmImage->GetColor().r, shown.r);
    EXPECT_EQ(gmText->GetColor().a, 0.0f) << "the text on the button would still show it";
    // A picture with alpha 0 is still an active button, so the click goes through and the pivot
    // returns to 1.
    gm->GetComponent<Engine::Button>()->onClick.Invoke();
    EXPECT_EQ(Engine::RectOf(*tool.editorGMTool->_rectTransform).pivot.x, 1.0f);
    invisible->GetComponent<GameKit::GM::ButtonActionable>()->me->onClick.Invoke();
    EXPECT_EQ(gmImage->GetColor().a, 1.0f);
    EXPECT_EQ(gmText->GetColor().a, 1.0f);

    // As the logger switch does: the log on, the viewer shown.
    Engine::Log::SetEnabled(true);
    tool.ShowLogUIPanel(true);
    // The viewer gets a frame to start before the warning is logged.
    runtime.RunFrame(1.0 / 60);
    Engine::Log::Warning("first line\nsecond line");
    ASSERT_FALSE(tool.reporter->Lines().empty());
    // The viewer keeps one row per message: the level's letter and the text up to the first line
    // break.
    EXPECT_EQ(tool.reporter->Lines().back(), "W first line");
    EXPECT_TRUE(tool.reporter->show);
}

TEST_F(GMFixture, AToolWithoutAPanelReadsTheStoreWhenSwitchedOn) {
    // Without a panel nothing is built, so no graph or log switch acts: the record is only read.
    prefs->SetString(GMDataCacher::LOCAL_CACHE_DATA, R"({"isShowFPS":true,"isShowLogUI":true,"isUnlockAllSong":true})");
    // Instance() creates a tool when the scenes hold none, so callers may read gmData without a
    // null check. Such a tool starts with its switches off, like any other.
    GMTool2& tool = GMTool2::Instance();  // none in the scenes: made on the persistent scene, no panel
    EXPECT_EQ(tool.GetGameObject().Name(), "[@GMTool2]");
    EXPECT_FALSE(tool.gmData->isUnlockAllSong);
    tool.ActiveGMTool2(true);
    EXPECT_TRUE(tool.gmData->isUnlockAllSong);
    EXPECT_TRUE(tool.gmData->isShowLogUI);
    // Both calls must return quietly although the handles they would act on are empty.
    tool.ShowGraphyFPS(true);  // no graph and no viewer: skipped
    tool.ShowLogUIPanel(true);
}

TEST(GMDataForm, StoredAsOneObjectInFieldOrderAndReadFresh) {
    GMData data;
    data.isShowFPS = true;
    // The whole text is compared, so a renamed, moved or added field fails here. Stored records
    // are read back by these names, and a rename would lose the tester's saved switch.
    EXPECT_EQ(data.ToJson(),
              R"({"isAllwayShowGMTool":false,"isShowFPS":true,"isShowLogUI":false,"isUseSongListDebug":false,)"
              R"("isUseAvatarListDebug":false,"isUseCharacterDebug":false,"isUseDiscoveryDebug":false,)"
              R"("isUseLevelRewardDebug":false,"isUseTrialSongDebug":false,"isUseThemeDebug":false,)"
              R"("isUseDailyFreeSongDebug":false,"isUseAdBreakDebug":false,"isUseOfferDebug":false,)"
              R"("isUnlockAllSong":false,"isNoAds":false,"isAutoPlay":false,"isUseAdjustSandbox":false})");
    auto record = std::make_shared<GMData>();
    record->isNoAds = true;
    // The key "unknown" is skipped without failing the read, and isNoAds, true before but absent
    // from the text, ends at its default of false.
    GMDataCacher::SetData(record, R"({"isShowFPS":true,"unknown":1})");
    EXPECT_TRUE(record->isShowFPS);
    EXPECT_FALSE(record->isNoAds);  // a new record, not a merge into the old one
}

}  // namespace
}  // namespace Cadenzo
