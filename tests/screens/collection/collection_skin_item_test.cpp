/*
 * Builds collection items for player skins and checks what each one shows: a skeletal skin with
 * its default look, offset and idle animation, a sprite skin with its still picture, or a hidden
 * item with a logged reason. Skins come from the shipped resources or from folders the tests write
 * into the override folder, which has to happen before the item is given its row. The results are
 * read from the viewer's skeleton, animation state and mesh, and from the captured log.
 */
#include "engine/graphics/skeleton.h"
#include "engine/platform/paths.h"
#include "engine/platform/resources.h"
#include "engine/platform/test_folder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/skeleton_graphic.h"
#include "game/catalogue/player_skin_config.h"
#include "game/figure/player_view_spine.h"
#include "kit/skeleton_viewer/spine_graphic_viewer.h"
#include "kit/support/log_capture.h"
#include "screens/collection/ui_collection_item.h"
#include "screens/screen_fixture.h"

#include <filesystem>
#include <set>
#include <string>

namespace Cadenzo {
namespace {

using Engine::LogLevel;

struct CollectionSkinItem : Testing::ScreenFixture {
    Engine::Testing::TestFolder folder;
    GameKit::Testing::LogCapture log;

    void SetUp() override {
        // The shipped skins, and beside them the test's own under the override folder.
        Engine::Paths::Configure({.assetRoot = {}, .assetOverride = folder.Path(), .dataDir = folder / "data"});
        Start({});
    }
    void TearDown() override {
        ScreenFixture::TearDown();
        Engine::Paths::Configure({});
    }
    /// A skin folder of the override with this preview file beside the shipped Beat skeleton and its pictures.
    void WriteSkin(const std::string& asset, const std::string& preview) {
        const auto skeleton = Engine::Resources::Find("PlayerAssets/Skin_Beat/skeleton.json");
        ASSERT_TRUE(skeleton);
        const auto to = folder / ("resources/PlayerAssets/" + asset);
        std::filesystem::create_directories(to);
        // The whole folder is copied so that the skeleton keeps its pictures beside it. The
        // preview is written afterwards, so it is the given one that stands even if the copied
        // folder brought its own.
        std::filesystem::copy(
            skeleton->parent_path(), to,
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        folder.Write("resources/PlayerAssets/" + asset + "/preview.json", preview);
    }
    Engine::GameObject& Grid() { return runtime.Scenes().ActiveScene()->CreateObject("Grid"); }
    // Makes a new grid and a new item on every call, so nothing is left on the item from a skin
    // set earlier.
    UICollectionItemSkinSpine& Spine(const PlayerSkinConfig& row) {
        auto& item = BuildCollectionSkinItemSpine(Grid());
        item.SetSkin(row, {});
        return item;
    }
    static PlayerSkinConfig Row(std::string asset, bool isSpine, std::string offset = "") {
        PlayerSkinConfig row;
        // The id takes its copy here because the next line moves the string away.
        row.itemID = asset;
        row.skinAsset = std::move(asset);
        row.isSpine = isSpine;
        row.anchorOffset = std::move(offset);
        return row;
    }
    // The attachment the slot holds at this moment, looked up through the skeleton so that a part
    // living in one of the worn skins is found too. Null when the skeleton has no such slot.
    static const Engine::Attachment* Shown(Toolkit::SpinePreviewer::SpineGraphicViewer& viewer,
                                           const std::string& slot) {
        Engine::Skeleton& skeleton = *viewer.skeletonComponent()->GetSkeleton();
        const int index = skeleton.Data().FindSlot(slot);
        return index < 0 ? nullptr : skeleton.FindAttachment(index, skeleton.Slots()[std::size_t(index)].attachment);
    }
    // Puts the vertices of all mesh parts into one list, so that two poses can be compared vertex
    // by vertex.
    static std::vector<Engine::Vertex> Mesh(Toolkit::SpinePreviewer::SpineGraphicViewer& viewer) {
        Engine::UiMesh mesh;
        viewer.skeletonComponent()->BuildMesh(mesh, Engine::Color::White());
        std::vector<Engine::Vertex> all;
        for (const auto& part : mesh.parts) all.insert(all.end(), part.vertices.begin(), part.vertices.end());
        return all;
    }
};

TEST_F(CollectionSkinItem, ASkeletalSkinWearsItsDefaultLookAndPlaysTheIdleLoop) {
    // The offset text is x;y, so this row places the figure at (0, -40).
    const PlayerSkinConfig beat = Row("Skin_Beat", true, "0;-40");
    auto& item = Spine(beat);
    ASSERT_TRUE(item.GetGameObject().ActiveSelf());
    auto& viewer = *item._skinSpineGraphic;
    // The default look of the preview asset puts both its skins on: the accessory lives only in its own skin.
    ASSERT_NE(viewer.GetBuilder(), nullptr);
    EXPECT_EQ(*viewer.GetBuilder()->Skins, (std::vector<std::string>{"default", "accessory"}));
    ASSERT_NE(Shown(viewer, "accessory"), nullptr);
    EXPECT_NE(Shown(viewer, "accessory")->texture, nullptr);
    ASSERT_NE(Shown(viewer, "body"), nullptr);
    EXPECT_EQ(Engine::RectOf(viewer.GetGameObject()).anchoredPosition, glm::vec2(0, -40));
    // The offset is in the figure's own units: a viewer drawn twice as large moves the figure twice as far.
    viewer.GetTransform().SetLocalScale({2, 2, 1});
    // Setting the row again applies the offset at the new scale: -40 times 2 gives -80.
    item.SetSkin(beat, {});
    EXPECT_EQ(Engine::RectOf(viewer.GetGameObject()).anchoredPosition, glm::vec2(0, -80));
    viewer.GetTransform().SetLocalScale({1, 1, 1});
    item.SetSkin(beat, {});

    Frames(1);
    Engine::AnimationState& state = *viewer.currentAnimationState();
    ASSERT_NE(state.Current(0), nullptr);
    // The look's own idle plays at once; the loop's short idle follows it and hands back to the looping one.
    EXPECT_EQ(state.Current(0)->name, PlayerViewSpine::ANIM_IDLE_1);
    const std::vector<Engine::Vertex> before = Mesh(viewer);
    ASSERT_FALSE(before.empty());
    std::set<std::string> played;
    // The clip name is sampled after every one of 720 single frames, so that a short idle between
    // two runs of the looping one is not missed.
    for (int i = 0; i < 12 * 60; ++i) {
        Frames(1);
        if (state.Current(0)) played.insert(state.Current(0)->name);
    }
    // Either short idle will do, since the test does not fix which one the loop takes.
    EXPECT_TRUE(played.contains(PlayerViewSpine::ANIM_IDLE_3) || played.contains(PlayerViewSpine::ANIM_IDLE_4));
    EXPECT_TRUE(played.contains(PlayerViewSpine::ANIM_IDLE_1));
    Seconds(0.5);
    const std::vector<Engine::Vertex> after = Mesh(viewer);
    // The loop below reads both lists at the same index, so their sizes have to agree first.
    ASSERT_EQ(after.size(), before.size());
    bool moved = false;
    for (std::size_t i = 0; i < after.size(); ++i) moved |= after[i].position != before[i].position;
    EXPECT_TRUE(moved) << "the figure is animated";
}

TEST_F(CollectionSkinItem, ASkinTheSkeletonLacksIsReportedAndTheRestOfTheLookShows) {
    // The unknown skin stands between two known ones. That the accessory still shows proves that a
    // missing skin does not end the walk through the list.
    WriteSkin("Skin_Cape", R"({"defaultBuilder": {"builderName": "cape", "Skins": ["default", "cape", "accessory"],
                               "animation": "idle1"}})");
    auto& item = Spine(Row("Skin_Cape", true));
    EXPECT_TRUE(item.GetGameObject().ActiveSelf());
    EXPECT_EQ(log.Count(LogLevel::Warning, "Could not found skin : cape"), 1);
    EXPECT_NE(Shown(*item._skinSpineGraphic, "body"), nullptr);
    EXPECT_NE(Shown(*item._skinSpineGraphic, "accessory"), nullptr);
    EXPECT_EQ(item._skinSpineGraphic->GetCurrentAnimationName(0), "idle1");
}

TEST_F(CollectionSkinItem, ASkinWithoutAUsablePreviewIsHiddenWithTheReason) {
    // Skins is a plain string here and not a list as in a working preview, which makes the file
    // unreadable as a look. The second preview names a skeleton through a parent path, outside its
    // own folder, and is refused for that.
    WriteSkin("Skin_Broken", R"({"defaultBuilder": {"Skins": "default"}})");
    WriteSkin("Skin_Climbs", R"({"skeletonDataAsset": "../Skin_Beat/skeleton.json"})");
    struct Case {
        const char* asset;
        const char* reason;  // besides "Skin asset not found: <asset>"; empty: none
    };
    // No folder is written for the first case, so the general error is all it expects. The other
    // two expect that error and a second one with the particular reason.
    for (const Case& c :
         {Case{"Skin_None", ""}, Case{"Skin_Broken", "Skin preview unreadable: PlayerAssets/Skin_Broken"},
          Case{"Skin_Climbs", "Skin preview names no skeleton file of its folder"}}) {
        SCOPED_TRACE(c.asset);
        // Cleared on each pass, so that a count of one speaks for this skin alone and not for the
        // cases before it.
        log.lines.clear();
        EXPECT_FALSE(Spine(Row(c.asset, true)).GetGameObject().ActiveSelf());
        EXPECT_EQ(log.Count(LogLevel::Error, std::string("Skin asset not found: ") + c.asset), 1);
        if (*c.reason) EXPECT_EQ(log.Count(LogLevel::Error, c.reason), 1);
    }

    // A sprite skin shows its still picture.
    auto& sprite = BuildCollectionSkinItemSprite(Grid());
    const PlayerSkinConfig pixel = Row("Skin_Pixel", false);
    sprite.SetSkin(pixel, {});
    EXPECT_TRUE(sprite.GetGameObject().ActiveSelf());
    ASSERT_TRUE(sprite._skinImage->Sprite());
    EXPECT_NE(sprite._skinImage->Sprite()->texture, nullptr);
}

}  // namespace
}  // namespace Cadenzo
