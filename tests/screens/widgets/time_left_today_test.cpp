#include "screens/widgets/time_left_today.h"
#include "engine/core/clock.h"
#include "engine/core/time_zone.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "game/catalogue/song_config.h"
#include "game/player/user_data_profile.h"
#include "screens/song_list/song_item_view.h"
#include "screens/widget_fixture.h"

#include <gtest/gtest.h>

namespace Cadenzo {
namespace {

// A wall clock that stands still at a time of day, in a zone with no offset.
struct CountDown : Testing::WidgetFixture {
    void SetUp() override {
        WidgetFixture::SetUp();
        Engine::TimeZone::SetCurrent(Engine::TimeZone::Utc());
    }
    void TearDown() override {
        Engine::Clock::SetSource(nullptr);
        Engine::TimeZone::SetCurrent(nullptr);
        WidgetFixture::TearDown();
    }
    static void At(int hour, int minute, int second) {
        Engine::Clock::Freeze(Engine::DateTime(2026, 6, 10, hour, minute, second, 0, Engine::DateTimeKind::Utc));
    }
};

SongConfig Song(std::string id) {
    SongConfig song;
    song.songId = std::move(id);
    song.songName = "Ember Road";
    song.unlockType = "gold";
    song.unlockValue = 300;
    song.OnRecordDeserialize();
    return song;
}

// Today's free song's timer label holds the count-down alone, a tick a second; a count-down stopped between two
// ticks (the cell given another song, the panel switched off) leaves "0h0m", and a new set-up counts again.
TEST_F(CountDown, TheFreeSongsTimerShowsTheTimeLeftAloneAndReadsZeroOnceStopped) {
    At(22, 14, 30);
    const SongConfig free = Song("free"), other = Song("other");
    UserDataProfile::Instance().UpdateDailyFreeSong(free.songId);
    Engine::GameObject& cell = BuildSongItemView(canvas->GetGameObject());
    cell.SetActive(true);
    auto& item = *cell.GetComponent<SongItemView>();
    item.SetData(free, GameMode::Single, "home", false);
    ASSERT_TRUE(item.dailyFreeTimerPanel && item.dailyFreeTimerPanel->timer);
    const Engine::Label& timer = *item.dailyFreeTimerPanel->timer;
    EXPECT_EQ("1h 45m", timer.Text());
    // The word and the count-down stand together in the middle of the badge.
    Step();
    const Engine::RectData& word = Engine::RectOf(*item.dailyFreeTimerPanel->GetGameObject().Find("Badge/Text/Free"));
    const Engine::RectData& time = Engine::RectOf(item.dailyFreeTimerPanel->timer->GetGameObject());
    const float left = word.anchoredPosition.x - word.pivot.x * word.sizeDelta.x;
    const float right = time.anchoredPosition.x + (1 - time.pivot.x) * time.sizeDelta.x;
    EXPECT_GT(left, 0.f);
    EXPECT_NEAR(left, 330 - right, 1.f);
    At(23, 59, 10);
    Seconds(1.1);
    EXPECT_EQ("00m 50s", timer.Text());

    item.SetData(other, GameMode::Single, "home", false);
    EXPECT_EQ("0h0m", timer.Text());
    item.SetData(free, GameMode::Single, "home", false);
    EXPECT_EQ("00m 50s", timer.Text());
    item.dailyFreeTimerPanel->GetGameObject().SetActive(false);
    EXPECT_EQ("0h0m", timer.Text());
    Seconds(1.1);
    EXPECT_EQ("0h0m", timer.Text());
    Engine::Destroy(&cell);
    Step();
}

// The shop's count-down asks for no end text: a cancelled loop keeps its last tick. A loop ends with its owner too,
// so the shop's item needs no cancelling of its own when it goes.
TEST_F(CountDown, ACountDownWithoutAnEndTextKeepsItsLastTickAndStopsWithItsOwner) {
    At(22, 14, 30);
    Engine::GameObject& text = Ui("Time");
    auto& label = text.AddComponent<Engine::Label>();
    Engine::GameObject& owner = Ui("Owner");
    const Engine::Lifetime& life = owner;
    Engine::CancellationSource first;
    ShowTimeLeftToday(&life, Engine::Handle<Engine::Label>(&label), first.Token()).Forget();
    EXPECT_EQ("1h 45m", label.Text());
    first.Cancel();
    EXPECT_EQ("1h 45m", label.Text());

    Engine::CancellationSource second;
    ShowTimeLeftToday(&life, Engine::Handle<Engine::Label>(&label), second.Token()).Forget();
    Engine::Destroy(&owner);
    Step();
    At(23, 0, 0);
    Seconds(2.1);
    EXPECT_EQ("1h 45m", label.Text());
}

}  // namespace
}  // namespace Cadenzo
