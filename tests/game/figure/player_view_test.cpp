/*
 * Tests the figure's views, the driver that turns game events into view states, and the catalogue
 * that picks a view for a skin. A view ranks its states: a request replaces a lower state, while
 * going down needs force or the view's own follow-up once an animation ends. The driver receives
 * hits, misses, revives and swipes, watches held tiles frame by frame, and asks the view for
 * states. Time passes only through the board world's frames, so the waits are chosen to fall just
 * past an animation's length or a time limit.
 */
#include "game/figure/player_animation.h"
#include "game/figure/player_animation_sprite_rdr.h"
#include "game/figure/player_view_spine.h"
#include "game/figure/player_view_sprite_rdr.h"
#include "game/figure/skin_table_catalogue.h"

#include "engine/graphics/skeleton.h"
#include "kit/skeleton_viewer/spine_renderer_viewer.h"

#include <gtest/gtest.h>

#include "game/theme/board_world.h"

namespace Cadenzo {
namespace {

using RhythmTile::ExternalModule::NoteData;
using RhythmTile::ExternalModule::NoteType;
using S = AnimViewState;

/// A skeleton with every animation the figure plays, each `length` seconds long.
std::shared_ptr<Engine::SkeletonData> Skeleton(float length) {
    // The separator goes in front of every entry but the first, since JSON allows no trailing
    // comma. The single key at time 0 moves nothing; `duration` alone gives the animation its
    // length.
    std::string animations;
    for (const char* name : {"idle1", "idle2", "idle3", "idle4", "Block_is_near", "Wait_For_Block", "Increase_Streak",
                             "Hit_Long_Note", "Hit_Long_Note2", "Miss_Block", "Fail"})
        animations += std::string(animations.empty() ? "" : ",") + "\"" + name +
                      "\": {\"duration\": " + std::to_string(length) +
                      ", \"bones\": {\"root\": {\"rotate\": [{\"t\": 0, \"v\": 0}]}}}";
    const std::string json = R"({"size": [200, 260], "bones": [{"name": "root", "parent": null}], "slots": [],
        "skins": {"default": {}}, "animations": {)" +
                             animations + "}}";
    std::string error;
    auto data = Engine::SkeletonData::Parse(json, "", error);
    EXPECT_TRUE(data) << error;
    return data;
}

// A movement source worked by hand: a test invokes `moved` with an x position. It is its own
// lifetime, so whatever is bound to MovementLife ends with the component.
class Mover final : public Engine::Component, public IPlayerMovementSource {
public:
    Engine::Event<float> moved;
    bool cornersSet = true;
    Engine::Event<float>& OnPlayerXPositionChanged() override { return moved; }
    bool IsSetUpConerFinished() const override { return cornersSet; }
    const Engine::Lifetime& MovementLife() const override { return *this; }
};

// Builds the view with its viewer and renderer on nested objects. The references are wired before
// the root is activated, and the skeleton is in place before Init, which may already start an
// animation. The closing frame lets the start settle before a test looks.
struct Figure {
    explicit Figure(Testing::BoardWorld& world, float animationLength = 0.5f) {
        auto& root = world.Object("Figure");
        mover = &root.AddComponent<Mover>();
        auto& viewObject = root.CreateChild("PlayerView");
        auto& skeletonObject = viewObject.CreateChild("Skeleton");
        auto& renderer = skeletonObject.AddComponent<Engine::SkeletonRenderer>();
        viewer = &skeletonObject.AddComponent<Toolkit::SpinePreviewer::SpineRendererViewer>();
        viewer->skeletonAnimation = &renderer;
        view = &viewObject.AddComponent<PlayerViewSpine>();
        view->_spineViewer = viewer;
        root.SetActive(true);
        viewer->ChangeSpineAsset(Skeleton(animationLength));
        view->Init(*mover, true, false);
        world.Frames(1);
    }
    std::string Playing() const { return viewer->GetCurrentAnimationName(0); }

    Mover* mover;
    Toolkit::SpinePreviewer::SpineRendererViewer* viewer;
    PlayerViewSpine* view;
};

TEST(PlayerView, AStateReplacesALowerOneAndALowerOneOnlyWhenForced) {
    Testing::BoardWorld world;
    Figure figure(world);
    auto& view = *figure.view;
    struct Step {
        S state;
        bool force;
        S shown;
        // Null skips the animation check, because a forced Idle begins with a randomly chosen
        // animation.
        const char* animation;
    };
    // The steps build on one another, so their order matters. Idle cannot displace the long note
    // until it is forced, Fail outranks MissBlock without force, and IncreaseStreak then fails to
    // displace Fail.
    const Step steps[] = {
        {S::HitLongNote1, false, S::HitLongNote1, "Hit_Long_Note"},
        {S::Idle, false, S::HitLongNote1, "Hit_Long_Note"},
        {S::Idle, true, S::Idle, nullptr},
        {S::MissBlock, false, S::MissBlock, "Miss_Block"},
        {S::MissBlock, true, S::MissBlock, "Miss_Block"},
        {S::Fail, false, S::Fail, "Fail"},
        {S::IncreaseStreak, false, S::Fail, "Fail"},
    };
    for (const auto& step : steps) {
        view.PlayerAnimState(step.state, step.force);
        EXPECT_EQ(step.shown, view.GetCurrentState()) << Engine::EnumToString(step.state);
        if (step.animation) EXPECT_EQ(step.animation, figure.Playing());
    }
    view.PlayerAnimState(S::Idle, true);
    world.Frames(1);
    const std::string idle = figure.Playing();
    EXPECT_TRUE(idle == "idle2" || idle == "idle3" || idle == "idle4") << idle;
    // Animations last 0.5 s here, so 0.6 s is enough for the random one to end and the loop to
    // take over.
    world.Seconds(0.6);
    EXPECT_EQ("idle1", figure.Playing()) << "after the random idle, the idle loop";
}

TEST(PlayerView, WaitingFollowsTheApproachAnimationAndAStreakReturnsToWaiting) {
    Testing::BoardWorld world;
    Figure figure(world);
    auto& view = *figure.view;
    view.PlayerAnimState(S::BlockIsNear, true);
    view.PlayerAnimState(S::WaitForBlock, false);
    EXPECT_EQ("Block_is_near", figure.Playing()) << "plays to its end first";
    world.Seconds(0.55);
    EXPECT_EQ("Wait_For_Block", figure.Playing());

    view.PlayerAnimState(S::WaitForBlock, true);
    // Had the repeated request been accepted, the last state would now be WaitForBlock.
    EXPECT_EQ(S::BlockIsNear, view.LastState()) << "the same state again is ignored, even forced";

    view.PlayerAnimState(S::IncreaseStreak, false);
    EXPECT_EQ("Increase_Streak", figure.Playing());
    // Nobody asks for the lower state here; the view returns to it by itself after the streak
    // animation.
    world.Seconds(1.1);
    EXPECT_EQ(S::WaitForBlock, view.GetCurrentState());
}

// The distance is measured from the last position the view kept, not from the last one reported.
// The move to -0.1 is too short and is not kept, so -0.2 counts as 0.2 from the start and turns
// the figure, though it is only 0.1 further on.
TEST(PlayerView, TheFigureTurnsOnlyAfterMovingFarEnough) {
    Testing::BoardWorld world;
    Figure figure(world);
    auto& t = figure.view->GetTransform();
    // A turn needs an earlier x to compare with, so one must be known before the first move.
    ASSERT_TRUE(figure.view->LastX());
    figure.mover->moved.Invoke(-0.1f);
    EXPECT_EQ(glm::quat(1, 0, 0, 0), t.Rotation()) << "0.1 is below the threshold";
    figure.mover->moved.Invoke(-0.2f);
    EXPECT_NEAR(180.f, std::abs(glm::degrees(glm::angle(t.Rotation()))), 1e-3f) << "turned to face the left";
    figure.mover->moved.Invoke(0.f);
    EXPECT_NEAR(0.f, glm::degrees(glm::angle(t.Rotation())), 1e-3f);

    // A figure that starts mirrored inverts every facing.
    figure.view->Init(*figure.mover, true, true);
    // The same leftward move gave 180 degrees above; mirrored, it gives 0.
    figure.mover->moved.Invoke(-0.5f);
    EXPECT_NEAR(0.f, glm::degrees(glm::angle(t.Rotation())), 1e-3f);
}

TEST(PlayerView, CyclesEndWithTheView) {
    Testing::BoardWorld world;
    Figure figure(world);
    // These states all carry on by themselves later, through a follow-up animation or a return to
    // waiting, so work can still be pending when the view is destroyed.
    figure.view->PlayerAnimState(S::Idle, true);
    figure.view->PlayerAnimState(S::WaitForBlock, false);
    figure.view->PlayerAnimState(S::IncreaseStreak, false);
    Engine::Destroy(&figure.view->GetGameObject());
    world.Seconds(8);  // address checks catch a cycle that resumes into the freed view
    SUCCEED();
}

/// A tile as the figure's animation sees it.
struct Tile final : Engine::Lifetime, IAnimTile {
    std::shared_ptr<NoteData> note;
    // Set by hand to move the tile along; the driver reads these through the interface and gets no
    // event when they change.
    bool ended = false, swipeHit = false;
    float progress = 0;
    Tile(float time, NoteType type) : note(std::make_shared<NoteData>(1, time, 1, 0)) { note->SetNoteType(type); }
    const NoteData* AnimNote() const override { return note.get(); }
    bool IsLong() const override { return RhythmTile::ExternalModule::HasFlag(note->GetNoteType(), NoteType::Long); }
    bool HasSwipeFlag() const override {
        return RhythmTile::ExternalModule::HasFlag(note->GetNoteType(), NoteType::Swipe);
    }
    bool IsSwipeBlockHited() const override { return swipeHit; }
    bool IsHeldTile() const override { return IsLong(); }
    bool IsEnded() const override { return ended; }
    float Progress() const override { return progress; }
    // The tile is its own lifetime, so a driver still holding it can notice when it is gone.
    const Engine::Lifetime& TileLife() const override { return *this; }
};

// One figure goes through a whole run of events, and each check starts from the state the previous
// one left, so reordering the steps changes what is expected.
TEST(PlayerAnimation, HoldsMissesRevivesAndSwipesDriveTheView) {
    Testing::BoardWorld world;
    Figure figure(world);
    auto& driverObject = world.Object("Anim");
    auto& driver = driverObject.AddComponent<PlayerAnimationSpriteRdr>();
    // Only the addresses matter: they identify the figures, and the driver ignores events that
    // carry another one than its own.
    const int me = 1, other = 2;
    driver.playerController = &me;
    driver.context.isPlaying = [] { return true; };
    driver.context.view = [&] { return static_cast<PlayerView*>(figure.view); };
    // With no next tile to hold, the end of a held tile must lead to waiting instead of another
    // hold.
    driver.context.nextTileAtMode = [](const NoteData&) -> const NoteData* { return nullptr; };
    driverObject.SetActive(true);
    world.Frames(1);
    auto& view = *figure.view;

    Tile hold(1, NoteType::Long);
    driver.OnTileHit(&other, hold);
    EXPECT_EQ(0u, driver.HeldTileCount()) << "another figure's hit";
    driver.OnTileHit(&me, hold);
    EXPECT_EQ(S::HitLongNote1, view.GetCurrentState());
    // The second long-note state is due after one second of holding, so 1.05 s is just past it.
    world.Seconds(1.05);
    EXPECT_EQ(S::HitLongNote2, view.GetCurrentState()) << "a second into a held tile";
    hold.ended = true;
    // The driver finds out by polling IsEnded, so frames must run before the tile leaves its list.
    world.Frames(2);
    EXPECT_EQ(0u, driver.HeldTileCount());
    EXPECT_EQ(S::WaitForBlock, view.GetCurrentState()) << "no held tile follows";

    driver.OnTileWrong(hold);
    EXPECT_EQ(S::MissBlock, view.GetCurrentState());
    driver.OnCountDownChanged(4);
    EXPECT_EQ(S::MissBlock, view.GetCurrentState());
    // The count of 4 left the miss in place; 3 is where the figure falls into Fail.
    driver.OnCountDownChanged(3);
    EXPECT_EQ(S::Fail, view.GetCurrentState());
    // The new multiplier comes first and the old one second: this is a rise from 2 to 3, the later
    // call a drop from 3 to 1.
    driver.OnMultiplierStatsChanged(3, 2);
    EXPECT_EQ(S::Fail, view.GetCurrentState()) << "a rise does not replace a higher state";
    driver.OnReviveAtTile("Life");
    EXPECT_EQ(S::Fail, view.GetCurrentState());
    // Idle ranks below Fail, so a "Coin" revive has to force it; "Life" leaves the state alone.
    driver.OnReviveAtTile("Coin");
    EXPECT_EQ(S::Idle, view.GetCurrentState());
    driver.OnMultiplierStatsChanged(1, 3);
    EXPECT_EQ(S::Idle, view.GetCurrentState()) << "a drop changes nothing";

    driver.OnSwipePerformed(&me);
    EXPECT_TRUE(driver.IsPlayingSwipe());
    // Long enough for the jump to end, yet still inside the 0.25 s interval that began with it.
    // The next wait brings the total to 0.3 s, past that interval.
    world.Seconds(0.2);
    ASSERT_FALSE(driver.IsPlayingSwipe()) << "the jump is over";
    driver.OnSwipePerformed(&me);
    EXPECT_FALSE(driver.IsPlayingSwipe()) << "a second swipe within 0.25 s plays nothing";
    world.Seconds(0.1);
    driver.OnSwipeBlockHit(&me);
    EXPECT_TRUE(driver.IsPlayingSwipe());
}

// No view is supplied here; the driver moves its own transform, down for a hit and up for a swipe.
TEST(PlayerAnimation, TheSpriteFigureDipsOnAHitAndIgnoresAHoldDuringAJump) {
    Testing::BoardWorld world;
    auto& object = world.Object("Anim");
    auto& driver = object.AddComponent<PlayerAnimationSpriteRdr>();
    const int me = 1;
    driver.playerController = &me;
    object.SetActive(true);
    world.Frames(1);
    auto& t = object.GetTransform();

    Tile single(1, NoteType::Single);
    driver.OnTileHit(&me, single);
    world.Frames(4);
    EXPECT_LT(t.LocalPosition().y, 0.f);
    world.Seconds(0.2);
    EXPECT_NEAR(0.f, t.LocalPosition().y, 1e-5f);

    driver.OnSwipePerformed(&me);
    world.Frames(2);
    EXPECT_GT(t.LocalPosition().y, 0.f);
    Tile hold(2, NoteType::Long);
    driver.OnTileHit(&me, hold);
    world.Frames(1);
    EXPECT_TRUE(driver.IsPlayingSwipe()) << "a held tile does not interrupt the jump";
    // Unlike the held tile, a single hit cuts the jump short while the figure is in the air. The
    // height must still come back to 0, so the interrupted position must not become the new
    // resting height.
    driver.OnTileHit(&me, single);
    EXPECT_FALSE(driver.IsPlayingSwipe()) << "a single hit does";
    world.Seconds(0.3);
    EXPECT_NEAR(0.f, t.LocalPosition().y, 1e-5f);
}

}  // namespace
}  // namespace Cadenzo

namespace Cadenzo {
namespace {

// Holds the fields that the catalogue template reads from a table's row.
struct SkinRow {
    std::string itemID, skinAsset;
    bool isSpine = true, canFlip = true;
};
// The catalogue is a template over its table, so this type only has to offer the two lookups, both
// returning null when nothing fits. The pointers lead into `rows` and last only until that
// changes.
struct SkinTable {
    std::vector<SkinRow> rows;
    const SkinRow* GetSkin(std::string_view id) const {
        // The first row wins if an id occurs twice.
        for (const auto& r : rows)
            if (r.itemID == id) return &r;
        return nullptr;
    }
    const SkinRow* GetSkinDefault() const { return rows.empty() ? nullptr : &rows[0]; }
};

TEST(SkinTableCatalogue, AnUnknownOrEmptySkinTakesTheDefaultViewOnlyWhenAskedTo) {
    SkinTable table{{{"skin_beat", "Skin_Beat"}, {"skin_pixel", "Skin_Pixel", false, false}}};
    // The table is fetched through the function on each use, so clearing the rows further down
    // takes effect without a new catalogue.
    SkinTableCatalogue<SkinTable> catalogue([&]() -> const SkinTable& { return table; });
    EXPECT_EQ("Skin_Pixel", catalogue.GetSkin("skin_pixel")->skinAsset);
    EXPECT_FALSE(catalogue.GetSkin("skin_pixel")->canFlip);
    EXPECT_FALSE(catalogue.GetSkin(""));
    EXPECT_FALSE(catalogue.GetSkin("skin_none"));
    // GetPlayerView returns a factory, not a view. It is empty when the skin is unknown and no
    // default is wanted, so check it before calling.
    EXPECT_TRUE(catalogue.GetPlayerView("skin_none", true));
    EXPECT_FALSE(catalogue.GetPlayerView("skin_none", false));

    Testing::BoardWorld world;
    auto& parent = world.Object("Figure");
    // Calling the factory builds the view under the given parent; isSpine being false selects the
    // sprite kind.
    PlayerView* view = catalogue.GetPlayerView("skin_pixel", false)(parent);
    ASSERT_NE(nullptr, dynamic_cast<PlayerViewSpriteRdr*>(view)) << "a sprite skin gets a sprite view";
    table.rows.clear();
    // With no rows left, the catalogue falls back on a default skin of its own, so callers still
    // get a usable one.
    EXPECT_EQ("Skin_Beat", catalogue.GetSkinDefault().skinAsset);
}

// The factory alone must leave the view dressed and playing: the test sets no skin and asks for no
// state before it checks both.
TEST(SkinTableCatalogue, ASkeletalSkinWakesInItsPreviewAssetsDefaultLook) {
    SkinTable table{{{"skin_beat", "Skin_Beat"}}};
    SkinTableCatalogue<SkinTable> catalogue([&]() -> const SkinTable& { return table; });
    Testing::BoardWorld world;
    auto& parent = world.Object("Figure");
    auto* view = dynamic_cast<PlayerViewSpine*>(catalogue.GetPlayerView("skin_beat", false)(parent));
    ASSERT_NE(nullptr, view);
    auto& viewer = *view->_spineViewer;
    ASSERT_NE(viewer.CurrentSpinePreviewAsset(), nullptr);
    ASSERT_NE(viewer.GetBuilder(), nullptr) << "built with the view";
    // The look combines two skins, since the accessory is not part of "default".
    EXPECT_EQ(*viewer.GetBuilder()->Skins, (std::vector<std::string>{"default", "accessory"}));
    Engine::Skeleton& skeleton = *viewer.skeletonComponent()->GetSkeleton();
    const int accessory = skeleton.Data().FindSlot("accessory");
    // A negative index means the skeleton has no such slot, so this must hold before the index is
    // used below.
    ASSERT_GE(accessory, 0);
    // The slot may name an attachment that no worn skin provides; the lookup succeeds only if the
    // accessory skin was really applied.
    EXPECT_NE(skeleton.FindAttachment(accessory, skeleton.Slots()[std::size_t(accessory)].attachment), nullptr)
        << "the accessory, a skin of its own, is worn";
    EXPECT_EQ(viewer.GetCurrentAnimationName(0), "idle1");
}

}  // namespace
}  // namespace Cadenzo
