/*
 * Checks which of four visual states an ad button takes from the player's skip-it items, the
 * skip-it feature and, on the revive variant, the ad stage it is told to show. One replacer
 * follows profile changes by itself, while the other changes when ShowStageABAd is called. The
 * profile is static, so the fixture opens it anew in a data folder of its own.
 */
#include "screens/ads/ui_skip_it_replacer.h"

#include "engine/platform/paths.h"
#include "engine/platform/test_folder.h"
#include "engine/ui/visual_state_switcher.h"
#include "game/player/user_data_api.h"
#include "game/player/user_data_profile.h"
#include "screens/screen_fixture.h"

namespace Cadenzo {
namespace {

struct SkipItFixture : Testing::ScreenFixture {
    Engine::Testing::TestFolder data;
    void SetUp() override {
        Engine::Paths::Configure({.assetRoot = {}, .assetOverride = {}, .dataDir = data.Path()});
        UserDataAPI::ResetForTests();
        UserDataAPI::Instance().Init();
        Start({});
    }
    void TearDown() override {
        ScreenFixture::TearDown();
        UserDataAPI::ResetForTests();
        Engine::Paths::Configure({});
    }
    UserDataProfile& Profile() { return UserDataAPI::Static()->Profile(); }
    // Builds a button with the replacer T. The switcher gets its states and the replacer its
    // handle while the object is inactive, so activation finds both ready.
    template <class T>
    std::pair<T*, Engine::VisualStateSwitcher*> Button() {
        auto& object = runtime.Scenes().ActiveScene()->CreateObject("AdButton");
        object.SetActive(false);
        auto& states = object.AddComponent<Engine::VisualStateSwitcher>();
        for (const char* name : {"SkipIt", "NonSkipIt", "SkipIt_AB_Ad", "NonSkipIt_AB_Ad"}) states.AddState(name);
        auto& replacer = object.AddComponent<T>();
        replacer._visualState = Engine::Handle<Engine::VisualStateSwitcher>(states);
        object.SetActive(true);
        return {&replacer, &states};
    }
};

TEST_F(SkipItFixture, AVisibleButtonFollowsTheItemsAndTheFeature) {
    Profile().AddSkipit(2);
    auto [replacer, states] = Button<UISkipItReplacer>();
    EXPECT_EQ(states->CurrentState(), "NonSkipIt");  // items without the feature
    Profile().AddFeature(FeatureLevel::Skipit);
    EXPECT_EQ(states->CurrentState(), "SkipIt");
    // The count falls from 2 to 0, and the feature alone does not give the skip-it state.
    Profile().AddSkipit(-2);
    EXPECT_EQ(states->CurrentState(), "NonSkipIt");
}

TEST_F(SkipItFixture, TheReviveButtonChangesOnlyWhenThePopupRefreshesIt) {
    Profile().AddFeature(FeatureLevel::Skipit);
    Profile().AddSkipit(1);
    auto [replacer, states] = Button<UISkipItReplacerOnRivive>();
    replacer->ShowStageABAd(true);
    EXPECT_EQ(states->CurrentState(), "SkipIt_AB_Ad");
    // The last item is gone, yet the state stays until the next ShowStageABAd call looks at the
    // count again.
    Profile().AddSkipit(-1);
    EXPECT_EQ(states->CurrentState(), "SkipIt_AB_Ad");
    replacer->ShowStageABAd(true);
    EXPECT_EQ(states->CurrentState(), "NonSkipIt_AB_Ad");
    replacer->ShowStageABAd(false);
    EXPECT_EQ(states->CurrentState(), "NonSkipIt");
}

}  // namespace
}  // namespace Cadenzo
