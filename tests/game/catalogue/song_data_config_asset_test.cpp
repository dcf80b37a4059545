/*
 * Tests the song catalogue from loading to selection: which rows are accepted, how the views per
 * mode are ordered, how ownership filters them, and how random picks fall back. The Catalogue
 * fixture ships a small table and fetches it through the asset, and Ids turns results into id
 * lists that show order and duplicates. Later tests run the song manager inside a start-up runner,
 * through failure and retry, and finally load the table that ships with the game. The shared
 * catalogue instance and tester switches outlive a test, so they are reset where used.
 */
#include "game/catalogue/song_data_config_asset.h"

#include "engine/scene/scene.h"
#include "game/catalogue/catalogue_song_lookup.h"
#include "game/catalogue/fake_player_profile.h"
#include "game/catalogue/song_manager.h"
#include "game/catalogue/table_fixture.h"
#include "game/gm/gm_tool2.h"
#include "game/navigation/message_popup_args.h"
#include "game/navigation/ui_view_name.h"
#include "kit/startup/services_holder.h"
#include "kit/views/ui_view_manager.h"

#include <gtest/gtest.h>

namespace Cadenzo {
namespace {

using Testing::InstalledProfile;

std::vector<std::string> Ids(const std::vector<const SongConfig*>& songs) {
    std::vector<std::string> ids;
    ids.reserve(songs.size());
    for (const SongConfig* song : songs) ids.push_back(song->songId);
    return ids;
}

std::vector<std::string> Ids(const SongView& view) { return Ids(view.Songs()); }

// Rows may stop early; the remaining columns then count as empty, so most rows below have no duet
// content.
constexpr const char* Header =
    "songId\tsongName\tauthor\tdifficulty\tmidiUrl\tmp3Url\tunlockLevel\tunlockType\tunlockValue\tgenre\tduetMidi\t"
    "duetMp3\tduetDifficulty\n";

/// A catalogue read from a small shipped table.
struct Catalogue : ::testing::Test {
    Testing::OfflineTables tables;
    Testing::Frames frames;
    InstalledProfile profile;
    std::shared_ptr<SongDataConfigAsset> asset = std::make_shared<SongDataConfigAsset>();

    // Returns void because ASSERT_TRUE requires it; a failed load leaves this helper but does not
    // stop the calling test. The table is shipped under its bare file name, although the address
    // has folders in front. A second call replaces the table and fetches again.
    void Load(const std::string& rows) {
        tables.Ship("CZ_SongList.tsv", Header + rows);
        asset->cloudURL = "/cadenzo/Configs/CZ_SongList.tsv";
        ASSERT_TRUE(frames.Await(asset->FetchItemByURL(false, "")));
    }
};

TEST_F(Catalogue, ViewsKeepTableOrderFirstIdAndTheirModes) {
    Testing::TableLog log;
    // Two rows are refused: the one without an id and song 2, which has no midiUrl. The second row
    // with id 1 is valid and stays among the items.
    Load(
        "1\tOne\tAna\tnormal\tc1\ta1\t3\t\t\tPop\td1\tm1\tnormal\n"
        "T\tTut\tAna\ttutorial\tct\tat\t0\t\t\tPop\tdt\tmt\tnormal\n"
        "\tNoId\tAna\tnormal\tc\ta\t0\n"
        "2\tTwo\tBo\thard\t\ta2\t0\n"
        "3\tThree\tBo\textreme\tc3\ta3\t1\tgold\t30\tRock\n"
        "1\tDup\tCy\tnormal\tc9\ta9\t0\n"
        "4\tFour\tCy\thard\tc4\ta4\t1\tad\t\tpop\td4\tm4\ttutorial\n");
    EXPECT_EQ((std::vector<std::string>{"1", "T", "3", "1", "4"}), Ids([&] {
                  std::vector<const SongConfig*> all;
                  for (const SongConfig& s : asset->Items()) all.push_back(&s);
                  return all;
              }()));
    EXPECT_EQ(2u, asset->InvalidItems().size());
    EXPECT_EQ(2, int(std::count_if(log.lines.begin(), log.lines.end(), [](const auto& l) {
                  return l.second.find("Validator from SongDataConfigAsset : item : ") != std::string::npos;
              })));

    // The full list leaves out the tutorial but keeps both rows with id 1. The list per mode keeps
    // just the first of them, so "1" there is One and never Dup.
    EXPECT_EQ((std::vector<std::string>{"1", "3", "1", "4"}), Ids(asset->AllSongConfigs()));
    EXPECT_EQ((std::vector<std::string>{"1", "3", "4"}), Ids(asset->GetSongDataByMode(GameMode::Single)));
    // The tutorial row has duet content but its single difficulty keeps it out of every mode's songs.
    EXPECT_EQ((std::vector<std::string>{"1"}), Ids(asset->GetSongDataByMode(GameMode::Duet)));
    EXPECT_EQ("One", asset->GetSongConfig("1")->songName);
    EXPECT_EQ("T", asset->GetTutorialSongConfig()->songId);
    // Song 4 is an ordinary song in single but a tutorial in duet, which also explains its absence
    // from the duet list above.
    EXPECT_EQ("4", asset->GetTutorialSongConfig(GameMode::Duet)->songId);
    EXPECT_TRUE(asset->IsTutorialSong("T"));
    EXPECT_FALSE(asset->IsTutorialSong("nope"));
    // A refused row cannot be looked up.
    EXPECT_EQ(nullptr, asset->GetSongConfig("2"));

    // Level order: stable over equal levels; the duet order takes the tutorial row, whose duet is normal.
    EXPECT_EQ((std::vector<std::string>{"1", "3", "4", "1"}), Ids(asset->GetSongConfigsByLevelOrder(GameMode::Single)));
    // T has level 0 and One has level 3. In the single order above, the leading 1 is Dup at level
    // 0 and the trailing 1 is One, with 3 and 4 between them at level 1.
    EXPECT_EQ((std::vector<std::string>{"T", "1"}), Ids(asset->GetSongConfigsByLevelOrder(GameMode::Duet)));
    // Comparing addresses shows that the sorted list is kept and handed out again, not built anew
    // per call.
    EXPECT_EQ(&asset->GetSongConfigsByLevelOrder(GameMode::Single),
              &asset->GetSongConfigsByLevelOrder(GameMode::Single));

    // Two spellings of the same genre do not list a song twice.
    EXPECT_EQ((std::vector<std::string>{"1", "4"}),
              Ids(asset->GetSongConfigsByGenres({"POP", "pop"}, GameMode::Single, true, true, true)));
    // Dup is by Cy too, but the mode's list holds One under id 1, so only 3 and 4 match.
    EXPECT_EQ((std::vector<std::string>{"3", "4"}),
              Ids(asset->GetSongConfigsByAuthors({"bo", "Cy"}, GameMode::Single, true, false, false)));
    // The result follows the table and not the request, and the tutorial stays out even when asked
    // for by id.
    EXPECT_EQ((std::vector<std::string>{"1", "4"}),
              Ids(asset->GetSongConfigsByIDs({"4", "1", "T"}, GameMode::Single, true, true, true)));
    // An empty request matches nothing; it does not mean "no filter".
    EXPECT_TRUE(asset->GetSongConfigsByGenres({}, GameMode::Single, true, true, true).empty());
}

TEST_F(Catalogue, RowsStayPutWhileOthersHoldThemAcrossARefetch) {
    Load("1\tOne\tAna\tnormal\tc1\ta1\t0\n");
    const SongConfig* held = asset->GetSongConfig("1");
    // The refetch brings a new row for id 1. The old row has to stay allocated, because the held
    // pointer and the views still lead to it.
    Load("1\tAgain\tAna\tnormal\tc1\ta1\t0\n2\tTwo\tBo\tnormal\tc2\ta2\t0\n");
    EXPECT_EQ("One", held->songName);
    // The views were built from the first rows and are not rebuilt.
    EXPECT_EQ(held, asset->GetSongConfig("1"));
    EXPECT_EQ(2u, asset->Items().size());
}

TEST_F(Catalogue, OwnershipStatesDecideTheStateFilters) {
    Load(
        "1\tFree\tA\tnormal\tc\ta\t0\tfree\n"
        "2\tBought\tA\tnormal\tc\ta\t0\tgold\t10\n"
        "3\tPlayed\tA\tnormal\tc\ta\t0\tfree\n"
        "4\tLocked\tA\tnormal\tc\ta\t0\tad\n"
        "5\tDaily\tA\tnormal\tc\ta\t0\tgold\t10\n");
    // The five songs now cover five states: free, bought, played, locked behind a video, and free
    // for today.
    profile->bought.insert({"2", GameMode::Single});
    profile->scores[{"3", GameMode::Single}] = 500;
    profile->dailyFreeSongId = "5";
    const std::vector<std::string> genre{"A"};
    // Song 3 is missing because it has a score, and 4 because it is locked.
    EXPECT_EQ((std::vector<std::string>{"1", "2", "5"}), Ids(asset->GetSongOwnedAndNotPlayedYet(GameMode::Single)));
    EXPECT_EQ((std::vector<std::string>{"4"}), Ids(asset->GetSongNotUnlock(GameMode::Single)));
    // With the first flag off, the played song 3 drops out. With it on and the other two off, all
    // five come back.
    EXPECT_EQ((std::vector<std::string>{"1", "2", "4", "5"}),
              Ids(asset->GetSongConfigsByAuthors(genre, GameMode::Single, false, true, true)));
    EXPECT_EQ((std::vector<std::string>{"1", "2", "3", "4", "5"}),
              Ids(asset->GetSongConfigsByAuthors(genre, GameMode::Single, true, false, false)));
    EXPECT_FALSE(asset->IsAllSongSingleUnlocked());
    profile->bought.insert({"4", GameMode::Single});
    EXPECT_TRUE(asset->IsAllSongSingleUnlocked()) << "the daily free song counts as unlocked";

    // The tester's switch unlocks every song for the lists, not for the all-unlocked test.
    profile->bought.erase({"4", GameMode::Single});
    GMTool2& gm = GMTool2::Instance();
    gm.gmData->isUnlockAllSong = true;
    EXPECT_TRUE(asset->GetSongNotUnlock(GameMode::Single).empty());
    EXPECT_TRUE(SongDataConfigAsset::IsSongOwnedOrFree(*asset->GetSongConfig("4"), GameMode::Single));
    EXPECT_FALSE(asset->IsAllSongSingleUnlocked());
    // The switch belongs to a shared instance, so leaving it on would unlock songs in later tests.
    gm.gmData->isUnlockAllSong = false;

    // Song 5 is owned through today's offer and unplayed, so it goes ahead of 3, which has a
    // score.
    EXPECT_TRUE(SongDataConfigAsset::SortByOwnedAndNotPlayedYet(*asset->GetSongConfig("5"), *asset->GetSongConfig("3"),
                                                                GameMode::Single));
    EXPECT_TRUE(SongDataConfigAsset::SortByOwnedAndNotPlayedYet(*asset->GetSongConfig("1"), *asset->GetSongConfig("2"),
                                                                GameMode::Single));
}

TEST_F(Catalogue, WeightedPickFallsOnToLaterBucketsOnly) {
    Testing::TableLog log;
    Load(
        "e\tE\tA\textreme\tc\ta\t0\n"
        "h\tH\tA\thard\tc\ta\t0\n"
        "n\tN\tA\tnormal\tc\ta\t0\n");
    // The weights stand for extreme, hard and normal in that order, giving the ranges up to 50, 80
    // and 100. A roll of 40 therefore means extreme and 90 means normal.
    const std::vector<int> weights{50, 30, 20};
    EXPECT_EQ("e", asset->GetSongRandomByWeight(weights, GameMode::Single, 40)->songId);
    profile->bought.insert({"e", GameMode::Single});
    // The roll still lands on extreme, but its one song is bought, so the pick moves on to hard.
    EXPECT_EQ("h", asset->GetSongRandomByWeight(weights, GameMode::Single, 40)->songId);
    EXPECT_EQ("n", asset->GetSongRandomByWeight(weights, GameMode::Single, 90)->songId);
    profile->bought.insert({"n", GameMode::Single});
    // The roll lands on the bought-out normal bucket and never goes back to hard: any song, bought or not.
    EXPECT_FALSE(log.Has("No song found to random"));
    EXPECT_NE(nullptr, asset->GetSongRandomByWeight(weights, GameMode::Single, 90));
    EXPECT_TRUE(log.Has("No song found to random"));
    profile->bought.insert({"h", GameMode::Single});
    // With all three bought there is no answer at all, even for a roll that starts at the first
    // bucket.
    EXPECT_EQ(nullptr, asset->GetSongRandomByWeight(weights, GameMode::Single, 1));
}

TEST_F(Catalogue, RandomPicksHonourExclusionsAndCounts) {
    Load("1\tA\tA\tnormal\tc\ta\t0\n2\tB\tA\tnormal\tc\ta\t0\n3\tC\tA\tnormal\tc\ta\t0\n");
    // Excluding all songs but one makes the random pick certain.
    EXPECT_EQ("2", asset->RandomSongConfig(GameMode::Single, {"1", "3"})->songId);
    EXPECT_EQ(nullptr, asset->RandomSongConfig(GameMode::Single, {"1", "2", "3"}));
    // Asking for five of three songs gives each of them once and does not fail or repeat any.
    const auto all = asset->RandomSongConfigs(5, GameMode::Single, {});
    ASSERT_TRUE(all);
    std::vector<std::string> ids = Ids(*all);
    // The pick comes in random order, so it is sorted before comparing.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ((std::vector<std::string>{"1", "2", "3"}), ids);
    EXPECT_EQ(1u, asset->RandomSongConfigs(1, GameMode::Single, {"1"})->size());
    // With nothing left to choose from, the result is empty as an optional; it is not a present
    // but empty list.
    EXPECT_FALSE(asset->RandomSongConfigs(2, GameMode::Single, {"1", "2", "3"}));
}

// A catalogue that was never loaded must still answer: lists are empty, single songs are null, and
// the optional is unset.
TEST(CatalogueEmpty, AnswersEmptyListsAndNothing) {
    SongDataConfigAsset asset;
    EXPECT_TRUE(asset.AllSongConfigs().empty());
    EXPECT_EQ(nullptr, asset.GetFirstSongConfig());
    EXPECT_EQ(nullptr, asset.GetTutorialSongConfig());
    EXPECT_EQ(nullptr, asset.RandomSongConfig(GameMode::Single, {}));
    EXPECT_FALSE(asset.RandomSongConfigs(3, GameMode::Single, {}));
    EXPECT_EQ(nullptr, asset.GetSongRandomByWeight({0, 0, 100}, GameMode::Single));
    // True because there is no locked song to contradict it, so the answer alone does not prove
    // that a catalogue was loaded.
    EXPECT_TRUE(asset.IsAllSongSingleUnlocked());
}

TEST(CatalogueSongLookupTest, HighestScoresFollowEachProfilesOwnLevel) {
    // Extreme stands first in the text but answers for level 2, so profiles are found by their
    // level name and not by position.
    const CatalogueSongLookup lookup(
        R"({"scoreProfiles":[{"profileLevel":"Extreme","MaxScore":300},{"profileLevel":"Normal","MaxScore":100},)"
        R"({"profileLevel":"Normal","MaxScore":999},{"profileLevel":"Hard"}]})");
    EXPECT_EQ(100, lookup.GetMaxScore(0)) << "the first profile of a level";
    EXPECT_EQ(std::nullopt, lookup.GetMaxScore(1)) << "a profile without a highest score";
    EXPECT_EQ(300, lookup.GetMaxScore(2));
    EXPECT_EQ(std::nullopt, lookup.GetMaxScore(20));
    // Text that cannot be parsed leaves the lookup without answers; creating it still succeeds.
    EXPECT_EQ(std::nullopt, CatalogueSongLookup("{").GetMaxScore(0));
}

/// A start-up runner whose error step pushes the retry popup, as the game's runner does.
class RetryingHolder final : public GameKit::ServicesHolder {
public:
    // Must be set before start-up runs, since the error step pushes the popup through it.
    Toolkit::UIView::UIViewManager* views = nullptr;
    // Lists the outcomes in order. The test waits on its size, because start-up finishes over
    // several frames.
    std::vector<std::string> reports;

protected:
    void OnAllServicesInited() override {
        ServicesHolder::OnAllServicesInited();
        reports.push_back("all");
    }
    void OnServiceError(const std::string& name) override {
        ServicesHolder::OnServiceError(name);
        reports.push_back("error " + name);
        // The popup's button calls back into this runner, so the runner has to outlive the stored
        // arguments.
        views->PushView(std::string(UIViewName::UIMessagePopup),
                        {UIMessagePopup::MessagePopupArgs{"TROUBLE CONNECTING",
                                                          "We are unable to connect with the server. Please check "
                                                          "your connection and try again",
                                                          "RETRY", [this] { Retry(); }}});
    }
};

// Keeps what would have been shown, so a test can inspect a popup's arguments and press its button
// by calling the stored function.
class RecordingViews final : public Toolkit::UIView::UIViewManager {
public:
    std::vector<std::pair<std::string, Toolkit::UIView::ViewData>> pushes;
    void PushView(const std::string& name, Toolkit::UIView::ViewData data) override {
        pushes.emplace_back(name, std::move(data));
    }
};

TEST(SongManagerTest, MissingTableFailsStartUpAndRetryLoadsItOnceItIsThere) {
    Testing::OfflineTables tables;
    Testing::Frames frames;
    Testing::TableLog log;
    // Clears any catalogue left by an earlier test, so the one found at the end was installed by
    // this run.
    SongDataConfigAsset::ResetInstance();
    Engine::Scene& scene = frames.StartScene();
    auto& views = scene.CreateObject("Views").AddComponent<RecordingViews>();
    auto& root = scene.CreateObject("Runner");
    // Kept inactive until the runner has its views and the child service has its name.
    root.SetActive(false);
    auto& holder = root.AddComponent<RetryingHolder>();
    holder.views = &views;
    auto& manager = root.CreateChild("SongManager").AddComponent<SongManager>();
    manager.SetServiceName("SongManager");
    root.SetActive(true);
    holder.Init();
    frames.RunUntil([&] { return !holder.reports.empty(); });

    ASSERT_EQ(std::vector<std::string>{"error SongManager"}, holder.reports);
    ASSERT_EQ(1u, views.pushes.size());
    EXPECT_EQ("UIMessagePopup", views.pushes[0].first);
    // The pointer form of any_cast gives null for another type instead of throwing. The result
    // points into the recorded push, so that record must stay in place until the button is
    // pressed.
    const auto* args = std::any_cast<UIMessagePopup::MessagePopupArgs>(&views.pushes[0].second.at(0));
    ASSERT_NE(nullptr, args);
    EXPECT_EQ("TROUBLE CONNECTING", args->Title);
    EXPECT_EQ("RETRY", args->OkButtonText);
    EXPECT_TRUE(log.Has("SongDataConfigAsset Error Download"));

    // The table appears only now, after the first attempt has failed, so the success can come from
    // nothing but the retry.
    tables.Ship("CZ_SongList.tsv", std::string(Header) + "1\tOne\tAna\tnormal\tc1\ta1\t0\n");
    args->OnOk();
    // The first report is the error, so the second one marks the end of the retry.
    frames.RunUntil([&] { return holder.reports.size() >= 2; });
    EXPECT_EQ((std::vector<std::string>{"error SongManager", "all"}), holder.reports);
    ASSERT_NE(nullptr, SongDataConfigAsset::Instance());
    EXPECT_EQ("One", SongDataConfigAsset::Instance()->GetSongConfig("1")->songName);
    SongDataConfigAsset::ResetInstance();
}

TEST(SongManagerTest, TheDebugSwitchLoadsTheDebugTableOnlyWhenOneIsSet) {
    Testing::OfflineTables tables;
    Testing::Frames frames;
    Testing::TableLog log;
    tables.Ship("CZ_SongList.tsv", std::string(Header) + "1\tOne\tAna\tnormal\tc1\ta1\t0\n");
    // The two tables hold different ids, so the single loaded row tells which of them was read.
    tables.Ship("CZ_SongList_Debug.tsv", std::string(Header) + "9\tNine\tAna\tnormal\tc1\ta1\t0\n");
    Engine::Scene& scene = frames.StartScene();
    // On for both cases: with an empty debug address the normal table must still be used.
    GMTool2::Instance().gmData->isUseSongListDebug = true;
    struct Case {
        const char* debugUrl;
        const char* loaded;
    };
    for (const Case& c : {Case{"", "1"}, Case{"/cadenzo/Configs/CZ_SongList_Debug.tsv", "9"}}) {
        SCOPED_TRACE(c.debugUrl);
        // Each case gets a fresh asset, because the views are built once and would go on showing
        // the previous table.
        SongDataConfigAsset::ResetInstance();
        auto& manager = scene.CreateObject("SongManager").AddComponent<SongManager>();
        auto asset = std::make_shared<SongDataConfigAsset>();
        asset->debugUrl = c.debugUrl;
        manager.SetConfigAsset(asset);
        bool done = false;
        // The callback ignores the success value; the row check after the wait is what catches a
        // failed load.
        manager.InitInternal([&done](bool, const std::string&) { done = true; });
        frames.RunUntil([&] { return done; });
        ASSERT_EQ(asset->AllSongConfigs().size(), 1u);
        EXPECT_EQ(asset->AllSongConfigs().front()->songId, c.loaded);
    }
    // Shared switch: left on, it would affect which table later tests load.
    GMTool2::Instance().gmData->isUseSongListDebug = false;
    SongDataConfigAsset::ResetInstance();
}

TEST(ShippedSongTable, LoadsOfflineWithoutAWarningAndItsSongsPlay) {
    Testing::BuiltAssets assets;
    Testing::Frames frames;
    Testing::TableLog log;
    SongDataConfigAsset asset;
    // Takes the address from the configuration, as opposed to the small tables above, which set
    // their own.
    ASSERT_TRUE(frames.Await(asset.FetchItemByURL(false, FirebaseConfig::Instance()->Data().songUrl)));
    EXPECT_TRUE(asset.InvalidItems().empty());
    // Asserted and not merely expected, because the lines below take the front of lists built from
    // these songs.
    ASSERT_GE(asset.AllSongConfigs().size(), 10u);
    ASSERT_NE(nullptr, asset.GetTutorialSongConfig());
    const SongConfig& first = *asset.GetSongConfigsByLevelOrder(GameMode::Single).front();
    EXPECT_FALSE(first.GetSpeedNotes(GameMode::Single).empty());
    const SongConfig::Content content = frames.Await(first.GetContentAndClipAsync(), 20000);
    EXPECT_TRUE(content.ok);
    const SongConfig& duet = *asset.GetSongDataByMode(GameMode::Duet).Songs().front();
    EXPECT_TRUE(frames.Await(duet.GetContentDuetAndClipAsync(), 20000).ok);
    // Checked last, so problems logged while loading the two songs' content count as well as those
    // from the table.
    EXPECT_EQ(std::vector<std::string>{}, log.Problems());
}

}  // namespace
}  // namespace Cadenzo
