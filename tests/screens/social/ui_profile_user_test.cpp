#include "screens/social/ui_profile_user.h"
#include "engine/graphics/texture.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "game/catalogue/song_data_config_asset.h"
#include "game/player/general_statistics_data.h"
#include "game/player/user_data_api.h"
#include "game/player/user_data_profile.h"
#include "screens/catalogue_files.h"
#include "screens/screen_fixture.h"
#include "screens/social/ui_profile_recently.h"
#include "screens/social/ui_profile_recently_elm.h"
#include "screens/social/ui_profile_status.h"

#include <gtest/gtest.h>

namespace Cadenzo {
namespace {

UIProfileRecentlyElm& Slot(UIProfileUser& view, std::size_t slot) {
    return *view._uiProfileRecently->_uiProfileRecentlyElmList.at(slot);
}

struct ProfileCard : Testing::ScreenFixture {
    Testing::CatalogueFiles files{"profile_card"};
    void SetUp() override {
        files.Open();
        UserDataAPI::Instance().Init();
        // Three songs; the last has no cover picture.
        files.Load({{"song0", files.Cover("song0", 4)}, {"song1", files.Cover("song1", 5)}, {"song2", ""}},
                   [this](const std::function<bool()>& done) { return RunUntil(done); });
        Start({{"UIProfileUser", &BuildUIProfileUser}});
    }
    void TearDown() override {
        ScreenFixture::TearDown();
        UserDataAPI::ResetForTests();
        files.Close();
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

// On a screen shorter than the card the card scrolls, and every show brings it back to the top: a card left
// scrolled down glides up over a tenth of a second with the scroll view off, which is on again at the top. The
// header's name row fits the name, with room for the edit button on the player's own profile only.
TEST_F(ProfileCard, OnAShortScreenTheCardScrollsAndEachShowStartsAtTheTop) {
    Engine::Canvas::SetRenderSize({540, 720});
    // Three recent songs make the card taller than the 1,440 units of this screen.
    UserDataProfile& profile = UserDataAPI::Static()->Profile();
    GeneralStatisticsData data;
    data.SetUserNameAndUniqueIndex(profile, "Marguerite", 7);
    for (int i = 0; i < 3; ++i) data.AddRecentlySongId(profile, "song" + std::to_string(i));
    const auto show = [&](bool owner) -> UIProfileUser& {
        router->PushView("UIProfileUser", {std::make_shared<const GeneralStatisticsData>(data), owner});
        Frames(2);
        return ViewOf<UIProfileUser>("UIProfileUser");
    };
    const auto close = [&](UIProfileUser& view) {
        view.OnCloseButtonClick();
        Seconds(1);
    };

    for (const bool owner : {true, false}) {
        SCOPED_TRACE(owner ? "owner" : "guest");
        UIProfileUser& view = show(owner);
        Engine::ScrollRect& scroll = *view._scrollRect;
        Seconds(0.2);
        EXPECT_TRUE(scroll.Enabled());
        EXPECT_EQ(scroll.NormalizedPosition().y, 1);
        ASSERT_GT(scroll.ContentSize().y, scroll.ViewSize().y + 300) << "the card is taller than the screen";

        Engine::GameObject& row = *view._uiProfileStatus->GetGameObject().Find("NameRow");
        const float nameWidth = Engine::RectOf(*row.Find("Name")).sizeDelta.x;
        EXPECT_GT(nameWidth, 100);
        EXPECT_EQ(Engine::RectOf(row).sizeDelta.x, nameWidth + (owner ? UIProfileStatus::kEditButtonRoom : 0));

        // Left at the bottom, the next show starts from the top again, without dragging on the way.
        scroll.SetNormalizedPosition({0, 0});
        Frames(1);
        close(view);
        show(owner);
        EXPECT_TRUE(RunUntil([&] { return !scroll.Enabled(); }, 60)) << "no dragging while it jumps";
        EXPECT_LT(scroll.NormalizedPosition().y, 1);
        Seconds(0.2);
        EXPECT_TRUE(scroll.Enabled());
        EXPECT_EQ(scroll.NormalizedPosition().y, 1);
        close(view);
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
