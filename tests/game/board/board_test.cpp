// The board against real triggers: notes come down the track through the view module and the placement module,
// meet a figure with its judgement boxes, and are held, swiped, missed and pooled.

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "game/board/board_geometry.h"
#include "game/board/board_world.h"
#include "game/board/head_block.h"
#include "game/board/swipe_block.h"
#include "game/board/tile_long.h"
#include "game/board/trail_base.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace Cadenzo::Testing::BoardTests {
namespace {

/// Plays until the first hit or `until`; answers the clock when the hit was made, or nothing.
std::optional<float> PlayToHit(BoardWorld& world, float until) {
    world.Play();
    while (world.core->CurrentTime() < until) {
        world.Frames(1);
        if (!world.logic->hits.empty()) return world.logic->hits[0].time;
    }
    return std::nullopt;
}

TEST(BoardJudgement, FirstTouchFindsTheBestBoxAndHappensWhenTheNoteReachesTheLine) {
    // The tile is 0.396 wide after the block scale; the columns are 0.144, 0.504 and 0.864; the figure 0.84.
    struct Case {
        float figureX;
        std::optional<ContactSide> side;
    };
    for (const Case c :
         {Case{0.f, ContactSide::PerfectPlusBox}, Case{0.2f, ContactSide::PerfectPlusBox},
          Case{-0.35f, ContactSide::PerfectBox}, Case{0.55f, ContactSide::GreatBox}, Case{0.7f, std::nullopt}}) {
        SCOPED_TRACE(c.figureX);
        BoardWorld world({Note(1, 1.f, 2)}, 0.f);
        world.MoveFigureTo(c.figureX);
        const auto at = PlayToHit(world, 1.5f);
        if (!c.side) {
            EXPECT_FALSE(at);
            world.RunTo(2.f);
            EXPECT_EQ(world.logic->misses, std::vector<int>{1});
            continue;
        }
        ASSERT_TRUE(at);
        EXPECT_EQ(world.logic->hits[0].side, *c.side);
        // Within one step of the note's time (the tile's collider grows upward from the note's point).
        EXPECT_NEAR(*at, 1.f, 1.0 / 60 + 1e-4);
        EXPECT_TRUE(world.logic->misses.empty());
    }
}

TEST(BoardJudgement, TileOutsideEveryBoxIsPerfect) {
    BoardWorld world({Note(1, 1.f, 2)}, 0.f);
    for (auto* box : {"Judgement/PerfectPlusBox", "Judgement/PerfectBox", "Judgement/GreatBox"})
        world.player->GetGameObject().Find(box)->SetActive(false);
    ASSERT_TRUE(PlayToHit(world, 1.5f));
    EXPECT_EQ(world.logic->hits[0].side, ContactSide::PerfectBox);
}

TEST(BoardTiles, OneTouchTileEndsRefusesAgainAndComesBackOnRerender) {
    BoardWorld world({Note(1, 1.f, 2, NoteType::Single | NoteType::Stage)}, 0.f);
    ASSERT_TRUE(PlayToHit(world, 1.5f));
    TileBase* tile = world.logic->hits[0].tile.Get();
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->GetTileState(), TileState::Ended);
    EXPECT_TRUE(tile->GetNoteData()->IsNoteCompleted());
    EXPECT_FALSE(tile->TileCollider()->Enabled());
    EXPECT_FALSE(tile->CallContactingPlayer(world.player, ContactAction::Normal));
    tile->SetRecordScore(true);
    tile->Rerender();
    EXPECT_EQ(tile->GetTileState(), TileState::Inited);
    EXPECT_TRUE(tile->TileCollider()->Enabled());
    EXPECT_TRUE(tile->IsRecordScore());
}

TEST(BoardHolds, ProgressFollowsTheFigureAndEveryBeatIsAnnouncedOnce) {
    int bonuses = 0;
    auto connection = TileLong::OnBonusTimeTriggered.Add([&](TileLong&) { ++bonuses; });
    BoardWorld world({Hold(1, 1.f, 2, 1.f, 2, NoteType::Long)}, 0.f);
    ASSERT_TRUE(PlayToHit(world, 1.5f));
    auto* tile = dynamic_cast<TileLong*>(world.logic->hits[0].tile.Get());
    ASSERT_NE(tile, nullptr);
    world.RunTo(1.5f);
    EXPECT_EQ(tile->GetTileState(), TileState::Contacting);
    EXPECT_NEAR(tile->Progress(), 0.5f, 0.05f);
    EXPECT_NE(tile->FollowingEffect(), nullptr);
    world.RunTo(2.5f);
    EXPECT_EQ(tile->GetTileState(), TileState::Ended);
    EXPECT_EQ(bonuses, 2);
    EXPECT_EQ(world.logic->hits.size(), 1u);
    EXPECT_TRUE(world.logic->misses.empty());
    TileLong::OnBonusTimeTriggered.Remove(connection);
}

TEST(BoardHolds, LettingGoEarlyEndsTheHoldWithoutTheBeatsAhead) {
    int bonuses = 0;
    auto connection = TileLong::OnBonusTimeTriggered.Add([&](TileLong&) { ++bonuses; });
    BoardWorld world({Hold(1, 1.f, 2, 2.f, 2, NoteType::Long)}, 0.f);
    ASSERT_TRUE(PlayToHit(world, 1.5f));
    world.RunTo(1.6f);
    world.MoveFigureTo(1.6f);
    world.Frames(2);
    auto* tile = world.logic->hits[0].tile.Get();
    EXPECT_EQ(tile->GetTileState(), TileState::Ended);
    EXPECT_EQ(bonuses, 1);
    TileLong::OnBonusTimeTriggered.Remove(connection);
}

TEST(BoardHolds, ZeroLengthHoldIsCompleteAtOnceAndEnds) {
    BoardWorld world({Hold(1, 1.f, 2, 0.f, 2, NoteType::Long, 0)}, 0.f);
    ASSERT_TRUE(PlayToHit(world, 1.5f));
    auto* tile = dynamic_cast<TileLong*>(world.logic->hits[0].tile.Get());
    world.Frames(1);
    EXPECT_TRUE(std::isfinite(tile->Progress()));
    EXPECT_GE(tile->Progress(), 1.f);
    world.RunTo(1.5f);
    EXPECT_EQ(tile->GetTileState(), TileState::Ended);
    EXPECT_EQ(world.logic->contacts.Count(), 0);
}

TEST(BoardHolds, CurvedHoldFollowsItsPathToTheOtherLane) {
    // Pooled tiles lay the chart's longest path at load: with a longer curve later in the chart, the first hold
    // must still be shown, hit and followed along its own path.
    auto zigzag = Note(2, 4.f, 0, NoteType::Long | NoteType::Curve, 2.f);
    for (int k = 1; k <= 4; ++k) zigzag->AddChildNote(k % 2 == 1 ? 4 : 0, 4.f + 0.5f * static_cast<float>(k));
    for (const bool longerLater : {false, true}) {
        SCOPED_TRACE(longerLater);
        std::vector<std::shared_ptr<NoteData>> notes{Hold(1, 1.f, 2, 1.f, 3, NoteType::Long | NoteType::Curve)};
        if (longerLater) notes.push_back(zigzag);
        BoardWorld world(notes, 0.f);
        ASSERT_TRUE(PlayToHit(world, 1.5f));
        auto* tile = dynamic_cast<TileLong*>(world.logic->hits[0].tile.Get());
        ASSERT_NE(dynamic_cast<TileZigZag*>(tile), nullptr);
        const auto& points = tile->LinePoints();
        ASSERT_GE(points.size(), 3u);
        EXPECT_NEAR(points.back().x, 0.8f, 1e-4);
        EXPECT_NEAR(points.back().y, kSpeed * 1.f, 1e-3);
        // The figure follows the ribbon sideways and stays on it.
        for (float t = 1.05f; t < 2.f; t += 0.05f) {
            world.RunTo(t);
            world.MoveFigureTo(tile->Trail()->GetPositionAtProgress().x);
        }
        world.RunTo(2.3f);
        EXPECT_EQ(tile->GetTileState(), TileState::Ended);
        EXPECT_GT(tile->Progress(), 0.9f);
    }
}

// While a hold is held its tile slides on below the figure: no picture of it may be left down there, and once it
// ends nothing of it stays drawn.
TEST(BoardHolds, NothingOfAHeldTileStaysBelowTheFigure) {
    for (NoteType kind : {NoteType::Long, NoteType::Long | NoteType::Curve}) {
        SCOPED_TRACE(static_cast<int>(kind));
        BoardWorld world({Hold(1, 1.f, 2, 1.f, 2, kind)}, 0.f);
        ASSERT_TRUE(PlayToHit(world, 1.5f));
        TileBase* tile = world.logic->hits[0].tile.Get();
        auto drawn = [&] {
            std::vector<Engine::SpriteRenderer*> sprites;
            tile->GetGameObject().GetComponentsInChildren(sprites);
            std::erase_if(sprites, [](auto* s) { return !s->GetGameObject().ActiveInHierarchy(); });
            return sprites;
        };
        world.RunTo(1.5f);
        ASSERT_EQ(tile->GetTileState(), TileState::Contacting);
        const float line = BoardGeometry::Shared().figureLineY;
        for (Engine::SpriteRenderer* s : drawn())
            EXPECT_GT(s->GetTransform().Position().y, line - 0.3f) << s->GetGameObject().Name();
        world.RunTo(2.5f);
        ASSERT_EQ(tile->GetTileState(), TileState::Ended);
        EXPECT_TRUE(drawn().empty());
    }
}

// A figure parked on the middle lane through slow and stalling frames: every tile of its lane is met, every beat
// of its hold is paid, and a tile of another lane still reaches the miss sensor.
TEST(BoardFrames, ParkedFigureMeetsEveryTileOfItsLaneAtLowRatesAndThroughStalls) {
    struct Case {
        const char* name;
        float speed;
        std::function<double(int)> frame;
    };
    // The shipped songs run at 4.5 to 7 units a second: at 10 fps a frame is longer than a hold's end margin.
    for (const Case& c :
         {Case{"10 fps", kSpeed, [](int) { return 0.1; }}, Case{"10 fps, fast track", 7.f, [](int) { return 0.1; }},
          Case{"300 ms stalls", kSpeed, [](int i) { return i % 12 == 11 ? 0.3 : 1.0 / 60; }},
          Case{"300 ms stalls, fast track", 7.f, [](int i) { return i % 12 == 11 ? 0.3 : 1.0 / 60; }}}) {
        SCOPED_TRACE(c.name);
        int bonuses = 0;
        auto connection = TileLong::OnBonusTimeTriggered.Add([&](TileLong&) { ++bonuses; });
        BoardWorld world({Note(1, 1.f, 2), Note(2, 1.25f, 2), Note(3, 1.5f, 4), Note(4, 1.75f, 2),
                          Hold(5, 2.5f, 2, 1.5f, 2, NoteType::Long), Note(6, 4.3f, 2),
                          Note(7, 4.55f, 2, NoteType::Single | NoteType::Swipe)},
                         0.f, TileTemplates::MakeThemeViewModule(), c.speed);
        world.Play();
        for (int i = 0; world.core->CurrentTime() < 6.f && i < 1000; ++i) world.runtime.RunFrame(c.frame(i));
        std::vector<int> hit;
        for (const auto& h : world.logic->hits) hit.push_back(h.index);
        EXPECT_EQ(hit, (std::vector<int>{1, 2, 4, 5, 6, 7}));
        EXPECT_EQ(world.logic->misses, std::vector<int>{3});
        EXPECT_EQ(bonuses, 3);
        TileLong::OnBonusTimeTriggered.Remove(connection);
    }
}

TEST(BoardContacts, TilePooledWhileHeldLeavesTheContactSets) {
    BoardWorld world({Hold(1, 1.f, 2, 1.f, 2, NoteType::Long)}, 0.f);
    ASSERT_TRUE(PlayToHit(world, 1.5f));
    TileBase* tile = world.logic->hits[0].tile.Get();
    EXPECT_EQ(world.logic->contacts.Count(), 1);
    // A rewind far back: the note leaves the window and its tile goes back to the pool mid-hold.
    world.core->SetCurrentTime(-20.f);
    world.Frames(1);
    EXPECT_FALSE(tile->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(tile->GetTileState(), TileState::Contacting);
    EXPECT_EQ(world.logic->contacts.Count(), 0);
    EXPECT_TRUE(world.logic->contacts.Tiles(*world.player).empty());
}

TEST(BoardSwipes, SwipeBeforeTheTileMakesAPerfectPlusSwipeContact) {
    std::vector<PlayerController*> marked;
    auto connection = SwipeBlock::OnSwipeBlockHit.Add([&](PlayerController* p) { marked.push_back(p); });
    BoardWorld world({Note(1, 1.f, 2, NoteType::Single | NoteType::Swipe)}, 0.f);
    world.MoveFigureTo(0.5f);
    world.Play();
    world.RunTo(0.8f);
    world.logic->Swipe(*world.player);
    ASSERT_TRUE(PlayToHit(world, 1.5f));
    EXPECT_EQ(world.logic->hits[0].side, ContactSide::PerfectPlusBox);
    EXPECT_TRUE(world.logic->hits[0].tile->IsSwipeBlockHited());
    EXPECT_EQ(marked.size(), 1u);
    SwipeBlock::OnSwipeBlockHit.Remove(connection);
}

TEST(BoardSwipes, MarkersHiddenAndShownAgainStillHearTheSwipe) {
    std::vector<PlayerController*> marked;
    auto connection = SwipeBlock::OnSwipeBlockHit.Add([&](PlayerController* p) { marked.push_back(p); });
    BoardWorld world({Note(1, 1.f, 2, NoteType::Single | NoteType::Swipe)}, 0.f);
    world.Play();
    world.RunTo(0.5f);
    // The revive offer hides the board's tiles and shows them again.
    world.theme->ActivateAllTiles(false);
    world.Frames(1);
    world.theme->ActivateAllTiles(true);
    ASSERT_TRUE(PlayToHit(world, 1.5f));
    TileBase* tile = world.logic->hits[0].tile.Get();
    EXPECT_FALSE(tile->IsSwipeBlockHited());
    ASSERT_TRUE(tile->Swipe()->MissLook()->GetGameObject().ActiveSelf());
    world.logic->Swipe(*world.player);
    EXPECT_TRUE(tile->IsSwipeBlockHited());
    ASSERT_EQ(marked.size(), 1u);
    EXPECT_EQ(marked[0], world.player);
    SwipeBlock::OnSwipeBlockHit.Remove(connection);
}

TEST(BoardSwipes, HeldSwipeTileEndsBySwipeNearItsEnd) {
    std::vector<PlayerController*> marked;
    auto connection = SwipeBlock::OnSwipeBlockHit.Add([&](PlayerController* p) { marked.push_back(p); });
    BoardWorld world({Hold(1, 1.f, 2, 1.f, 2, NoteType::Long | NoteType::Swipe)}, 0.f);
    ASSERT_TRUE(PlayToHit(world, 1.5f));
    world.RunTo(1.5f);
    world.logic->Swipe(*world.player);  // too early: cached, the hold goes on
    EXPECT_EQ(world.logic->hits[0].tile->GetTileState(), TileState::Contacting);
    world.logic->swipeCached = false;
    world.RunTo(1.93f);
    world.logic->Swipe(*world.player);
    world.Frames(1);
    TileBase* tile = world.logic->hits[0].tile.Get();
    EXPECT_EQ(tile->GetTileState(), TileState::Ended);
    EXPECT_TRUE(tile->IsSwipeBlockHited());
    EXPECT_EQ(world.logic->hits.size(), 2u);  // a second accepted contact, which scoring ignores
    EXPECT_EQ(marked.size(), 1u);
    SwipeBlock::OnSwipeBlockHit.Remove(connection);
}

}  // namespace
}  // namespace Cadenzo::Testing::BoardTests
