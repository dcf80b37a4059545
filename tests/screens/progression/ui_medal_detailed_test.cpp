#include "screens/progression/ui_medal_detailed.h"

#include "engine/ui/image.h"
#include "game/progression/score_table_medal_source.h"
#include "screens/screen_fixture.h"

namespace Cadenzo {
namespace {

constexpr const char* kTable = R"({"scoreProfiles": [
    {"profileLevel": "Normal", "scoreThresholdEarnStar": [1, 2, 3, 4000, 5000, 6000]},
    {"profileLevel": "Hard", "scoreThresholdEarnStar": [1, 2, 3, 57000, 66000, 1072000]},
    {"profileLevel": "Extreme", "scoreThresholdEarnStar": [1, 2, 3, 4]}]})";

struct MedalFixture : Testing::ScreenFixture {
    void SetUp() override {
        IMedalDetailSource::SetCurrent(std::make_shared<ScoreTableMedalSource>(kTable));
        Start({{"UIMedalDetailed", &BuildUIMedalDetailed}});
    }
    void TearDown() override {
        ScreenFixture::TearDown();
        IMedalDetailSource::SetCurrent(nullptr);
    }
    void Show(int difficulty) {
        router->PushView("UIMedalDetailed", {difficulty});
        Frames(1);
    }
    std::vector<std::string> Scores() {
        return {Text("UIMedalDetailed", "Card/Gold/Score"), Text("UIMedalDetailed", "Card/Platinum/Score"),
                Text("UIMedalDetailed", "Card/Diamond/Score")};
    }
    bool TagShown() {
        return ViewOf<UIMedalDetailed>("UIMedalDetailed")._imageDifficultyTag->GetGameObject().ActiveSelf();
    }
};

TEST_F(MedalFixture, ADifficultyShowsItsTagAndTheThresholdsOfItsMedals) {
    Show(1);
    EXPECT_EQ(Scores(), (std::vector<std::string>{"57,000", "66,000", "1,072,000"}));
    EXPECT_TRUE(TagShown());
    Tap("UIMedalDetailed", "Card/Close");
    EXPECT_FALSE(Showing("UIMedalDetailed"));

    // A threshold the table lacks reads 0; a difficulty outside it keeps the texts and shows no tag.
    Show(2);
    EXPECT_EQ(Scores(), (std::vector<std::string>{"4", "0", "0"}));
    router->HideViewByName("UIMedalDetailed");
    Frames(1);
    Show(7);
    EXPECT_EQ(Scores(), (std::vector<std::string>{"4", "0", "0"}));
    EXPECT_FALSE(TagShown());
}

TEST(ScoreTableMedalSource, TagsAreNamedByDifficulty) {
    ScoreTableMedalSource source("not json");
    EXPECT_FALSE(source.GetMedalScores(0).has_value());
    EXPECT_EQ(source.GetSongDifficultyTagPicture(0), "Tags/tag_normal");
    EXPECT_EQ(source.GetSongDifficultyTagPicture(2), "Tags/tag_extreme");
    EXPECT_EQ(source.GetSongDifficultyTagPicture(3), "");
    EXPECT_EQ(source.GetSongDifficultyTagPicture(-1), "");
}

}  // namespace
}  // namespace Cadenzo
