#include "engine/platform/app_events.h"
#include "game/ads/ad_helper.h"
#include "game/gameplay/game_stats.h"
#include "game/gameplay/gameplay_fixture.h"
#include "game/progression/game_data.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Cadenzo::Testing {
namespace {

using RhythmTile::Core::RhythmInstaller;
using RhythmTile::Module::GameState;
using RhythmTile::Module::GameStateControlModule;

/// Hits every note PerfectPlus, holds every long note through its ticks and flicks every swipe note.
void PlayFlawless(SceneRun& run) {
    run.Start();
    for (std::size_t i = 0; i < run.tiles.size(); ++i) {
        TileBase& tile = *run.tiles[i];
        run.Hit(static_cast<int>(i), ContactSide::PerfectPlusBox);
        if (tile.IsLong()) {
            for (std::size_t t = 0; t < tile.GetNoteData()->BonusTime().size(); ++t) run.BonusTick();
            run.EndHold(static_cast<int>(i));
        }
        if (tile.HasSwipeFlag()) SwipeBlock::OnSwipeBlockHit.Invoke(run.figure);
    }
}

TEST(GameplayScore, GreatsALostStreakAHoldAndASwipeAddUpAsWorkedOutByHand) {
    GameplayWorld world;
    // Sixteen notes; the tenth is held over two beat ticks, the eleventh is a swipe tile.
    SceneRun run(world, Chart(".........LU....."));
    run.Start();
    for (int i = 0; i < 6; ++i) run.Hit(i, ContactSide::PerfectPlusBox);  // 6 at x1; the sixth lifts to x2
    EXPECT_EQ(run.Stats().Multiplier(), 2);
    run.Hit(6, ContactSide::GreatBox);  // the streak is lost: back to x1, 0.5
    EXPECT_EQ(run.Stats().Multiplier(), 1);
    EXPECT_EQ(run.Stats().StreakByTotal(), 0);
    run.Hit(7, ContactSide::GreatBox);        // forgiven by the guard: 0.5, streak kept
    run.Hit(8, ContactSide::PerfectBox);      // 0.8
    run.Hit(9, ContactSide::PerfectPlusBox);  // the hold: 1, then two ticks of 0.2 without multiplier
    run.BonusTick();
    run.BonusTick();
    run.EndHold(9);
    run.Swipe();  // cached, then taken by the swipe tile as PerfectPlus: 1, and its block 0.2
    run.Hit(10, ContactSide::GreatBox);
    SwipeBlock::OnSwipeBlockHit.Invoke(run.figure);
    for (int i = 11; i < 16; ++i) run.Hit(i, ContactSide::PerfectPlusBox);  // 3 at x1 (lifts), 2 at x2

    // Points: 6 + 0.5 + 0.5 + 0.8 + 1 + 0.4 + 1 + 0.2 + 3 + 4 = 17.4 PerfectPlus values, where a value is
    // (50000 - 3 x 500) / (4 x 16 - 52 + 0.2 x 3 beat notes).
    const double value = 48500.0 / 12.6;
    EXPECT_EQ(run.Stats().ScoreInt(), static_cast<int>(std::lround(17.4 * value)));
    EXPECT_EQ(run.Stats().Multiplier(), 2);
    EXPECT_EQ(run.Stats().PerfectPlus, 13);
    EXPECT_EQ(run.Stats().Perfect, 1);
    EXPECT_EQ(run.Stats().Great, 2);
}

TEST(GameplayScore, AFlawlessRunEndsAtExactlyTheMaximumAndReplaysScoreTheSame) {
    GameplayWorld world;
    // Long enough for a float sum to drift: 300 notes with three stages, holds and swipes.
    std::string kinds;
    for (int i = 0; i < 300; ++i)
        kinds += i == 50 || i == 150 || i == 250 ? 'S' : i % 7 == 3 ? 'L' : i % 11 == 5 ? 'U' : '.';
    std::vector<int> scores;
    for (int replay = 0; replay < 3; ++replay) {
        auto run = std::make_unique<SceneRun>(world, Chart(kinds));
        PlayFlawless(*run);
        scores.push_back(run->Stats().ScoreInt());
        EXPECT_EQ(run->Stats().Stage(), 3);
        EXPECT_EQ(run->Stats().StarCollected(), 6);
        EXPECT_TRUE(world.scoring->IsAllNotePerfectPlus());
        Engine::Destroy(world.runtime.Scenes().ActiveScene()->Find("Installer"));
        world.Step();
    }
    EXPECT_EQ(scores, (std::vector<int>{50000, 50000, 50000}));
}

TEST(GameplayFlow, PauseDoesNothingWhileAMissSettlesOrOnceTheRunFinishes) {
    GameplayWorld world;
    SceneRun run(world, Chart("...."));
    run.Start();
    world.logic->OnTileContactBottom(*run.tiles[0]);
    EXPECT_EQ(run.state->GetGameState(), GameState::Paused);
    run.ui->PauseGame();  // within the 500 ms before the miss is settled
    world.Seconds(0.2);
    run.ui->PauseGame();
    EXPECT_EQ(world.views->Count("UIPause"), 0);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.f);

    // The heart is spent and the track rewinds; play resumes with the start hint.
    world.Seconds(3);
    EXPECT_EQ(world.flow->SongSessionContext()->GetGameMeta().HeartCount(), 1);
    run.Start();
    EXPECT_EQ(run.state->GetGameState(), GameState::Playing);
    run.ui->PauseGame();
    EXPECT_EQ(world.views->Count("UIPause"), 1);
    world.views->showing.clear();
    world.logic->ContinueGameFromUIPause(true).Forget();
    world.Seconds(3);
    EXPECT_EQ(run.state->GetGameState(), GameState::Playing);

    // The last note, then the finish: the pause control is dead from then on.
    for (int i = 0; i < 4; ++i) run.Hit(i, ContactSide::PerfectPlusBox);
    world.Seconds(2.2);
    EXPECT_TRUE(world.logic->IsFinishing());
    run.ui->PauseGame();
    EXPECT_EQ(world.views->Count("UIPause"), 1);
    world.Seconds(3.2);
    EXPECT_EQ(world.views->Count("UIGameResult"), 1);
}

/// Starts the run and misses its first tile with no heart left: the answer the revive offer was given, or none.
ReviveAnswer MissIntoReviveOffer(GameplayWorld& world, SceneRun& run) {
    run.Start();
    world.logic->OnTileContactBottom(*run.tiles[0]);
    world.Seconds(0.6);
    const auto offer = world.views->showing.find("UIRevive");
    if (world.views->Count("UIRevive") != 1 || offer == world.views->showing.end() || offer->second.empty()) {
        ADD_FAILURE() << "no revive offer after the miss";
        return {};
    }
    return std::any_cast<ReviveAnswer>(offer->second[0]);
}

/// Counts the revives at a tile from now on.
std::shared_ptr<int> CountRevives(GameplayWorld& world) {
    auto revives = std::make_shared<int>(0);
    world.logic->OnReviveAtTileEvt.Add(
        std::function<void(TileBase*, const std::string&)>([revives](TileBase*, const std::string&) { ++*revives; }));
    return revives;
}

TEST(GameplayFlow, NothingTakesCoinsOrRestartsOnceTheRunFinishes) {
    GameplayWorld world;
    SceneRun run(world, Chart("...."), GameRule::Normal, 0);
    const ReviveAnswer answer = MissIntoReviveOffer(world, run);
    ASSERT_TRUE(answer);
    EXPECT_EQ(std::any_cast<int>(world.views->showing["UIRevive"][1]), 3);

    world.logic->FinishGame(false);  // the pause screen's home button, say
    const auto revives = CountRevives(world);
    answer(ReviveResult{true, ReviveResultType::Coin, "Coin"});
    world.Seconds(3);
    EXPECT_EQ(world.profile.gold, 100);
    EXPECT_EQ(*revives, 0);
    EXPECT_NE(run.state->GetGameState(), GameState::Playing);
}

TEST(GameplayFlow, APaidReviveTakesThePriceAndResumes) {
    GameplayWorld world;
    SceneRun run(world, Chart("...."), GameRule::Normal, 0);
    const ReviveAnswer answer = MissIntoReviveOffer(world, run);
    ASSERT_TRUE(answer);
    answer(ReviveResult{true, ReviveResultType::Coin, "Coin"});
    answer(ReviveResult{true, ReviveResultType::Coin, "Coin"});  // a second answer is not paid again
    world.Seconds(2.5);
    EXPECT_EQ(world.profile.gold, 97);
    EXPECT_EQ(run.state->GetGameState(), GameState::Playing);
    EXPECT_EQ(world.flow->SongSessionContext()->GetGameMeta().ReviveCount(), 1);
}

TEST(GameplayFlow, ARevivePaidByAVideoPlaysOnOnlyOnceTheVideoHasClosed) {
    GameplayWorld world;
    SceneRun run(world, Chart("...."), GameRule::Normal, 0);
    const ReviveAnswer answer = MissIntoReviveOffer(world, run);
    ASSERT_TRUE(answer);
    world.views->pushed.clear();
    const auto revives = CountRevives(world);

    // The video pays while it is still on screen: nothing moves under it, however long the player watches.
    AdHelper::IsAdShowing = true;
    answer(ReviveResult{true, ReviveResultType::Ad, "Ad"});
    world.Seconds(10);
    EXPECT_EQ(*revives, 0);
    EXPECT_NE(run.state->GetGameState(), GameState::Playing);
    EXPECT_EQ(world.views->Count("UIRevive"), 0) << "no second miss, and so no second offer";
    EXPECT_FALSE(world.logic->CanPauseFromUI());

    AdHelper::IsAdShowing = false;
    world.Seconds(2.5);
    EXPECT_EQ(*revives, 1);
    EXPECT_EQ(run.state->GetGameState(), GameState::Playing);
    EXPECT_TRUE(world.flow->SongSessionContext()->GetGameMeta().HasRWInSession());
}

TEST(GameplayFlow, TwoMissesSpendTheHeartsThenRevivesCostThreeFiveAndEightUntilADeclineEndsTheRun) {
    GameplayWorld world;
    SceneRun run(world, Chart("........"));
    const GameMeta& meta = world.flow->SongSessionContext()->GetGameMeta();
    run.Start();
    const auto miss = [&](int note) {
        world.views->showing.clear();
        world.views->pushed.clear();
        world.logic->OnTileContactBottom(*run.tiles[static_cast<std::size_t>(note)]);
        world.Seconds(0.6);
    };
    for (int note = 0; note < 2; ++note) {
        miss(note);
        EXPECT_EQ(world.views->Count("UIRevive"), 0) << "a heart pays for miss " << note;
        EXPECT_EQ(meta.HeartCount(), 1 - note);
        world.Seconds(3);
        run.Start();
    }
    // Then each revive is paid in its own way, at the price of its place in the run, and the run goes on from the
    // missed tile with the way it was paid; only a watched video marks the run.
    std::vector<std::string> reasons;
    world.logic->OnReviveAtTileEvt.Add(std::function<void(TileBase*, const std::string&)>(
        [&](TileBase*, const std::string& reason) { reasons.push_back(reason); }));
    const struct {
        int price;
        ReviveResult answer;
        int goldAfter;
        bool markedByVideo;
    } revives[] = {
        {3, {true, ReviveResultType::Coin, "Coin"}, 97, false},
        {5, {true, ReviveResultType::SkipIt, "Ad"}, 97, false},
        {8, {true, ReviveResultType::Ad, "Ad"}, 97, true},
        {8, {true, ReviveResultType::Coin, "Coin"}, 89, true},  // the price stays at the last step
    };
    int note = 2;
    for (const auto& revive : revives) {
        SCOPED_TRACE(note);
        miss(note++);
        ASSERT_EQ(world.views->Count("UIRevive"), 1);
        const auto answer = std::any_cast<ReviveAnswer>(world.views->showing["UIRevive"][0]);
        EXPECT_EQ(std::any_cast<int>(world.views->showing["UIRevive"][1]), revive.price);
        answer(revive.answer);
        world.Seconds(3);
        EXPECT_EQ(world.profile.gold, revive.goldAfter);
        EXPECT_EQ(meta.HasRWInSession(), revive.markedByVideo);
        EXPECT_EQ(run.state->GetGameState(), GameState::Playing);
        run.Start();
    }
    EXPECT_EQ(meta.ReviveCount(), 4);
    EXPECT_EQ(reasons, (std::vector<std::string>{"Coin", "Ad", "Ad", "Coin"}));

    // Declining ends the run with its result.
    miss(note);
    ASSERT_EQ(world.views->Count("UIRevive"), 1);
    EXPECT_EQ(std::any_cast<int>(world.views->showing["UIRevive"][1]), 8);
    std::any_cast<ReviveAnswer>(world.views->showing["UIRevive"][0])(
        ReviveResult{false, ReviveResultType::None, "Skip"});
    world.Seconds(4);
    EXPECT_NE(run.state->GetGameState(), GameState::Playing);
    EXPECT_EQ(world.views->Count("UIGameResult"), 1);
    EXPECT_EQ(world.profile.gold, 89);
}

TEST(GameplayFlow, AnUnreadableChartOffersRetryAndHomeAndWritesNothing) {
    for (const std::string& chart :
         {std::string("not a chart"), std::string("{\"BPM\":90,\"notes\":[{\"block\":9}]}")}) {
        GameplayWorld world;
        world.flow->PlaySong(std::make_shared<FakeSong>(chart));
        world.Seconds(0.5);
        ASSERT_EQ(world.views->Count("UIMessageYesNoPopup"), 1) << chart;
        const auto& data =
            std::any_cast<const UIMessageYesNoPopup::UIData&>(world.views->showing["UIMessageYesNoPopup"][0]);
        EXPECT_EQ(data.yesText, "RETRY");
        EXPECT_EQ(data.noText, "HOME");
        EXPECT_TRUE(world.profile.writes.empty());
        EXPECT_EQ(world.flow->LoadCount(), 0);
    }
}

TEST(GameplayFlow, ATileMissedAfterTheLastNoteHoldsTheEndUntilPlayGoesOnAgain) {
    GameplayWorld world;
    SceneRun run(world, Chart("...."), GameRule::Normal, 0);
    std::vector<bool> cleared;
    world.logic->OnGameEndedEvt.Add(std::function<void(NoteData*, bool, bool)>(
        [&](NoteData*, bool, bool isCleared) { cleared.push_back(isCleared); }));
    run.Start();
    for (int i : {0, 1, 3}) run.Hit(i, ContactSide::PerfectPlusBox);
    world.logic->OnTileContactBottom(*run.tiles[2]);  // the skipped third note passes the figure after the last
    world.Seconds(3);
    EXPECT_TRUE(cleared.empty()) << "the run ended as cleared under its revive offer";
    ASSERT_EQ(world.views->Count("UIRevive"), 1);
    const auto answer = std::any_cast<ReviveAnswer>(world.views->showing["UIRevive"][0]);
    answer(ReviveResult{true, ReviveResultType::Coin, "Coin"});
    world.Seconds(0.5);
    ASSERT_EQ(run.state->GetGameState(), GameState::Playing);
    run.Hit(2, ContactSide::PerfectPlusBox);
    world.Seconds(2.2);
    EXPECT_EQ(cleared, std::vector<bool>{true});
}

TEST(GameplayFlow, EveryStartAsksTheSongListToScrollBackToThePlayedSong) {
    GameplayWorld world;
    for (int start = 0; start < 2; ++start) {
        GameData::Instance().SetNeedScrollToPreviewSong(false);  // the list scrolled when home was last shown
        world.flow->PlaySong(std::make_shared<FakeSong>("not a chart"));
        EXPECT_TRUE(GameData::Instance().NeedScrollToPreviewSong()) << "start " << start;
        world.Seconds(0.5);
    }
}

// Leaving the game during play holds the song under the pause screen, as the pause control does; it comes back
// held, and the pause screen's own continue resumes it. At every moment where play is not running, leaving and
// coming back changes nothing, and neither does the notice that the game is quitting.
TEST(GameplayFlow, LeavingTheGameDuringPlayOpensThePauseScreenAndHoldsTheSong) {
    GameplayWorld world;
    SceneRun run(world, Chart("........"));
    const auto leaveAndReturn = [&] {
        Engine::AppEvents::SetPaused(true);
        world.Seconds(1);
        Engine::AppEvents::SetPaused(false);
    };
    const auto nothingHappens = [&](const char* moment) {
        SCOPED_TRACE(moment);
        const GameState state = run.state->GetGameState();
        const float scale = Engine::Time::TimeScale();
        const int pauses = world.views->Count("UIPause");
        leaveAndReturn();
        EXPECT_EQ(world.views->Count("UIPause"), pauses);
        EXPECT_EQ(Engine::Time::TimeScale(), scale);
        EXPECT_EQ(run.state->GetGameState(), state);
    };
    nothingHappens("on the start hint");
    run.Start();
    world.Seconds(1);
    world.logic->OnTileContactBottom(*run.tiles[0]);
    world.Seconds(0.2);
    nothingHappens("while the miss settles");
    world.Seconds(2);
    ASSERT_EQ(world.flow->SongSessionContext()->GetGameMeta().HeartCount(), 1);
    ASSERT_TRUE(world.logic->CanPauseFromUI());
    nothingHappens("on the start hint after a heart");

    run.Start();
    world.Seconds(0.5);
    ASSERT_EQ(run.state->GetGameState(), GameState::Playing);
    const float held = run.core->CurrentTime();
    leaveAndReturn();
    EXPECT_EQ(world.views->Count("UIPause"), 1);
    EXPECT_EQ(run.state->GetGameState(), GameState::Paused);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.f);
    world.Seconds(2);
    EXPECT_EQ(run.core->CurrentTime(), held);
    nothingHappens("under the pause screen");

    world.views->showing.clear();
    world.logic->ContinueGameFromUIPause(true).Forget();
    world.Seconds(3);
    EXPECT_EQ(run.state->GetGameState(), GameState::Playing);
    Engine::AppEvents::RequestQuit();
    EXPECT_EQ(world.views->Count("UIPause"), 1) << "a closing game opened the pause screen";
    Engine::AppEvents::Reset();
}

// The start hint goes whenever play starts, not only on its own drag: the pause screen's continue starts play by
// itself, whether it was opened on the first hint or on the one shown again after a heart was spent.
TEST(GameplayFlow, TheStartHintGoesWhenPlayResumesByItself) {
    GameplayWorld world;
    SceneRun run(world, Chart("........"));
    Engine::GameObject& hint = world.runtime.Scenes().ActiveScene()->CreateObject("StartHint");
    run.ui->_swipeTextHint = &hint;
    const auto pauseAndContinue = [&] {
        run.ui->PauseGame();
        world.views->showing.clear();
        world.logic->ContinueGameFromUIPause(true).Forget();
        world.Seconds(3);
        EXPECT_EQ(run.state->GetGameState(), GameState::Playing);
    };
    {
        SCOPED_TRACE("the first hint");
        pauseAndContinue();
        EXPECT_FALSE(hint.ActiveSelf());
    }
    {
        SCOPED_TRACE("the hint after a heart");
        world.logic->OnTileContactBottom(*run.tiles[0]);
        world.Seconds(3);
        ASSERT_TRUE(hint.ActiveSelf());
        pauseAndContinue();
        EXPECT_FALSE(hint.ActiveSelf());
    }
    EXPECT_EQ(world.views->Count("UIPause"), 2);
}

}  // namespace
}  // namespace Cadenzo::Testing
