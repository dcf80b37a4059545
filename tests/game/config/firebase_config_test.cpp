/*
 * Checks how JSON text is laid over the FirebaseConfig record. ApplyJson edits the record in
 * place: named fields are converted and written in turn, and the others keep their earlier values,
 * so a call that fails midway leaves a partly updated record. The instance test also covers the
 * process-wide registration, which it clears before and after itself.
 */
#include "game/config/firebase_config.h"
#include "engine/core/json_mapping.h"
#include "game/game_test_world.h"

#include <gtest/gtest.h>

namespace Cadenzo {
namespace {

// Text is converted to the field's type, so "3" becomes 3 and "FALSE" becomes false. AdConfig
// arrives as a string holding JSON and is still merged by field: ISSongStart becomes 5 while
// ISInterval keeps 3. A null leaves the default text alone.
TEST(FirebaseConfigTest, OverlayConvertsTextInPlaceAndIgnoresWhatItDoesNotKnow) {
    Testing::LogCapture log;
    FirebaseConfig config;
    config.ApplyJson(R"({"UserTag_group":"b","LifeCount":"3","UseAdBreak":"FALSE","GameConfig":{"GoldDefault":100},
                         "AdConfig":"{\"ISSongStart\":\"5\"}","TouchSencitivity":{"dual":"2.5"},"CTAReviveHint":null,
                         "ResultUI":3})");
    const auto& d = config.Data();
    EXPECT_EQ(d.LifeCount, 3);
    EXPECT_FALSE(d.UseAdBreak);
    EXPECT_EQ(d.GameConfig.GoldDefault, 100);
    EXPECT_EQ(d.GameConfig.GoldRevive, (std::vector<std::int32_t>{3, 5, 8}));
    EXPECT_EQ(d.AdConfig.ISSongStart, 5);
    EXPECT_EQ(d.AdConfig.ISInterval, 3);
    EXPECT_FLOAT_EQ(d.TouchSencitivity.dual, 2.5f);
    EXPECT_FLOAT_EQ(d.TouchSencitivity.single, 1.5f);
    EXPECT_EQ(d.CTAReviveHint, "Don't lose your streak");
    EXPECT_EQ(d.ResultUI, 3);
}

TEST(FirebaseConfigTest, RevivePricesReplaceTheListAndClampToItsEnds) {
    FirebaseConfig config;
    // This reference stays good across ApplyJson because the record is changed in place, so the
    // later calls see the new list.
    const auto& game = config.Data().GameConfig;
    EXPECT_EQ(game.RevivePrice(0), 3);
    EXPECT_EQ(game.RevivePrice(1), 5);
    EXPECT_EQ(game.RevivePrice(2), 8);
    EXPECT_EQ(game.RevivePrice(7), 8);
    config.ApplyJson(R"({"GameConfig":{"GoldRevive":[4]}})");
    EXPECT_EQ(game.RevivePrice(0), 4);
    EXPECT_EQ(game.RevivePrice(5), 4);
}

// RevivePrice clamps into the list and so needs at least one entry. The empty list is logged and
// skipped without an exception, and the fields after it still apply.
TEST(FirebaseConfigTest, AnEmptyReviveListIsRefusedAndTheOverlayGoesOn) {
    Testing::LogCapture log;
    FirebaseConfig config;
    config.ApplyJson(R"({"GameConfig":{"GoldRevive":[],"GoldDefault":"90"},"LifeCount":4})");
    EXPECT_EQ(config.Data().GameConfig.GoldRevive, (std::vector<std::int32_t>{3, 5, 8}));
    EXPECT_EQ(config.Data().GameConfig.GoldDefault, 90);
    EXPECT_EQ(config.Data().LifeCount, 4);
    EXPECT_TRUE(log.Has("GoldRevive"));
}

// Nothing is rolled back: LifeCount is already 6 when "two" fails, and FirstRecommend, which comes
// later, keeps its default of 2.
TEST(FirebaseConfigTest, TheFirstBadValueStopsTheOverlayAndKeepsWhatCameBefore) {
    FirebaseConfig config;
    try {
        config.ApplyJson(R"({"LifeCount":"6","ResultUI":"two","FirstRecommend":"9"})");
        FAIL() << "a bad value must throw";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("ResultUI"), std::string::npos) << e.what();
    }
    EXPECT_EQ(config.Data().LifeCount, 6);
    EXPECT_EQ(config.Data().ResultUI, 0);
    EXPECT_EQ(config.Data().FirstRecommend, 2);
    EXPECT_THROW(config.ApplyJson("{\"LifeCount\":"), Engine::JsonParseException);
    // Well-formed JSON is refused too when its root is not an object.
    EXPECT_THROW(config.ApplyJson("[1]"), std::runtime_error);
}

// The first registration wins; replacing it takes a ResetInstance beforehand.
TEST(FirebaseConfigTest, ASecondInstallationKeepsTheFirst) {
    Testing::LogCapture log;
    FirebaseConfig::ResetInstance();
    auto first = std::make_shared<FirebaseConfig>();
    FirebaseConfig::SetInstance(first);
    FirebaseConfig::SetInstance(std::make_shared<FirebaseConfig>());
    EXPECT_EQ(FirebaseConfig::Instance(), first.get());
    EXPECT_TRUE(log.Has("FirebaseConfig instance already set"));
    FirebaseConfig::ResetInstance();
}

// The values differ from the defaults, including a shorter list and an empty string, so a field
// lost on the way would show up in the compared text.
TEST(FirebaseConfigTest, TheRecordRoundTripsThroughItsOwnJson) {
    FirebaseConfig a;
    a.ApplyJson(R"({"GameConfig":{"GoldRevive":[1,2]},"OpenAdConfig":{"openAdType":1},"OfferConfigUrl":""})");
    FirebaseConfig b;
    b.ApplyJson(Engine::Serialize(a.Data()));
    EXPECT_EQ(Engine::Serialize(a.Data()), Engine::Serialize(b.Data()));
    EXPECT_EQ(b.Data().OpenAdConfig.OpenAdTypeEnum(), OpenAdConfig::AdShowType::OFF_OTHER_AD_SHOW);
}

}  // namespace
}  // namespace Cadenzo
