/*
 * Drives the settings screen by taps over two kinds of storage. The first fixture puts an
 * in-memory store behind it that counts writes, which shows when and how often the screen saves.
 * The second uses the game's own user data in a temporary folder and reloads it to play a later
 * launch. Both replace process-wide objects before the screen is started and reset them only after
 * the base teardown has run, so state set by one test does not reach the next.
 */
#include "screens/widgets/ui_setting.h"

#include "engine/platform/paths.h"
#include "engine/platform/test_folder.h"
#include "engine/platform/url_opener.h"
#include "game/config/firebase_config.h"
#include "game/player/player_settings.h"
#include "game/player/user_data_api.h"
#include "game/player/user_data_setting.h"
#include "screens/screen_fixture.h"
#include "screens/widgets/toggle_setting.h"

#include <sys/stat.h>

namespace Cadenzo {
namespace {

// Keeps the settings in memory and counts each setter call, even one that changes nothing, so a
// tap handled twice shows up in the count. The setters do not raise the changed event, so the
// notification is tested with the real settings further down.
class StoredSettings final : public IPlayerSettings {
public:
    // The two start values differ, so a screen that mixed up its switches would show it.
    bool music = true, vibration = false;
    int saves = 0;
    Engine::Event<bool> changed;
    bool IsMusicEnabled() const override { return music; }
    bool IsVibrationEnabled() const override { return vibration; }
    void SetActiveMusic(bool on) override {
        music = on;
        ++saves;
    }
    void SetActiveVibration(bool on) override {
        vibration = on;
        ++saves;
    }
    Engine::Event<bool>& OnMusicSettingChanged() override { return changed; }
};

struct SettingFixture : Testing::ScreenFixture {
    StoredSettings stored;
    Engine::Testing::TestFolder folder;

    void SetUp() override {
        // The fixture keeps ownership of the store and only its address is registered, so TearDown
        // must clear it before the fixture is destroyed.
        IPlayerSettings::SetCurrent(&stored);
        FirebaseConfig::ResetInstance();
        // A fresh configuration for each test, since the privacy test writes its address into the
        // shared instance.
        FirebaseConfig::SetInstance(std::make_shared<FirebaseConfig>());
        Start({{"UISetting", &BuildUISetting}});
    }
    void TearDown() override {
        // The base teardown goes first, while the settings and the configuration are still in
        // place for the screen.
        ScreenFixture::TearDown();
        IPlayerSettings::SetCurrent(nullptr);
        FirebaseConfig::ResetInstance();
        Engine::UrlOpener::SetProgram("xdg-open");
    }
    void Open() {
        router->PushView("UISetting");
        Frames(1);
    }
    void Close() {
        Tap("UISetting", "Card/Close");
        Frames(1);
    }
    UISetting& Screen() { return ViewOf<UISetting>("UISetting"); }
};

TEST_F(SettingFixture, TheSwitchesShowTheStoredStatesAndATapSavesAtOnce) {
    Open();
    EXPECT_TRUE(Screen().toggleMusic->IsOn());
    EXPECT_FALSE(Screen().toggleHaptic->IsOn());
    // Setting the switches to the stored states on opening must not count as a change by the
    // player.
    EXPECT_EQ(stored.saves, 0);
    EXPECT_TRUE(Screen().toggleMusic->toggleOn->ActiveSelf());
    EXPECT_FALSE(Screen().toggleMusic->toggleOff->ActiveSelf());

    Tap("UISetting", "Card/VibrationRow/Vibration");
    EXPECT_TRUE(stored.vibration);
    EXPECT_EQ(stored.saves, 1);
    Close();

    // Shown again, the switches follow the store and each tap saves exactly once.
    stored.music = false;
    Open();
    EXPECT_FALSE(Screen().toggleMusic->IsOn());
    EXPECT_TRUE(Screen().toggleHaptic->IsOn());
    Tap("UISetting", "Card/MusicRow/Music");
    EXPECT_TRUE(stored.music);
    // The count goes from 1 to 2. A tap listener added again at the second opening would save
    // twice and give 3.
    EXPECT_EQ(stored.saves, 2);
    EXPECT_TRUE(Text("UISetting", "Card/Version").starts_with("VERSION "));
}

// The address is remote configuration: only a web page reaches the browser, as one argument, never a shell.
TEST_F(SettingFixture, ThePrivacyPolicyOpensOnlyAWebAddress) {
    const auto record = folder / "opened.txt";
    // The script appends only its first argument, one line for each launch. An address split into
    // several arguments would be recorded cut short.
    const auto script = folder.Write("opener.sh", "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + record.string() + "'\n");
    ::chmod(script.c_str(), 0755);
    Engine::UrlOpener::SetProgram(script.string());

    struct Case {
        const char* url;
        bool opens;
    };
    // The scheme alone does not decide: the fourth address begins with https but holds a space,
    // and its button must stay hidden too.
    for (const Case& c : {Case{"https://cadenzo.example/privacy", true}, Case{"file:///etc/passwd", false},
                          Case{"javascript:alert(1)", false}, Case{"https://a b;touch x", false}, Case{"", false}}) {
        FirebaseConfig::Instance()->Data().PolicyUrl = c.url;
        Open();
        EXPECT_EQ(Screen().policyButton->ActiveSelf(), c.opens) << c.url;
        // Called directly, because a hidden button cannot be tapped: the handler has to refuse a
        // bad address by itself.
        Screen().OnPolicyButtonClick();
        Close();
    }
    // The opener runs apart from the test, so the record is complete only after this wait. Five
    // clicks must leave one line, from the first case.
    Engine::UrlOpener::WaitForOpeners();
    EXPECT_EQ(Engine::Testing::TestFolder::Read(record), "https://cadenzo.example/privacy\n");
}

// The game's own settings behind the screen: a tap writes the save file, and a later launch reads it back and shows
// the switch as it was left.
struct SavedSettingFixture : Testing::ScreenFixture {
    Engine::Testing::TestFolder folder;

    void SetUp() override {
        // The data folder is set before Init, so that the save is read from and written to the
        // test's own folder.
        Engine::Paths::Configure({.assetRoot = {}, .assetOverride = {}, .dataDir = folder / "data"});
        UserDataAPI::Instance().Init();
        FirebaseConfig::ResetInstance();
        FirebaseConfig::SetInstance(std::make_shared<FirebaseConfig>());
        Start({{"UISetting", &BuildUISetting}});
    }
    void TearDown() override {
        ScreenFixture::TearDown();
        UserDataAPI::ResetForTests();
        FirebaseConfig::ResetInstance();
        Engine::Paths::Configure({});
    }
    UISetting& Screen() { return ViewOf<UISetting>("UISetting"); }
    void Open() {
        router->PushView("UISetting");
        Frames(1);
    }
    /// A new launch over the same save folder.
    void Relaunch() {
        // The screen is closed and given 30 frames before the user data under it is dropped. The
        // router and the screen stay; only the data is built anew, so what the switches show next
        // comes from the folder.
        Tap("UISetting", "Card/Close");
        Frames(30);
        UserDataAPI::ResetForTests();
        UserDataAPI::Instance().Init();
        Open();
    }
};

TEST_F(SavedSettingFixture, ATappedSwitchIsStillSetAfterTheSaveIsReadAgain) {
    Open();
    // A tap flips a switch, so both must start on for the checks for off below to mean anything.
    ASSERT_TRUE(Screen().toggleMusic->IsOn());
    ASSERT_TRUE(Screen().toggleHaptic->IsOn());
    // Starts as the opposite of the expected value, so only the event can make it false.
    bool heard = true;
    UserDataSetting::Instance().OnMusicSettingChanged().Add([&heard](bool on) { heard = on; });
    Tap("UISetting", "Card/MusicRow/Music");
    Tap("UISetting", "Card/VibrationRow/Vibration");
    EXPECT_FALSE(heard) << "the sound layer is told at once";
    Relaunch();
    EXPECT_FALSE(UserDataSetting::Instance().IsMusicEnabled());
    EXPECT_FALSE(UserDataSetting::Instance().IsVibrationEnabled());
    EXPECT_TRUE(UserDataSetting::Instance().IsVibrationSeted()) << "the remote default no longer applies";
    EXPECT_FALSE(Screen().toggleMusic->IsOn());
    EXPECT_FALSE(Screen().toggleHaptic->IsOn());

    // Turning just one switch back on shows that the two are saved apart, and that on survives a
    // reload as well as off.
    Tap("UISetting", "Card/MusicRow/Music");
    Relaunch();
    EXPECT_TRUE(Screen().toggleMusic->IsOn());
    EXPECT_FALSE(Screen().toggleHaptic->IsOn());
}

}  // namespace
}  // namespace Cadenzo
