/*
 * Poses a two-bone figure parsed from JSON text and compares angles, positions and slot values
 * with numbers worked out by hand. The first test drives the skeleton directly: reset to setup,
 * apply an animation at a time, then update the world transforms. The next two let an
 * AnimationState advance through Update and write the pose through Apply, so each expected pose
 * depends on the sum of the updates before it. The last feeds bad text to the parser and checks
 * the error it hands back.
 */
#include "engine/graphics/skeleton.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Key values are offsets from the setup pose: the arm stands at 90 degrees, so wave's rotate keys
// of 0 and 90 mean 90 and 180, and rest's -90 means 0. The numbers expected below follow from
// these keys and change with them.
constexpr const char* kFigure = R"({
  "size": [100, 200],
  "bones": [
    {"name": "root", "parent": null},
    {"name": "arm", "parent": "root", "x": 10, "y": 0, "rotation": 90}
  ],
  "slots": [ {"name": "hand", "bone": "arm", "attachment": "open", "color": "FFFFFFFF"} ],
  "skins": { "default": { "hand": { "open": {"image": "open.png", "x": 5, "width": 10, "height": 10},
                                    "fist": {"image": "fist.png", "width": 8, "height": 8} } } },
  "animations": {
    "wave": { "duration": 1,
      "bones": { "arm": { "rotate": [{"t": 0, "v": 0}, {"t": 1, "v": 90}],
                          "translate": [{"t": 0, "x": 0, "y": 0, "curve": "stepped"}, {"t": 0.5, "x": 0, "y": 20}] } },
      "slots": { "hand": { "attachment": [{"t": 0, "name": "open"}, {"t": 0.5, "name": "fist"}],
                           "color": [{"t": 0, "c": "FFFFFFFF", "curve": "smooth"}, {"t": 1, "c": "00000000"}] } } },
    "rest": { "duration": 2, "bones": { "arm": { "rotate": [{"t": 0, "v": -90}] } } }
  } })";

std::shared_ptr<SkeletonData> Figure() {
    std::string error;
    auto data = SkeletonData::Parse(kFigure, "", error);
    // A failed parse is only recorded here and the null pointer still returned, so callers assert
    // it before building a skeleton.
    EXPECT_TRUE(data) << error;
    return data;
}

TEST(Skeleton, PosesAtTimesWithEachCurve) {
    auto data = Figure();
    ASSERT_TRUE(data);
    Skeleton skeleton(data);
    // Setup: the arm points up from x = 10; the hand's centre sits 5 along it.
    glm::vec3 hand = skeleton.Bones()[1].world * glm::vec3(5, 0, 1);
    // Rotation by 90 turns the local (5, 0) into (0, 5), and the bone's x of 10 moves it to (10,
    // 5).
    EXPECT_NEAR(hand.x, 10, 1e-4);
    EXPECT_NEAR(hand.y, 5, 1e-4);
    struct Case {
        float t, rotation, y;
        const char* attachment;
        float alpha;
    };
    // At 0.25 s the rotation is 90 + 0.25 * 90 = 112.5. The smooth curve gives 3 * 0.0625 - 2 *
    // 0.015625 = 0.15625, which takes alpha from 1 to 0.84375.
    for (const Case c : {Case{0.25f, 112.5f, 0, "open", 0.84375f}, Case{0.75f, 157.5f, 20, "fist", 0.15625f}}) {
        skeleton.SetToSetupPose();
        skeleton.Apply(*data->FindAnimation("wave"), c.t, false, 1);
        skeleton.UpdateWorldTransforms();
        EXPECT_NEAR(skeleton.Bones()[1].rotation, c.rotation, 1e-4) << c.t;
        EXPECT_NEAR(skeleton.Bones()[1].y, c.y, 1e-4) << c.t;  // stepped: holds until the next key
        EXPECT_EQ(skeleton.Slots()[0].attachment, c.attachment);
        EXPECT_NEAR(skeleton.Slots()[0].color.a, c.alpha, 1e-4) << c.t;  // smooth step
    }
}

TEST(AnimationState, CrossfadesQueuesAndReportsCompletion) {
    auto data = Figure();
    ASSERT_TRUE(data);
    Skeleton skeleton(data);
    AnimationState state(data);
    std::vector<std::string> completed;
    state.Complete.Add([&](int, const std::string& name) { completed.push_back(name); });
    state.SetMix("wave", "rest", 0.5f);
    ASSERT_TRUE(state.SetAnimation(0, "wave", true));
    // An unknown name is refused and leaves the track as it was: wave is still current below.
    EXPECT_FALSE(state.SetAnimation(0, "missing", true));
    // Behind a looping entry, the queued one starts when the running cycle ends, here at 1 s.
    state.AddAnimation(0, "rest", false);
    state.Update(0.5f);
    EXPECT_EQ(state.Current(0)->name, "wave");
    state.Update(0.75f);  // the first cycle ended at 1 s: rest began 0.25 s ago, half mixed
    EXPECT_EQ(completed, std::vector<std::string>{"wave"});
    ASSERT_EQ(state.Current(0)->name, "rest");
    EXPECT_NEAR(state.TrackTime(0), 0.25f, 1e-5);
    state.Apply(skeleton);
    // wave at 1.25 s loops to 0.25 s: 112.5 degrees; rest holds 0; half way between.
    EXPECT_NEAR(skeleton.Bones()[1].rotation, 112.5f + (0 - 112.5f) * 0.5f, 1e-3);
    // Rest is now at 0.75 s, past the 0.5 s mix, so wave has no share left in the pose.
    state.Update(0.5f);
    state.Apply(skeleton);
    EXPECT_NEAR(skeleton.Bones()[1].rotation, 0, 1e-4);
    state.timeScale = 2;
    state.Update(0.75f);  // 0.75 + 1.5 passes rest's 2 s: it completes once and holds
    EXPECT_EQ(completed.size(), 2u);
    state.Update(5);
    EXPECT_EQ(completed.size(), 2u);
}

TEST(AnimationState, AnEmptyEntryFadesTheTrackBackToTheSetupPose) {
    auto data = Figure();
    ASSERT_TRUE(data);
    Skeleton skeleton(data);
    AnimationState state(data);
    ASSERT_TRUE(state.SetAnimation(0, "rest", true));
    state.Update(0.1f);
    ASSERT_TRUE(state.SetEmptyAnimation(0, 0.5f));
    // The track reports no current animation at once, although rest is still fading out of the
    // pose.
    EXPECT_EQ(state.Current(0), nullptr);
    state.Update(0.25f);
    state.Apply(skeleton);
    EXPECT_NEAR(skeleton.Bones()[1].rotation, 45, 1e-3);  // half way from rest's 0 back to the setup 90
    state.Update(0.25f);
    state.Apply(skeleton);
    EXPECT_NEAR(skeleton.Bones()[1].rotation, 90, 1e-4);

    // Queued: it starts after the play-through plus its delay, and with no fade the pose snaps back.
    ASSERT_TRUE(state.SetAnimation(0, "wave", false));
    // The start falls at 1 + 0.5 = 1.5 s: the updates below stop at 1.2 s, with the finished wave
    // still current, and then at 1.6 s.
    ASSERT_TRUE(state.AddEmptyAnimation(0, 0, 0.5f));
    state.Update(1.2f);
    ASSERT_NE(state.Current(0), nullptr);
    EXPECT_EQ(state.Current(0)->name, "wave");
    state.Update(0.4f);
    EXPECT_EQ(state.Current(0), nullptr);
    state.Apply(skeleton);
    EXPECT_NEAR(skeleton.Bones()[1].rotation, 90, 1e-4);
    EXPECT_NEAR(skeleton.Bones()[1].y, 0, 1e-4);
    EXPECT_FALSE(state.SetEmptyAnimation(-1, 0));
}

TEST(SkeletonData, RejectsBadFiles) {
    std::string error;
    EXPECT_FALSE(SkeletonData::Parse("{", "", error));
    EXPECT_FALSE(error.empty());
    // Bone b exists but is listed after its child: a parent has to come before the bones that name
    // it.
    EXPECT_FALSE(SkeletonData::Parse(R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})", "", error));
    EXPECT_NE(error.find("parent"), std::string::npos);
    EXPECT_FALSE(SkeletonData::Parse(
        R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"rotate": [{"t": 0, "curve": "bouncy"}]}}}}})",
        "", error));
    EXPECT_NE(error.find("bouncy"), std::string::npos);
}

}  // namespace
}  // namespace Engine
