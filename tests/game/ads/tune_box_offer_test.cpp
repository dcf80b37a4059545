// The tune-box step of the result road: when an interstitial counts towards the box, and which progress it shows.

#include "engine/platform/paths.h"
#include "engine/platform/test_folder.h"
#include "game/ads/result_road_ads.h"
#include "game/config/firebase_config_data.h"
#include "game/player/user_data_api.h"
#include "game/player/user_data_profile.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace Cadenzo {
namespace {

// Gives a test its own data folder and player data initialised afresh, so that a count left by one
// test cannot reach the next.
class TuneBoxOffer : public ::testing::Test {
protected:
    void SetUp() override {
        // The data folder is set before Init, so that the player data comes up against the
        // temporary folder.
        Engine::Paths::Configure({.assetRoot = {}, .assetOverride = {}, .dataDir = folder.Path()});
        UserDataAPI::ResetForTests();
        UserDataAPI::Instance().Init();
    }
    void TearDown() override {
        UserDataAPI::ResetForTests();
        Engine::Paths::Configure({});
    }
    UserDataProfile& Profile() { return UserDataAPI::Static()->Profile(); }

    Engine::Testing::TestFolder folder;
};

TEST_F(TuneBoxOffer, EachInterstitialFillsTheBoxAThirdAndTheThirdOpensIt) {
    std::vector<std::optional<int>> shown;
    shown.reserve(4);
    // The answer is the running count modulo three: calls 1 to 4 give 1, 2, 0 and 1, where 0 marks
    // the call that opens the box. The stored total is not wrapped and ends at 4.
    for (int i = 0; i < 4; ++i) shown.push_back(ResultRoadAds::CountTuneBoxOffer({}, Profile(), false));
    EXPECT_EQ(shown, (std::vector<std::optional<int>>{1, 2, 0, 1}));
    EXPECT_EQ(Profile().GetTuneBoxAdData().totalAdByDay, 4);
}

TEST_F(TuneBoxOffer, NoBoxAndNoCountWhenOffUsedUpOrNothingLeftToUnlock) {
    const struct {
        const char* name;
        TuneBoxAdConfig config;
        int claimedToday;
        bool allUnlocked;
    } cases[] = {
        {"switched off", {.isActive = false, .maxDailyTuneBox = 7}, 0, false},
        {"today's rewards used up", {.isActive = true, .maxDailyTuneBox = 2}, 2, false},
        {"every song unlocked", {.isActive = true, .maxDailyTuneBox = 7}, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one profile, so its fields are set again on each pass. Starting from a
        // count of 1 shows that a refusal neither advances nor clears it.
        Profile().CheckTuneBoxAdData();
        Profile().GetTuneBoxAdData().totalAdByDay = 1;
        // Only the second case reaches its limit, 2 claimed of 2; the others have claimed 0 of 7
        // and must be refused for their own reason.
        Profile().GetTuneBoxAdData().rewardClaimedInDay = c.claimedToday;
        EXPECT_EQ(ResultRoadAds::CountTuneBoxOffer(c.config, Profile(), c.allUnlocked), std::nullopt);
        EXPECT_EQ(Profile().GetTuneBoxAdData().totalAdByDay, 1);
    }
}

}  // namespace
}  // namespace Cadenzo
