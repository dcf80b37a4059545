#include "screens/social/ui_profile_user.h"
#include "engine/graphics/texture.h"
#include "engine/platform/input.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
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
        SongDataConfigAsset::SetInstance(FetchCatalogue(
            files.Table({{"song0", files.Cover("song0", 4)}, {"song1", files.Cover("song1", 5)}, {"song2", ""}})));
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

// A tap anywhere outside the card closes the popup, beside the card as well as above or below it; a tap on the
// card's empty space does not, and a drag, beside the card or on it, scrolls without closing.
TEST_F(ProfileCard, ATapOutsideTheCardClosesItAndOneOnItDoesNot) {
    runtime.Scenes().ActiveScene()->CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
    const auto touch = [&](glm::vec2 at, Engine::TouchPhase phase) {
        Engine::Input::Frame f;
        f.touches.push_back({0, at, {0, 0}, phase, 1});
        f.pointer = at;
        Engine::Input::SetFrame(std::move(f));
        Engine::Input::EnterStep(0);
        Frames(1);
        Engine::Input::SetFrame({});
        Engine::Input::EnterStep(0);
    };
    const auto drag = [&](glm::vec2 from, glm::vec2 to) {
        touch(from, Engine::TouchPhase::Began);
        for (int i = 1; i <= 6; ++i) touch(from + (to - from) * (i / 6.0f), Engine::TouchPhase::Moved);
        touch(to, Engine::TouchPhase::Ended);
    };
    GeneralStatisticsData data;
    UserDataProfile& profile = UserDataAPI::Static()->Profile();
    const auto show = [&]() -> UIProfileUser& {
        router->PushView("UIProfileUser", {std::make_shared<const GeneralStatisticsData>(data), true});
        Seconds(0.5);
        return ViewOf<UIProfileUser>("UIProfileUser");
    };
    // A point of the card given as fractions of its width and height, in render pixels.
    const auto onCard = [&](UIProfileUser& view, float x, float y) {
        Engine::Canvas& canvas = *view.ViewCanvas();
        canvas.UpdateLayout();
        const glm::vec4 r = view.card->GetTransform().Rect()->rect;
        return glm::vec2(canvas.ObjectToPixels(view.card->GetTransform()) *
                         glm::vec4(r.x + x * r.z, r.y + y * r.w, 0, 1));
    };

    const struct {
        const char* name;
        float x, y;  // on the card, or in pixels when `pixels`
        bool pixels, closes;
    } taps[] = {
        {"beside the card", -1, 0.5f, false, true},
        {"under the card", 540, 8, true, true},
        {"above the card", 540, 1912, true, true},
        {"on the card's empty space", 0.02f, 0.5f, false, false},
    };
    for (const auto& t : taps) {
        SCOPED_TRACE(t.name);
        UIProfileUser& view = show();
        glm::vec2 at = t.pixels ? glm::vec2(t.x, t.y) : onCard(view, t.x, t.y);
        if (t.x < 0) at.x = onCard(view, 0, t.y).x / 2;  // halfway between the screen's edge and the card's
        Engine::Graphic* hit = Engine::EventSystem::Raycast(at);
        ASSERT_TRUE(hit);
        EXPECT_EQ(&hit->GetGameObject() == view.card, !t.closes) << "the tap lands where it is meant to";
        touch(at, Engine::TouchPhase::Began);
        touch(at, Engine::TouchPhase::Ended);
        Seconds(1);
        EXPECT_EQ(Showing("UIProfileUser"), !t.closes);
        if (Showing("UIProfileUser")) {
            view.OnCloseButtonClick();
            Seconds(1);
        }
    }

    // On a short screen a drag beside the card scrolls it, as one on the card does, and neither closes.
    Engine::Canvas::SetRenderSize({540, 720});
    for (int i = 0; i < 3; ++i) data.AddRecentlySongId(profile, "song" + std::to_string(i));
    for (const float x : {-1.0f, 0.5f}) {
        SCOPED_TRACE(x < 0 ? "beside the card" : "on the card");
        UIProfileUser& view = show();
        ASSERT_EQ(view._scrollRect->NormalizedPosition().y, 1);
        const float px = x < 0 ? onCard(view, 0, 0.5f).x / 2 : 270;
        drag({px, 150}, {px, 450});
        Seconds(0.5);
        EXPECT_LT(view._scrollRect->NormalizedPosition().y, 0.9f) << "scrolled";
        EXPECT_TRUE(Showing("UIProfileUser"));
        view.OnCloseButtonClick();
        Seconds(1);
    }
    Engine::Canvas::SetRenderSize({1080, 1920});
}

}  // namespace
}  // namespace Cadenzo
