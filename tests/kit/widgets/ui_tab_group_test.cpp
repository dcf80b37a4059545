/*
 * Checks that a tab group keeps a single tab on, raises its event only for selections that should
 * notify, and lets go of its tabs. The fixture builds three tabs in a live scene and records each
 * id the group raises; a test then selects by Init, by click or by id and compares that record
 * with the tabs' own state.
 */
#include "kit/widgets/ui_tab_group.h"

#include "engine/scene/runtime.h"
#include "engine/ui/visual_state_switcher.h"
#include "kit/widgets/ui_tab.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace GameKit {
namespace {

struct TabFixture : ::testing::Test {
    Engine::Runtime runtime;
    std::vector<UITab*> tabs;
    std::vector<std::string> raised;
    // Declared last, so it is destroyed first, while the tabs owned by the runtime's scene and the
    // list its callback writes to still exist.
    UITabGroup group;

    void SetUp() override {
        runtime.Scenes().Register("Main", [](Engine::Scene&) {});
        runtime.Scenes().LoadSceneAsync("Main");
        runtime.RunFrame(1.0 / 60);
        runtime.RunFrame(1.0 / 60);
        for (const char* id : {"all", "new", "hot"}) tabs.push_back(&MakeTab(id));
        group.OnTabSelected.Add([this](const std::string& id) { raised.push_back(id); });
    }
    UITab& MakeTab(const std::string& id) {
        auto& o = runtime.Scenes().ActiveScene()->CreateObject(id);
        auto& states = o.AddComponent<Engine::VisualStateSwitcher>();
        states.AddState("On");
        states.AddState("Off");
        auto& tab = o.AddComponent<UITab>();
        tab._visualState = Engine::Handle<Engine::VisualStateSwitcher>(states);
        tab.SetTabId(id);
        return tab;
    }
    // Returns all the tabs that are on, so a second one left on shows up as an extra id. It also
    // checks on the way that the visual state of each tab agrees with its flag.
    std::vector<std::string> OnTabs() const {
        std::vector<std::string> on;
        for (UITab* t : tabs)
            if (t->IsOn()) {
                on.push_back(t->TabId());
                EXPECT_EQ(t->_visualState->CurrentState(), "On");
            } else {
                EXPECT_EQ(t->_visualState->CurrentState(), "Off");
            }
        return on;
    }
    void Click(UITab* tab) {
        Engine::PointerEventData e;
        tab->OnPointerClick(e);
    }
};

TEST_F(TabFixture, InitClampsTheDefaultIndexAndRaisesTheSelection) {
    struct Case {
        int index;
        const char* selected;
    };
    // Out-of-range indices move to the nearest end: -3 gives the first tab and 9 the last, index
    // 2.
    for (Case c : {Case{-3, "all"}, Case{1, "new"}, Case{9, "hot"}}) {
        raised.clear();
        group.Init(tabs, c.index);
        EXPECT_EQ(group.SelectedTab()->TabId(), c.selected);
        EXPECT_EQ(raised, std::vector<std::string>{c.selected});
        EXPECT_EQ(OnTabs(), std::vector<std::string>{c.selected});
    }
    raised.clear();
    group.Init({}, 0);
    EXPECT_EQ(group.SelectedTab(), nullptr);
    EXPECT_TRUE(raised.empty());
    // The old tabs are unhooked: clicking them no longer reaches the group.
    Click(tabs[2]);
    EXPECT_TRUE(raised.empty());
}

TEST_F(TabFixture, ClicksSelectOnceAndSilentSelectionsRaiseNothing) {
    group.Init(tabs, 0);
    raised.clear();
    Click(tabs[0]);
    EXPECT_TRUE(raised.empty());
    Click(tabs[2]);
    EXPECT_EQ(raised, std::vector<std::string>{"hot"});
    EXPECT_EQ(OnTabs(), std::vector<std::string>{"hot"});

    group.SetTabSelectedWithoutNotify("new");
    // An unknown id is ignored: the selection stays on the tab chosen silently just before, and
    // nothing is raised.
    group.SetTabSelected("unknown");
    EXPECT_EQ(raised, std::vector<std::string>{"hot"});
    EXPECT_EQ(OnTabs(), std::vector<std::string>{"new"});
    group.SetTabSelected("all");
    EXPECT_EQ(OnTabs(), std::vector<std::string>{"all"});
    EXPECT_EQ(raised, (std::vector<std::string>{"hot", "all"}));
}

TEST_F(TabFixture, TwoTabsWithOneIdFailInitAndLeaveNoHookBehind) {
    tabs.push_back(&MakeTab("new"));
    // On the heap, so the test can destroy it before clicking; a hook left behind by the failed
    // Init would then call into a dead group.
    auto failed = std::make_unique<UITabGroup>();
    EXPECT_THROW(failed->Init(tabs, 0), std::invalid_argument);
    failed.reset();
    // Every tab, the duplicate included, must have forgotten the destroyed group.
    for (UITab* tab : tabs) Click(tab);
    for (UITab* tab : tabs) EXPECT_EQ(tab->OnTabSelected.Count(), 0u) << tab->TabId();
}

}  // namespace
}  // namespace GameKit
