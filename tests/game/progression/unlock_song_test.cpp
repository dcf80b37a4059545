/*
 * Exercises the rules for unlocking, gifting and starting songs against a fake profile. The
 * fixture supplies one song for each kind of lock and replaces the rewarded video with a list of
 * pending handlers, so a test starts an unlock, answers the video when it likes and then runs
 * frames until the task ends. Results are read from the returned value, the fake profile and the
 * recorded popups. Plain tests at the end cover the reward numbers and the handover to the session
 * starter.
 */
#include "engine/scene/scene.h"
#include "game/ads/rewarded_video.h"
#include "game/catalogue/fake_player_profile.h"
#include "game/catalogue/table_fixture.h"
#include "game/flow/main_thread.h"
#include "game/gameplay/game_stats.h"
#include "game/navigation/message_popup_args.h"
#include "game/progression/game_data.h"
#include "game/progression/song_data.h"
#include "kit/tables/tiny_reader.h"
#include "kit/views/ui_view_manager.h"

#include <gtest/gtest.h>

namespace Cadenzo {
namespace {

// Keeps each pushed view's name and data in place of the base class's push, so a test can read
// what a popup would have said.
class RecordingViews final : public Toolkit::UIView::UIViewManager {
public:
    std::vector<std::pair<std::string, Toolkit::UIView::ViewData>> pushes;
    void PushView(const std::string& name, Toolkit::UIView::ViewData data) override {
        pushes.emplace_back(name, std::move(data));
    }
};

/// Songs of every lock, a live frame loop with the main-thread queue, and a rewarded video the test answers.
struct Unlock : ::testing::Test {
    Testing::Frames frames;
    Testing::InstalledProfile profile;
    std::vector<SongConfig> songs;
    // Requests not yet answered, in the order they were made. Calling the stored handler plays the
    // part of the video ending.
    std::vector<std::pair<AdContext, RewardedVideo::Handler>> videos;
    // Owned by the scene, so it is not deleted here; it is null until SetUp has run.
    RecordingViews* views = nullptr;

    void SetUp() override {
        // Rows may stop early and leave the duet columns unset. The "ad" song costs a video in
        // single mode but 5 coins in duet, and "duetad" has its video lock on the duet side.
        songs = *GameKit::TinyReader::Load<SongConfig>(
            "songId\tunlockType\tunlockValue\tduetUnlockType\tduetUnlockValue\n"
            "free\t\t0\n"
            "ad\tad\t0\tgold\t5\n"
            "gold\tgold\t30\n"
            "both\tad;gold\t30\n"
            "duetad\tgold\t30\tad\t0\n",
            '\t');
        Engine::Scene& scene = frames.StartScene();
        MainThread::Initialize(frames.runtime.Scenes());
        views = &scene.CreateObject("Views").AddComponent<RecordingViews>();
        frames.Frame();
        // Nothing is shown; the handler is stored, which lets a test answer late, answer with a
        // failure or cancel first.
        RewardedVideo::SetShow([this](AdContext context, RewardedVideo::Handler handler) {
            videos.emplace_back(std::move(context), std::move(handler));
        });
    }
    // The hook captures this fixture, so it must be gone before the fixture is destroyed.
    void TearDown() override { RewardedVideo::SetShow({}); }

    // The id must be one of the rows above, since a miss would dereference end(). The reference
    // points into the list, which must not be changed while a test holds it.
    const SongConfig& Song(std::string_view id) {
        return *std::find_if(songs.begin(), songs.end(), [&](const SongConfig& s) { return s.songId == id; });
    }
    void Run(int n) {
        for (int i = 0; i < n; ++i) frames.Frame();
    }
};

// Three ways to pass without paying: a song with no lock, one bought earlier and the free song of
// the day. The bought one has an ad lock, yet isRW stays false because no video was needed.
TEST_F(Unlock, OwnedSongsPassWithoutPaying) {
    EXPECT_TRUE(frames.Await(GameData::TryToUnlockSong(Song("free"), GameMode::Single, "home")).isSuccess);
    profile->bought.insert({"ad", GameMode::Single});
    const UnlockSongResult bought = frames.Await(GameData::TryToUnlockSong(Song("ad"), GameMode::Single, "home"));
    EXPECT_TRUE(bought.isSuccess);
    EXPECT_FALSE(bought.isRW);
    profile->dailyFreeSongId = "gold";
    EXPECT_TRUE(frames.Await(GameData::TryToUnlockSong(Song("gold"), GameMode::Single, "home")).isSuccess);
    EXPECT_FALSE(profile->bought.contains({"gold", GameMode::Single})) << "free today, not bought";
    EXPECT_TRUE(videos.empty());
}

TEST_F(Unlock, AVideoBuysTheSongAndASkipItemIsNotAVideo) {
    auto task = GameData::TryToUnlockSong(Song("ad"), GameMode::Single, "discovery");
    ASSERT_EQ(1u, videos.size());
    EXPECT_EQ("song_unlock", videos[0].first.Reward);
    EXPECT_EQ("trial", videos[0].first.SongPlayType);
    EXPECT_EQ("Single", videos[0].first.SongMode);
    EXPECT_EQ("discovery", videos[0].first.Location);
    // The first flag says whether the reward was earned, the second whether a skip item was used
    // in place of watching.
    videos[0].second({true, false});
    EXPECT_FALSE(profile->bought.contains({"ad", GameMode::Single})) << "acted on at the next frame";
    const UnlockSongResult result = frames.Await(task);
    EXPECT_TRUE(result.isSuccess);
    EXPECT_TRUE(result.isRW);
    EXPECT_TRUE(profile->bought.contains({"ad", GameMode::Single}));

    // Without this the song would already be owned, no second video would be requested and
    // videos[1] would not exist.
    profile->bought.clear();
    auto skip = GameData::TryToUnlockSong(Song("ad"), GameMode::Single, "home");
    videos[1].second({true, true});
    EXPECT_FALSE(frames.Await(skip).isRW);

    profile->bought.clear();
    auto failed = GameData::TryToUnlockSong(Song("ad"), GameMode::Single, "home");
    ASSERT_EQ(3u, videos.size());
    videos[2].second({false, false});
    const UnlockSongResult refused = frames.Await(failed);
    EXPECT_FALSE(refused.isSuccess);
    // On a failure isRW still tells which way of paying was tried, not that it paid.
    EXPECT_TRUE(refused.isRW);
    EXPECT_TRUE(profile->bought.empty());
}

TEST_F(Unlock, ADuetVideoNamesTheSongsOwnUnlockType) {
    // Analytics read the catalogue's unlock-type column, whichever mode's lock the video pays.
    auto task = GameData::TryToUnlockSong(Song("duetad"), GameMode::Duet, "home");
    ASSERT_EQ(1u, videos.size());
    EXPECT_EQ("Duet", videos[0].first.SongMode);
    EXPECT_EQ("gold", videos[0].first.SongConfig.unlockType);
    videos[0].second({true, false});
    EXPECT_TRUE(frames.Await(task).isSuccess);
}

TEST_F(Unlock, AVideoThatPaysAfterTheCallerGaveUpStillBuysTheSong) {
    Engine::CancellationSource cancel;
    auto task = GameData::TryToUnlockSong(Song("ad"), GameMode::Single, "home", cancel.Token());
    Run(2);
    // Cancelling ends the caller's wait but does not withdraw the video. Its later answer must
    // still record the purchase, or the player would have watched it for nothing.
    cancel.Cancel();
    Run(2);
    EXPECT_TRUE(task.IsCompleted());
    videos[0].second({true, false});
    Run(2);
    EXPECT_TRUE(profile->bought.contains({"ad", GameMode::Single}));
}

TEST_F(Unlock, CoinsBuyAtTheExactPriceAndAShortageSaysSo) {
    // Exactly the price: 30 coins against a cost of 30 leaves 0, so the comparison has to accept
    // equality.
    profile->gold = 30;
    EXPECT_TRUE(frames.Await(GameData::TryToUnlockSong(Song("gold"), GameMode::Single, "home")).isSuccess);
    EXPECT_EQ(0, profile->gold);
    EXPECT_TRUE(profile->bought.contains({"gold", GameMode::Single}));

    // One coin short of the duet price of 5. The balance must stay at 4, with no partial payment.
    profile->gold = 4;
    EXPECT_FALSE(frames.Await(GameData::TryToUnlockSong(Song("ad"), GameMode::Duet, "home")).isSuccess);
    EXPECT_EQ(4, profile->gold);
    ASSERT_EQ(1u, views->pushes.size());
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, which the
    // next check turns into a readable failure.
    const auto* args = std::any_cast<UIMessagePopup::MessagePopupArgs>(&views->pushes[0].second.at(0));
    ASSERT_NE(nullptr, args);
    EXPECT_EQ("NOT ENOUGH RESOURCE", args->Title);
    EXPECT_EQ("You don't have enough coins to unlock this song.", args->Message);

    // Both tokens: neither coins nor a video may buy it, and nothing is said.
    profile->gold = 100;
    EXPECT_FALSE(frames.Await(GameData::TryToUnlockSong(Song("both"), GameMode::Single, "home")).isSuccess);
    EXPECT_EQ(100, profile->gold);
    // Still the one popup from the shortage above, so this refusal added none.
    EXPECT_EQ(1u, views->pushes.size());
    EXPECT_TRUE(videos.empty());
}

TEST_F(Unlock, AClaimedTrialRecordsTheRunOnlyWhenTheSongIsUnlocked) {
    GameStats stats;
    // The price is 30, so the unlock fails and no progress may be written for the run.
    profile->gold = 10;
    EXPECT_FALSE(
        frames.Await(GameData::TryToUnlockSongAndUpdateStats(Song("gold"), GameMode::Single, stats)).isSuccess);
    EXPECT_TRUE(profile->progressUpdates.empty());
    EXPECT_TRUE(frames.Await(GameData::TryToUnlockSongAndUpdateStats(Song("free"), GameMode::Single, stats)).isSuccess);
    EXPECT_EQ(std::vector<std::string>{"free"}, profile->progressUpdates);
}

TEST_F(Unlock, AClaimedTrialKeepsItsRunWhileTheVideoPlays) {
    // Optional, so that the task can be created inside the inner scope and awaited after the run
    // it was given has been destroyed.
    std::optional<Engine::Task<UnlockSongResult>> task;
    {
        GameStats run;
        run.AddScoreWithoutMul(4200);
        task.emplace(GameData::TryToUnlockSongAndUpdateStats(Song("ad"), GameMode::Single, run));
    }  // the caller's run is gone before the video pays
    ASSERT_EQ(1u, videos.size());
    videos[0].second({true, false});
    EXPECT_TRUE(frames.Await(*task).isSuccess);
    // The score arrives intact although the local run is gone, so the rules must keep a copy and
    // not a reference across the wait.
    EXPECT_EQ(std::vector<int>{4200}, profile->progressScores);
}

TEST(GameRulesTest, DailyCoinsStarsMedalsAndTuneBoxWeights) {
    Testing::OfflineTables tables;
    Testing::InstalledProfile profile;
    EXPECT_EQ(20, GameData::GetDailyCoinRewardAmount(1));
    EXPECT_EQ(10, GameData::GetDailyCoinRewardAmount(0));
    EXPECT_EQ(10, GameData::GetDailyCoinRewardAmount(2));
    // Stars stop at 3 and the rest become medals: 5 gives 3 stars and 2 medals, while 2 gives 2
    // stars and none.
    EXPECT_EQ(std::make_pair(3, 2), GameData::GetStarAndMedal(5));
    EXPECT_EQ(std::make_pair(2, 0), GameData::GetStarAndMedal(2));

    struct Case {
        int normal, hard, extreme;
        std::vector<int> weights;
    };
    // The limits are exclusive: a normal average of 48500 keeps the base weights and 48501 changes
    // them, just as 97000 and 97001 do for extreme.
    const Case cases[] = {{0, 0, 0, {0, 5, 95}},       {48501, 0, 0, {1, 19, 80}}, {48500, 0, 0, {0, 5, 95}},
                          {0, 72751, 0, {15, 35, 60}}, {0, 0, 97000, {0, 5, 95}},  {0, 0, 97001, {15, 50, 35}}};
    for (const Case& c : cases) {
        // All three averages are set each time, so no case inherits a value from the one before.
        profile->avgNormal = c.normal;
        profile->avgHard = c.hard;
        profile->avgExtreme = c.extreme;
        EXPECT_EQ(c.weights, GameData::Instance().GetWeightedRandomTuneBox())
            << c.normal << " " << c.hard << " " << c.extreme;
    }
}

TEST(SongDataTest, GiftsWithoutCoinsAndStartsThroughTheFlow) {
    Testing::InstalledProfile profile;
    SongData::GiftSongForFree("9", GameMode::Duet);
    EXPECT_TRUE(profile->bought.contains({"9", GameMode::Duet}));
    SongConfig song;
    song.songId = "9";
    std::vector<SongPlayRequest> started;
    SongData::SetSessionStarter([&](const SongConfig&, GameMode, const SongPlayRequest& r) {
        // Copied, because the checks read the request after PlaySong has returned.
        started.push_back(r);
        return true;
    });
    SongData::PlaySong(song, GameMode::Single, "result", 4, true);
    SongData::SetSessionStarter({});
    ASSERT_EQ(1u, started.size());
    EXPECT_EQ("result", started[0].placement);
    EXPECT_EQ(5, started[0].order) << "the list place, counted from 1";
    EXPECT_TRUE(started[0].isRW);
}

}  // namespace
}  // namespace Cadenzo
