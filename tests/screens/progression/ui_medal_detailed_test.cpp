/*
 * Shows the medal popup for one difficulty at a time and checks its three score texts and its
 * difficulty tag. The scores come from a source that parses a small JSON table, and the tag from a
 * list of pictures held by the popup itself. The two are looked up separately, so either can lack
 * a difficulty that the other has. The source is shared through a static setter, so it must be set
 * before the screen starts and cleared after it ends.
 */
#include "screens/progression/ui_medal_detailed.h"

#include "engine/ui/image.h"
#include "game/progression/medal_asset_level.h"
#include "game/progression/score_table_medal_source.h"
#include "game/style/sprites.h"
#include "screens/screen_fixture.h"

namespace Cadenzo {
namespace {

// The last three of the six thresholds belong to gold, platinum and diamond. Extreme has only four
// numbers, so difficulty 2 finds gold at 4 and nothing for the other two.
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
    // The texts still read as difficulty 2 left them, because an unknown difficulty does not write
    // to them.
    Show(7);
    EXPECT_EQ(Scores(), (std::vector<std::string>{"4", "0", "0"}));
    EXPECT_FALSE(TagShown());
}

TEST(ScoreTableMedalSource, ATableThatDoesNotParseHasNoScores) {
    ScoreTableMedalSource source("not json");
    EXPECT_FALSE(source.GetMedalScores(0).has_value());
}

// The tag comes from the popup's picture table, by difficulty; one the table lacks shows none.
TEST_F(MedalFixture, TheTagIsThePictureTablesOfThatDifficulty) {
    Show(0);
    // The reference stays valid across the hides below, since the same popup object is shown
    // again.
    auto& popup = ViewOf<UIMedalDetailed>("UIMedalDetailed");
    router->HideViewByName("UIMedalDetailed");
    Frames(1);
    auto pictures = std::make_shared<MedalAssetLevel>();
    // The extreme tag is put first on purpose: a popup that chose by name instead of by position
    // would show the wrong picture. With two entries, 2 lies just past the end and -1 before the
    // start.
    pictures->songDifficultyTagSprites = {"Tags/tag_extreme", "Tags/tag_normal"};
    popup._medalAssetLevel = pictures;
    const struct {
        int difficulty;
        const char* picture;
    } cases[] = {{0, "Tags/tag_extreme"}, {1, "Tags/tag_normal"}, {2, nullptr}, {-1, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.difficulty);
        Show(c.difficulty);
        ASSERT_EQ(TagShown(), c.picture != nullptr);
        if (c.picture) EXPECT_EQ(popup._imageDifficultyTag->Sprite()->texture, Style::Picture(c.picture).frame.texture);
        router->HideViewByName("UIMedalDetailed");
        Frames(1);
    }
}

}  // namespace
}  // namespace Cadenzo
