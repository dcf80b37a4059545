#include "screens/social/ui_profile_user.h"
#include "engine/graphics/texture.h"
#include "engine/net/http.h"
#include "engine/platform/device.h"
#include "engine/platform/paths.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "game/catalogue/song_data_config_asset.h"
#include "game/player/general_statistics_data.h"
#include "game/player/user_data_api.h"
#include "game/player/user_data_profile.h"
#include "kit/support/fake_picture.h"
#include "kit/web/web_media.h"
#include "screens/screen_fixture.h"
#include "screens/social/ui_profile_recently.h"
#include "screens/social/ui_profile_recently_elm.h"
#include "screens/social/ui_profile_status.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

namespace Cadenzo {
namespace {

UIProfileRecentlyElm& Slot(UIProfileUser& view, std::size_t slot) {
    return *view._uiProfileRecently->_uiProfileRecentlyElmList.at(slot);
}

struct ProfileCard : Testing::ScreenFixture {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("profile_card_" + std::to_string(::getpid()));
    void SetUp() override {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Engine::Paths::Configure({.assetRoot = {}, .assetOverride = {}, .dataDir = folder});
        UserDataAPI::Instance().Init();
        // The table and the covers are read from files, as downloads.
        Engine::Device::SetInternetReachable(true);
        CoreKit::Webloader2::MediaDecoders::SetImageDecoder(GameKit::Testing::DecodeFakePicture);
        // Three songs; the last has no cover picture.
        std::string table = "songId\tsongName\tauthor\tmidiUrl\tmp3Url\tsongCover\n";
        for (int i = 0; i < 3; ++i) {
            const std::string id = "song" + std::to_string(i);
            std::string cover;
            if (i < 2) {
                std::ofstream(folder / (id + ".img")) << "IMG " << 4 + i << " 4";
                cover = "file://" + (folder / (id + ".img")).string();
            }
            table += id + "\t" + id + "\tKite Radio\tm.mid\tm.mp3\t" + cover + "\n";
        }
        std::ofstream(folder / "songs.tsv") << table;
        auto catalogue = std::make_shared<SongDataConfigAsset>();
        catalogue->cloudURL = "file://" + (folder / "songs.tsv").string();
        auto loaded = catalogue->FetchItemByURL(false, "");
        RunUntil([&] { return loaded.IsCompleted(); });
        SongDataConfigAsset::SetInstance(catalogue);
        Start({{"UIProfileUser", &BuildUIProfileUser}});
    }
    void TearDown() override {
        ScreenFixture::TearDown();
        Engine::Http::Shutdown();
        CoreKit::Webloader2::MediaDecoders::SetImageDecoder(nullptr);
        Engine::Device::SetInternetReachable(false);
        SongDataConfigAsset::ResetInstance();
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
         {std::pair{0, "Achievements/Perfect"}, std::pair{1, "Recent/Recent0"}, std::pair{3, "Recent/Recent2"}}) {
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

// On a screen shorter than the card the card scrolls, and every show brings it back to the top: the scroll view is
// off while it glides up over a tenth of a second, then on again. The header's name row fits the name, with room
// for the edit button on the player's own profile only.
TEST_F(ProfileCard, OnAShortScreenTheCardScrollsAndEachShowStartsAtTheTop) {
    Engine::Canvas::SetRenderSize({540, 720});
    GeneralStatisticsData data;
    for (const bool owner : {true, false}) {
        SCOPED_TRACE(owner ? "owner" : "guest");
        router->PushView("UIProfileUser", {std::make_shared<const GeneralStatisticsData>(data), owner});
        Frames(2);
        auto& view = ViewOf<UIProfileUser>("UIProfileUser");
        Engine::ScrollRect& scroll = *view._scrollRect;
        EXPECT_FALSE(scroll.Enabled()) << "no dragging while it jumps";
        Seconds(0.2);
        EXPECT_TRUE(scroll.Enabled());
        EXPECT_EQ(scroll.NormalizedPosition().y, 1);
        ASSERT_GT(scroll.ContentSize().y, scroll.ViewSize().y + 300) << "the card is taller than the screen";

        Engine::GameObject& row = *view._uiProfileStatus->GetGameObject().Find("NameRow");
        const float nameWidth = Engine::RectOf(*row.Find("Name")).sizeDelta.x;
        EXPECT_GT(nameWidth, 100);
        EXPECT_EQ(Engine::RectOf(row).sizeDelta.x, nameWidth + (owner ? UIProfileStatus::kEditButtonRoom : 0));

        // Left at the bottom, the next show starts from the top again.
        scroll.SetNormalizedPosition({0, 0});
        Frames(1);
        view.OnCloseButtonClick();
        Seconds(1);
    }
    Engine::Canvas::SetRenderSize({1080, 1920});
}

// Each recent slot shows its song's cover once it arrives, newest song first; a song without a cover keeps the
// default picture, and a slot given another song drops the cover of the one before.
TEST_F(ProfileCard, RecentSlotsShowTheirSongsCovers) {
    UserDataProfile& profile = UserDataAPI::Static()->Profile();
    GeneralStatisticsData data;
    for (const char* id : {"song2", "song0", "song1"}) data.AddRecentlySongId(profile, id);
    router->PushView("UIProfileUser", {std::make_shared<const GeneralStatisticsData>(data), true});
    Seconds(0.2);
    auto& view = ViewOf<UIProfileUser>("UIProfileUser");
    const auto coverWidth = [&](std::size_t slot) {
        const Engine::Image& cover = *Slot(view, slot)._imageSongCover;
        const auto& frame = cover.Sprite();
        return cover.GetGameObject().ActiveSelf() && frame && frame->texture ? frame->texture->Width() : 0;
    };
    RunUntil([&] { return coverWidth(0) > 0 && coverWidth(1) > 0; });
    EXPECT_EQ(Slot(view, 0)._textSongName->Text(), "song1");
    EXPECT_EQ(coverWidth(0), 5);
    EXPECT_EQ(coverWidth(1), 4);
    EXPECT_EQ(coverWidth(2), 0) << "no cover: the default picture";
    view.OnCloseButtonClick();
    Seconds(1);

    // The first slot now holds a song without a cover: the last song's picture goes.
    data.AddRecentlySongId(profile, "song2");
    router->PushView("UIProfileUser", {std::make_shared<const GeneralStatisticsData>(data), true});
    RunUntil([&] { return coverWidth(1) == 5 && coverWidth(2) == 4; });
    Seconds(0.5);
    EXPECT_EQ(Slot(view, 0)._textSongName->Text(), "song2");
    EXPECT_EQ(coverWidth(0), 0);
    EXPECT_EQ(coverWidth(1), 5);
    EXPECT_EQ(coverWidth(2), 4);
}

}  // namespace
}  // namespace Cadenzo
