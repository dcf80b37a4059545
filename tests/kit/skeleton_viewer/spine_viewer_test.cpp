/*
 * Drives the Spine viewers inside a running scene and reads the outcome back from the skeleton,
 * the animation state and the log. The fixture builds a small skeleton in code, wraps it in an
 * asset with a default look and one sequence, and creates a viewer from it. Tests then change
 * skins, animations, mirroring, tint or draw order and step the runtime at 1/60 s a frame, so
 * times in the checks are frame counts divided by 60. Log texts are compared word for word,
 * because many failures show only there.
 */
#include "kit/skeleton_viewer/spine_viewer.h"

#include "engine/core/log.h"
#include "engine/graphics/skeleton.h"
#include "engine/graphics/sorting_layers.h"
#include "engine/scene/runtime.h"
#include "kit/samples/skin_by_form.h"
#include "kit/samples/spine_preview_ultis.h"
#include "kit/skeleton_viewer/spine_graphic_viewer.h"
#include "kit/skeleton_viewer/spine_renderer_viewer.h"

#include <gtest/gtest.h>

namespace Toolkit::SpinePreviewer {
namespace {

Engine::Attachment Picture(std::string image) {
    Engine::Attachment a;
    a.image = std::move(image);
    return a;
}

// Skins are keyed by slot index first: 0 is the body slot and 1 the hat slot. Both "default" and
// "red" fill slot 0 under the same attachment name, so which one wins shows only in the image. The
// hat slot asks for "hat", which just the "cap" skin supplies, so it shows nothing until that skin
// is added.
std::shared_ptr<Engine::SkeletonData> Figure() {
    auto data = std::make_shared<Engine::SkeletonData>();
    data->bones.emplace_back();
    data->slots.push_back({"body", 0, "body", Engine::Color::White()});
    data->slots.push_back({"hat", 0, "hat", Engine::Color::White()});
    data->skins["default"][0]["body"] = Picture("body-plain");
    data->skins["red"][0]["body"] = Picture("body-red");
    data->skins["cap"][1]["hat"] = Picture("cap");
    // These durations carry the timing checks below: idle is long enough not to wrap within 20
    // frames, while run, jump and land are short enough to be played through in under a second.
    for (auto [name, duration] : {std::pair{"idle", 1.0f}, {"run", 0.5f}, {"jump", 0.25f}, {"land", 0.25f}}) {
        Engine::SkeletonData::Animation a;
        a.name = name;
        a.duration = duration;
        data->animations[name] = a;
    }
    return data;
}

struct ViewerFixture : ::testing::Test {
    Engine::Runtime runtime;
    std::shared_ptr<SpinePreviewAsset> asset;
    SpineRendererViewer* viewer = nullptr;
    std::vector<std::pair<Engine::LogLevel, std::string>> logs;
    Engine::Log::Sink previous;

    // The sink goes in before anything is built, so messages logged while the viewer is being
    // created are kept too; the first test counts one of them.
    void SetUp() override {
        previous = Engine::Log::SetSink(
            [this](Engine::LogLevel level, std::string_view m) { logs.emplace_back(level, std::string(m)); });
        runtime.Scenes().Register("Main", [](Engine::Scene&) {});
        runtime.Scenes().LoadSceneAsync("Main");
        // The scene is loaded asynchronously, so frames have to run before objects can be created
        // in it.
        Frames(2);
        // No skin called "wings" exists in the figure. The look must still be built from "red",
        // with one warning for the missing name.
        Builder look{"hero", std::vector<std::string>{"red", "wings"}, "idle"};
        asset = std::make_shared<SpinePreviewAsset>("Hero", Figure(), look);
        // The last number of a track is its delay in seconds: jump waits 0.1 s after run, and land
        // follows jump directly.
        asset->AddAnimSequence({"combo", {{"run", 0, false, 0}, {"jump", 0, false, 0.1f}, {"land", 0, true, 0}}});
        viewer = SpinePreviewUltis::CreateSpineRenderer(asset, "hero", nullptr);
        ASSERT_NE(viewer, nullptr);
    }
    // The installed sink captures this fixture, so it has to be taken out before the fixture's
    // members are destroyed.
    void TearDown() override { Engine::Log::SetSink(std::move(previous)); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.RunFrame(1.0 / 60);
    }
    // Level and whole text must both match, so an expected count of 1 also proves that the message
    // was not repeated or logged at another level.
    int Count(Engine::LogLevel level, const std::string& m) const {
        int n = 0;
        for (auto& [l, s] : logs) n += l == level && s == m;
        return n;
    }
    Engine::Skeleton& Skeleton() { return *viewer->skeletonComponent()->GetSkeleton(); }
    // Resolves the slot's current attachment name through the skeleton's skin, as drawing would,
    // and gives the image. A name that no worn skin supplies gives an empty string.
    std::string Shown(int slot) {
        const Engine::Attachment* a = Skeleton().FindAttachment(slot, Skeleton().Slots()[slot].attachment);
        return a ? a->image : "";
    }
};

TEST_F(ViewerFixture, ALookCombinesTheSkinsItFindsOnAPrivateCopy) {
    EXPECT_EQ(Count(Engine::LogLevel::Warning, "Could not found skin : wings"), 1);
    EXPECT_EQ(Shown(0), "body-red");
    EXPECT_EQ(viewer->GetBuilder()->builderName, "hero_clone");
    EXPECT_EQ(viewer->GetCurrentAnimationName(0), "idle");

    EXPECT_TRUE(viewer->AddSkin("cap"));
    // A skin already in the look is refused, so the second call reports false.
    EXPECT_FALSE(viewer->AddSkin("cap"));
    EXPECT_EQ(Shown(1), "cap");
    // The viewer works on its own "hero_clone" look. Neither the asset's default look nor its
    // skeleton data may gain anything from it, or other viewers of the same asset would change as
    // well.
    EXPECT_FALSE(asset->DefaultBuilder().HasSkin("cap"));
    EXPECT_FALSE(asset->SkeletonDataAsset()->skins.contains("@look:hero_clone"));
    EXPECT_TRUE(viewer->RemoveSkin("cap"));
    EXPECT_EQ(Shown(1), "");  // no attachment of that name left to show

    // A viewer without a look adds to its own copy of the default look, never to the shared one.
    auto& bare = runtime.Scenes().ActiveScene()->CreateObject("bare");
    bare.AddComponent<Engine::SkeletonRenderer>();
    auto& other = bare.AddComponent<SpineRendererViewer>();
    other.SetFormEntry(asset);
    EXPECT_TRUE(other.AddSkin("cap"));
    EXPECT_FALSE(Builder::Default().HasSkin("cap"));
    EXPECT_TRUE(other.GetBuilder()->HasSkin("cap"));
}

TEST_F(ViewerFixture, ASkinFormKeepsASetOfNamesAndPutsThemOnTheSkeleton) {
    SpineViewer::SkinByForm form;
    form.skinName = "form";
    form.ChangeSkin("red");
    const std::vector<std::string> more{"cap", "ghost"};
    // The form keeps names without checking them against a skeleton: "ghost" is stored here and
    // reported only when the form is applied. A null list adds nothing, and the set holds each
    // name once, in sorted order.
    form.AddSkins(&more);
    form.AddSkins(nullptr);
    EXPECT_EQ(form.GetAllSkin(), (std::set<std::string>{"cap", "ghost", "red"}));
    form.ApplySkinToRender(*viewer);
    EXPECT_EQ(Shown(0), "body-red");
    EXPECT_EQ(Shown(1), "cap");
    EXPECT_EQ(Count(Engine::LogLevel::Warning, "Could not found skin : ghost"), 1);

    const std::vector<std::string> some{"ghost", "nothing"};
    EXPECT_FALSE(form.RemoveSkins(&some));  // every name is tried, one was not there
    EXPECT_EQ(form.GetAllSkin(), (std::set<std::string>{"cap", "red"}));
    // With a null list there is no name that could be absent, so the removal counts as successful.
    EXPECT_TRUE(form.RemoveSkins(nullptr));

    // An asset without skeleton data is reported and leaves the viewer as it was.
    viewer->SetFormEntry(std::make_shared<SpinePreviewAsset>("Empty", nullptr, Builder{}));
    EXPECT_EQ(Count(Engine::LogLevel::Error, "Spine Preview Asset has no skeleton data: Empty"), 1);
    EXPECT_EQ(viewer->CurrentSpinePreviewAsset(), asset);
    // Changing replaces the whole set, so null empties it, whereas adding null above left it
    // alone.
    form.ChangeSkins(nullptr);
    EXPECT_TRUE(form.GetAllSkin().empty());
}

TEST_F(ViewerFixture, AnEmptyAnimationLeavesTrackZeroAsItWas) {
    viewer->Build(nullptr);
    EXPECT_EQ(Count(Engine::LogLevel::Error, "Builder is NULL"), 1);
    // The temporary builder is destroyed at the end of this statement, so the pointer handed to
    // Build is valid only during the call.
    viewer->Build(std::make_unique<Builder>(Builder{"quiet", std::nullopt, ""}).get());
    EXPECT_EQ(Count(Engine::LogLevel::Warning, "animationName cannot be null."), 1);
    EXPECT_EQ(viewer->GetCurrentAnimationName(0), "idle");
}

TEST_F(ViewerFixture, TheRunningAnimationIsRestartedOnlyWhenForced) {
    // 20 frames are about 0.333 s, past the 0.3 s checked below and well short of idle's 1 s, so
    // the track time has not wrapped.
    Frames(20);
    const float time = viewer->currentAnimationState()->TrackTime(0);
    EXPECT_GT(time, 0.3f);
    // Without force, asking for the animation already on the track is a no-op: the result is an
    // empty entry with duration 0, and the track time stays exactly where it was.
    auto [entry, duration] = viewer->PlayAnimSpine(0, "idle", true, false);
    EXPECT_FALSE(entry);
    EXPECT_EQ(duration, 0);
    EXPECT_FLOAT_EQ(viewer->currentAnimationState()->TrackTime(0), time);

    std::tie(entry, duration) = viewer->PlayAnimSpine(0, "idle", true, true);
    ASSERT_TRUE(entry);
    EXPECT_FLOAT_EQ(duration, 1.0f);
    EXPECT_FLOAT_EQ(viewer->currentAnimationState()->TrackTime(0), 0);

    // Playing an unknown name is a warning, while asking for its duration is an error with a
    // different text. Both give 0 as the duration.
    std::tie(entry, duration) = viewer->PlayAnimSpine(1, "fly", false, false);
    EXPECT_FALSE(entry);
    EXPECT_EQ(Count(Engine::LogLevel::Warning, "Could not found Animation by name : fly"), 1);
    EXPECT_EQ(viewer->GetAnimationDuration("fly"), 0);
    EXPECT_EQ(Count(Engine::LogLevel::Error, "Animation not found: fly"), 1);
}

TEST_F(ViewerFixture, AnUnknownQueuedAnimationBecomesAnEmptyEntryThatEndsTheTrack) {
    viewer->PlayAnimSpine(1, "run", false, false);
    // The text is the one PlayAnimSpine logs for an unknown name, but here at Error level. The
    // caller still gets an entry that keeps the requested delay.
    auto entry = viewer->AddSequenceAnim(1, "fly", false, 0.1f);
    EXPECT_EQ(Count(Engine::LogLevel::Error, "Could not found Animation by name : fly"), 1);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->animation, "");
    EXPECT_FLOAT_EQ(entry->delay, 0.1f);
    // After 30 frames, 0.5 s, run has reached its end but stays current until the queued entry is
    // due at 0.6 s. Ten more frames make about 0.667 s, and track 1 is then empty while track 0 is
    // untouched.
    Frames(30);
    EXPECT_TRUE(viewer->IsPlayingAnimationWithName(1, "run"));
    Frames(10);  // run ends at 0.5 s, the empty entry follows 0.1 s later
    EXPECT_FALSE(viewer->IsPlayingAnimation(1));
    EXPECT_TRUE(viewer->IsPlayingAnimationWithName(0, "idle"));
}

TEST_F(ViewerFixture, ASequencePlaysItsFirstTrackAndQueuesTheRest) {
    viewer->PlaySequence("combo");
    EXPECT_TRUE(viewer->IsPlayingAnimationWithName(0, "run"));
    // 40 frames are about 0.667 s, after jump's start at 0.6 s. Jump lasts 0.25 s, and the 15
    // further frames bring the time to about 0.917 s, when land is playing.
    Frames(40);  // run ends at 0.5 s, jump follows 0.1 s later
    EXPECT_TRUE(viewer->IsPlayingAnimationWithName(0, "jump"));
    Frames(15);  // jump ends at 0.85 s
    EXPECT_TRUE(viewer->IsPlayingAnimationWithName(0, "land"));

    viewer->PlaySequence("nothing");
    EXPECT_EQ(Count(Engine::LogLevel::Error, "Sequence not found: nothing"), 1);
    // A sequence that exists but holds no tracks is only a warning, unlike an unknown name, which
    // is an error.
    asset->AddAnimSequence({"hollow", {}});
    viewer->PlaySequence("hollow");
    EXPECT_EQ(Count(Engine::LogLevel::Warning, "Sequence has no tracks: hollow"), 1);
}

TEST_F(ViewerFixture, FlipMirrorsTheSkeletonAndTheTintOutlivesAChangeOfLook) {
    auto& parent = runtime.Scenes().ActiveScene()->CreateObject("Collection");
    SpineGraphicViewer* graphic = SpinePreviewUltis::CreateSpineGraphic(asset, "", &parent);
    ASSERT_NE(graphic, nullptr);
    struct Case {
        bool flipX, flipY;
        float scaleX, scaleY;
    };
    // Both viewer kinds go through the base class pointer, so they must mirror alike. The last
    // case, with no flip, also proves that the mirroring left by the case before it is undone.
    for (SpineViewer* v : std::initializer_list<SpineViewer*>{viewer, graphic})
        for (Case c :
             {Case{true, false, -1, 1}, Case{false, true, 1, -1}, Case{true, true, -1, -1}, Case{false, false, 1, 1}}) {
            // Twice: the mirroring is set, not toggled.
            v->Flip(c.flipX, c.flipY);
            v->Flip(c.flipX, c.flipY);
            const Engine::Skeleton& skeleton = *v->skeletonComponent()->GetSkeleton();
            EXPECT_EQ(skeleton.scaleX, c.scaleX);
            EXPECT_EQ(skeleton.scaleY, c.scaleY);
            // The root bone carries the mirroring; the object itself is not scaled.
            EXPECT_EQ(skeleton.Bones()[0].world[0][0], c.scaleX);
            EXPECT_EQ(skeleton.Bones()[0].world[1][1], c.scaleY);
            EXPECT_EQ(v->GetTransform().LocalScale(), glm::vec3(1));
        }

    // Showing the character again, as a change of asset does, keeps it mirrored.
    viewer->Flip(true, false);
    viewer->SetFormEntry(asset);
    EXPECT_EQ(viewer->skeletonComponent()->GetSkeleton()->scaleX, -1);

    const Engine::Color tint{0.5f, 0.25f, 1, 1};
    graphic->SetSkeletonColor(tint);
    EXPECT_TRUE(graphic->AddSkin("cap"));
    EXPECT_EQ(graphic->skeletonComponent()->GetColor(), tint);
    // The tint belongs to the component and is not written into the slots, which stay white.
    // Rebuilding the look for a new skin therefore cannot lose it or apply it twice.
    for (const auto& slot : graphic->skeletonComponent()->GetSkeleton()->Slots())
        EXPECT_EQ(slot.color, Engine::Color::White());
}

TEST_F(ViewerFixture, DrawLayerByNameAndOrderGoToTheRenderer) {
    viewer->SetSortingOrder(7);
    EXPECT_EQ(viewer->skeletonComponent()->SortingOrder(), 7);
    EXPECT_EQ(viewer->GetSortingOrder(), 7);

    EXPECT_EQ(viewer->GetSortingLayer(), "Default");
    ASSERT_TRUE(Engine::SortingLayers::Define("Front", 4));
    EXPECT_TRUE(Engine::SortingLayers::Define("Lid", 4)) << "a second name for the same layer";
    EXPECT_FALSE(Engine::SortingLayers::Define("Front", 5)) << "one name, one layer";
    viewer->SetSortingLayer("Lid");
    EXPECT_EQ(viewer->skeletonComponent()->SortingLayer(), 4);
    EXPECT_EQ(viewer->GetSortingLayer(), "Front") << "a layer reads back by its first name";
    viewer->SetSortingLayer("Nowhere");
    EXPECT_EQ(Count(Engine::LogLevel::Error, "Sorting layer is not found: Nowhere"), 1);
    EXPECT_EQ(viewer->skeletonComponent()->SortingLayer(), 4) << "an unknown name leaves the layer";
    // Setting the number directly goes around the name lookup, so a layer can be in use that has
    // no name to read back.
    viewer->skeletonComponent()->SetSortingLayer(9);
    EXPECT_EQ(viewer->GetSortingLayer(), "") << "a layer without a name";
    // Layer names are static state shared by the whole process. Without this reset, "Front" and
    // "Lid" would still be defined for later tests.
    Engine::SortingLayers::Reset();

    // A viewer on an object that draws nothing: each call says so, and the reads give their empty values.
    auto& bare = runtime.Scenes().ActiveScene()->CreateObject("Bare").AddComponent<SpineRendererViewer>();
    // Clearing the log makes the count of 4 cover just the two reads and two writes below.
    logs.clear();
    EXPECT_EQ(bare.GetSortingLayer(), "");
    EXPECT_EQ(bare.GetSortingOrder(), 0);
    bare.SetSortingLayer("Default");
    bare.SetSortingOrder(3);
    EXPECT_EQ(Count(Engine::LogLevel::Error, "Renderer is not found"), 4);
}

TEST_F(ViewerFixture, CreatedGraphicsAreNamedAfterTheAssetUnderTheirParent) {
    auto& parent = runtime.Scenes().ActiveScene()->CreateObject("Collection");
    // An empty name makes the object take the asset's name followed by " Graphic".
    SpineGraphicViewer* graphic = SpinePreviewUltis::CreateSpineGraphic(asset, "", &parent);
    ASSERT_NE(graphic, nullptr);
    EXPECT_EQ(graphic->GetGameObject().Name(), "Hero Graphic");
    EXPECT_EQ(graphic->GetGameObject().Parent(), &parent);
    EXPECT_EQ(graphic->GetCurrentAnimationName(0), "idle");
    EXPECT_EQ(SpinePreviewUltis::GetAllSequenceNames(asset.get()), std::vector<std::string>{"combo"});
    EXPECT_FALSE(SpinePreviewUltis::GetAllSkinName(nullptr));
    EXPECT_EQ(SpinePreviewUltis::CreateSpineGraphic(nullptr, "", &parent), nullptr);
}

TEST(SpinePreviewUltisTest, NamesComeInTheSkeletonFilesOrder) {
    const std::string json = R"({
        "bones": [{"name": "root"}],
        "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
        "skins": {"zeta": {"body": {"body": {"image": "z"}}}, "default": {}, "alpha": {}},
        "animations": {"run": {"duration": 1}, "idle": {"duration": 2}, "bow": {}}
    })";
    std::string error;
    auto data = Engine::SkeletonData::Parse(json, "", error);
    ASSERT_TRUE(data) << error;
    SpinePreviewAsset asset("Order", data, Builder::Default());
    // Neither expected list is alphabetical, so names returned in sorted order would fail here.
    EXPECT_EQ(SpinePreviewUltis::GetAllSkinName(&asset), (std::vector<std::string>{"zeta", "default", "alpha"}));
    EXPECT_EQ(SpinePreviewUltis::GetAllAnimationName(&asset), (std::vector<std::string>{"run", "idle", "bow"}));
    // A skin made in code, such as a viewer's combined look, follows the file's own.
    data->skins["combined"];
    EXPECT_EQ(data->SkinNames().back(), "combined");
    EXPECT_EQ(data->SkinNames().size(), 4u);
}

}  // namespace
}  // namespace Toolkit::SpinePreviewer
