#include "engine/graphics/skeleton.h"
#include "engine/ui/image.h"
#include "game/catalogue/player_skin_config.h"
#include "game/figure/player_view_spine.h"
#include "screens/collection/skin_figure_graphic.h"
#include "screens/collection/ui_collection_item.h"
#include "screens/screen_fixture.h"

#include <set>
#include <string>

namespace Cadenzo {
namespace {

struct CollectionSkinItem : Testing::ScreenFixture {
    void SetUp() override { Start({}); }
    UICollectionItemSkin& Item(const PlayerSkinConfig& row) {
        auto& item = BuildCollectionSkinItem(runtime.Scenes().ActiveScene()->CreateObject("Grid"));
        item.SetSkin(row, {});
        return item;
    }
    static PlayerSkinConfig Row(std::string asset, bool isSpine) {
        PlayerSkinConfig row;
        row.itemID = asset;
        row.skinAsset = std::move(asset);
        row.isSpine = isSpine;
        return row;
    }
};

TEST_F(CollectionSkinItem, ASkeletalSkinPlaysItsIdleAndASpriteSkinStaysAPicture) {
    const PlayerSkinConfig beat = Row("Skin_Beat", true);
    auto& skeletal = Item(beat);
    ASSERT_TRUE(skeletal.skinFigure->GetGameObject().ActiveSelf());
    EXPECT_FALSE(skeletal.skinImage->GetGameObject().ActiveSelf());
    Frames(1);
    Engine::AnimationState& state = *skeletal.skinFigure->State();
    ASSERT_NE(state.Current(0), nullptr);
    const std::string first = state.Current(0)->name;
    EXPECT_TRUE(first == PlayerViewSpine::ANIM_IDLE_3 || first == PlayerViewSpine::ANIM_IDLE_4) << first;
    // The short idle hands over to the looping one, and the loop comes round again.
    std::set<std::string> played{first};
    for (int i = 0; i < 12 * 60; ++i) {
        Frames(1);
        if (state.Current(0)) played.insert(state.Current(0)->name);
    }
    EXPECT_TRUE(played.contains(PlayerViewSpine::ANIM_IDLE_1));
    EXPECT_GE(played.size(), 2u);
    Engine::UiMesh mesh;
    skeletal.skinFigure->BuildMesh(mesh, Engine::Color::White());
    ASSERT_FALSE(mesh.parts.empty());
    EXPECT_GT(mesh.parts.front().vertices.size(), 0u);

    const PlayerSkinConfig pixel = Row("Skin_Pixel", false);
    auto& sprite = Item(pixel);
    EXPECT_TRUE(sprite.GetGameObject().ActiveSelf());
    EXPECT_TRUE(sprite.skinImage->GetGameObject().ActiveSelf());
    EXPECT_FALSE(sprite.skinFigure->GetGameObject().ActiveSelf());

    const PlayerSkinConfig missing = Row("Skin_None", true);
    EXPECT_FALSE(Item(missing).GetGameObject().ActiveSelf()) << "no skeleton and no picture: the item is hidden";
}

}  // namespace
}  // namespace Cadenzo
