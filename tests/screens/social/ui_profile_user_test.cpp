#include "screens/social/ui_profile_user.h"
#include "engine/platform/paths.h"
#include "engine/scene/transform.h"
#include "game/player/general_statistics_data.h"
#include "game/player/user_data_api.h"
#include "game/player/user_data_profile.h"
#include "screens/screen_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Cadenzo {
namespace {

struct ProfileCard : Testing::ScreenFixture {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("profile_card_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    void SetUp() override {
        std::filesystem::remove_all(folder);
        Engine::Paths::Configure({.assetRoot = {}, .assetOverride = {}, .dataDir = folder});
        UserDataAPI::Instance().Init();
        UIProfileUser::SetSongLookup([](const std::string& id) {
            return std::optional<std::pair<std::string, std::string>>(std::pair(id, "Kite Radio"));
        });
        Start({{"UIProfileUser", &BuildUIProfileUser}});
    }
    void TearDown() override {
        ScreenFixture::TearDown();
        UIProfileUser::SetSongLookup(nullptr);
        UserDataAPI::ResetForTests();
        Engine::Paths::Configure({});
        std::filesystem::remove_all(folder);
    }
};

// The card ends a margin below the last thing it shows, whether or not there are recently played songs, and
// however many of them there are.
TEST_F(ProfileCard, TheCardEndsBelowTheLastThingItShows) {
    UserDataProfile& profile = UserDataAPI::Static()->Profile();
    GeneralStatisticsData data;
    for (const auto& [songs, last] :
         {std::pair{0, "Perfect"}, std::pair{1, "Recent/Recent0"}, std::pair{3, "Recent/Recent2"}}) {
        SCOPED_TRACE(songs);
        while (static_cast<int>(data.RecentlySongIds().size()) < songs)
            data.AddRecentlySongId(profile, "song" + std::to_string(data.RecentlySongIds().size()));
        router->PushView("UIProfileUser", {std::make_shared<const GeneralStatisticsData>(data), true});
        Seconds(1);
        auto& view = ViewOf<UIProfileUser>("UIProfileUser");
        ASSERT_TRUE(view.card);
        Engine::GameObject* bottom = view.card->Find(last);
        ASSERT_TRUE(bottom && bottom->ActiveInHierarchy());

        Engine::Canvas& canvas = *view.ViewCanvas();
        canvas.UpdateLayout();
        const auto lowest = [&](Engine::GameObject& o) {
            const glm::vec4 rect = o.GetTransform().Rect()->rect;
            return (canvas.ObjectToPixels(o.GetTransform()) * glm::vec4(rect.x, rect.y, 0, 1)).y;
        };
        const float gap = lowest(*bottom) - lowest(*view.card);
        EXPECT_GT(gap, 0) << "the card ends above " << last;
        EXPECT_LE(gap, 80) << "empty space under " << last;
        view.OnCloseButtonClick();
        Seconds(1);
    }
}

}  // namespace
}  // namespace Cadenzo
