/*
 * Checks which picture an avatar disc shows, by shipping two generated pictures of different
 * widths and reading back the width on display. The fixture writes the pictures, points the asset
 * paths at them and fills the catalogue before any disc exists. Disc then builds either kind of
 * disc, and Width reduces what it shows to 4, 6 or 0. The test equips and sets avatars by id and
 * compares those numbers.
 */
#include "screens/social/ui_avatar.h"
#include "engine/graphics/texture.h"
#include "engine/platform/paths.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "game/catalogue/avatar_data.h"
#include "game/catalogue/player_profile_access.h"
#include "game/player/user_data_api.h"
#include "game/player/user_data_profile.h"
#include "game/progression/user_data_profile_access.h"
#include "screens/widget_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Cadenzo {
namespace {

// Two shipped avatar pictures told apart by their width.
struct AvatarDisc : Testing::WidgetFixture {
    void SetUp() override {
        WidgetFixture::SetUp();
        const std::filesystem::path assets = folder / "assets";
        std::filesystem::create_directories(assets / "resources" / "Avatars");
        for (const auto& [name, width] : {std::pair{"disc_narrow", 4}, std::pair{"disc_wide", 6}}) {
            std::string error;
            // Two rows of four bytes a pixel: 32 bytes for the narrow picture, 48 for the wide
            // one.
            const std::vector<std::uint8_t> pixels(std::size_t(width) * 2 * 4, 200);
            ASSERT_TRUE(Engine::SavePng((assets / "resources" / "Avatars" / (std::string(name) + ".png")).string(),
                                        width, 2, pixels, error))
                << error;
        }
        Engine::Paths::Configure({.assetRoot = assets, .assetOverride = {}, .dataDir = folder / "data"});
        UserDataAPI::Instance().Init();
        UserDataProfileAccess::InstallFromUserData();
        Engine::StableList<CollectionConfig> rows;
        // The row marked NC_DEFAULT is the one the test expects for an unknown id.
        rows.push_back({"narrow", "", "disc_narrow", false, SkinType::NC_DEFAULT, UnlockType::FREE, 0});
        rows.push_back({"wide", "", "disc_wide", false, SkinType::COMMERCIAL, UnlockType::FREE, 0});
        AvatarData::Instance().Initialize(std::move(rows));
    }
    void TearDown() override {
        // The catalogue and the profile access are global, so both are removed here and cannot
        // reach the next test.
        AvatarData::DestroyInstance();
        PlayerProfileAccess::Set(nullptr);
        WidgetFixture::TearDown();
    }
    UIAvatar& Disc(bool useEquipped) {
        Engine::GameObject& disc = Ui(useEquipped ? "equipped" : "plain");
        // Kept inactive while it is put together, so that the component first becomes active with
        // its image and its flag already set.
        disc.SetActive(false);
        Engine::GameObject& picture = Ui("Picture", &disc);
        auto& avatar = disc.AddComponent<UIAvatar>();
        avatar._avatarImage = Engine::Handle<Engine::Image>(picture.AddComponent<Engine::Image>());
        avatar._isUseEquipped = useEquipped;
        disc.SetActive(true);
        return avatar;
    }
    static float Width(const UIAvatar& avatar) {
        const Engine::Image& image = *avatar._avatarImage;
        // A picture that is switched off counts as 0 even if it still holds a sprite.
        return image.GetGameObject().ActiveSelf() && image.Sprite() ? image.Sprite()->size.x : 0;
    }
};

// A disc that follows the equipped avatar shows it from the start and changes with it; a plain one shows only what
// it is given, and an id the catalogue does not know shows the default avatar.
TEST_F(AvatarDisc, FollowsTheEquippedAvatarOnlyWhenAskedTo) {
    UserDataProfile::Instance().EquipAvatar("wide");
    UIAvatar& equipped = Disc(true);
    UIAvatar& plain = Disc(false);
    Step();
    EXPECT_EQ(Width(equipped), 6);
    EXPECT_EQ(Width(plain), 0) << "nothing until it is given an avatar";

    plain.SetAvatar("wide");
    UserDataProfile::Instance().EquipAvatar("narrow");
    // No frame runs after EquipAvatar, so the disc has to change within that call.
    EXPECT_EQ(Width(equipped), 4);
    EXPECT_EQ(Width(plain), 6);

    plain.SetAvatar("nobody");
    EXPECT_EQ(Width(plain), 4) << "the default avatar";
}

}  // namespace
}  // namespace Cadenzo
