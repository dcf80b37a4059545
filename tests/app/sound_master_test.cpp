#include "game/catalogue/song_data_config_asset.h"
#include "game/player/player_settings.h"
#include "game/sound/game_sound.h"
#include "host_fixture.h"
#include "kit/audio/audio_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace Cadenzo {
namespace {

/// Start-up has opened the song list, with no loading screen over it.
bool ListShown() {
    return Testing::FullyShown(UIViewName::UISonglist) &&
           !Testing::ShownViews().contains(std::string(UIViewName::Loading));
}

class SoundMasterTest : public Testing::HostTest {
protected:
    /// A player who has finished the tutorial and last played `lastSong` (none: never played a song), with no
    /// app-open ad over home, which would hold the game's clock and sound.
    void SeedReturningPlayer(const std::string& lastSong) const {
        std::string error;
        auto settings = GameKit::Settings::Parse(R"({"ads": {"fill": 0}})", error);
        ASSERT_TRUE(settings) << error;
        GameKit::Settings::SetCurrent(std::move(*settings));
        std::filesystem::create_directories(_dataDir / "DataCached");
        std::ofstream(_dataDir / "DataCached" / "UserDataSetting") << R"({"isTutorialCompleted":true})";
        std::ofstream(_dataDir / "DataCached" / "UserDataProfile")
            << R"({"sessionPlayCount":1,"lastSongIdPlayed":")" + lastSong + R"("})";
    }
};

// The started game has one sound master for the whole process: both effect tables, every one of whose sounds is
// in the shipped content, and the preview player, which plays a song's preview on arriving home, fading in to the
// home level. A player who has never played a song hears the catalogue's first one. The music switch silences the
// whole master, effects included.
TEST_F(SoundMasterTest, ThePlacedMasterPlaysAPreviewAtHomeAndFollowsTheMusicSwitch) {
    SeedReturningPlayer("");
    GameHost host(DriverOptions(), GameHost::Mode::Offscreen);
    std::string error;
    ASSERT_TRUE(host.Start(error)) << error;
    ASSERT_NE(nullptr, GameSound::Instance());
    SoundFXGeneral* general = GameSound::GeneralSFX();
    SoundFXInGameConfig* inGame = GameSound::InGameSFX();
    ASSERT_NE(nullptr, general);
    ASSERT_NE(nullptr, inGame);
    for (const SoundClipRef* clip : {&general->_popupOpen,
                                     &general->_popupClose,
                                     &general->_otherClickButton,
                                     &general->_loadingScreen,
                                     &general->_homeTabsClick,
                                     &general->_homePlayButton,
                                     &general->_starI,
                                     &general->_starII,
                                     &general->_starIII,
                                     &general->_resultScoreCount,
                                     &general->_resultBestScore,
                                     &general->_goldVoice,
                                     &general->_platinumVoice,
                                     &general->_diamondVoice,
                                     &general->_diamondPerfectVoice,
                                     &general->_levelUp,
                                     &general->_revive,
                                     &general->_tuneBoxFall,
                                     &general->_tuneBoxFly,
                                     &general->_tuneBoxOpen,
                                     &general->_tuneBoxTick,
                                     &inGame->_streak1,
                                     &inGame->_streak2,
                                     &inGame->_streak3,
                                     &inGame->_streak4,
                                     &inGame->_streakLoss,
                                     &inGame->_stageClear,
                                     &inGame->_swipeSmooth,
                                     &inGame->_allClear,
                                     &inGame->_perfectClear})
        EXPECT_NE(nullptr, clip->Load()) << clip->Path();

    ASSERT_TRUE(RunUntil(host, ListShown, 30));
    ASSERT_NE(nullptr, GameSound::PreviewPlayer());
    const SongConfig* first = SongDataConfigAsset::Instance()->GetFirstSongConfig();
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(first->songId, GameSound::CurrentBGMId());
    ASSERT_TRUE(RunUntil(host, [] { return GameSound::PreviewPlayer()->IsPlaying(); }, 10));
    // The preview fades in to the home level.
    ASSERT_TRUE(RunUntil(host, [] { return GameSound::PreviewPlayer()->Volume() > 0.59f; }, 3));
    EXPECT_TRUE(GameSound::PreviewPlayer()->IsLoop());

    IPlayerSettings* settings = IPlayerSettings::Current();
    ASSERT_NE(nullptr, settings);
    EXPECT_FALSE(GameSound::MasterMute());
    settings->SetActiveMusic(false);
    EXPECT_TRUE(GameSound::MasterMute());
    settings->SetActiveMusic(true);
    EXPECT_FALSE(GameSound::MasterMute());
}

// A returning player hears the song they played last.
TEST_F(SoundMasterTest, HomeAsksForThePreviewOfTheLastSongPlayed) {
    SeedReturningPlayer("104");
    GameHost host(DriverOptions(), GameHost::Mode::Offscreen);
    std::string error;
    ASSERT_TRUE(host.Start(error)) << error;
    ASSERT_TRUE(RunUntil(host, ListShown, 30));
    EXPECT_EQ("104", GameSound::CurrentBGMId());
    EXPECT_TRUE(RunUntil(host, [] { return GameSound::PreviewPlayer()->IsPlaying(); }, 10));
}

// The driver's sound file holds what was played, as raw stereo floats at 48 kHz: here the loading loop of the
// first seconds. A file that cannot be made stops the start with a message naming it.
TEST_F(SoundMasterTest, TheMixIsWrittenToTheSoundFileAndAnUnwritableOneIsAClearError) {
    const std::filesystem::path file = _dataDir.string() + "_mix.raw";
    {
        Options options = DriverOptions();
        options.soundFile = file.string();
        GameHost host(options, GameHost::Mode::Offscreen);
        std::string error;
        ASSERT_TRUE(host.Start(error)) << error;
        RunUntil(host, [] { return false; }, 2);
    }
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    std::filesystem::remove(file);
    std::vector<float> mix(bytes.size() / sizeof(float));
    std::memcpy(mix.data(), bytes.data(), mix.size() * sizeof(float));
    // Two seconds of stereo, less the frames before the mixer's first block.
    EXPECT_NEAR(2.0 * 48000 * 2, static_cast<double>(mix.size()), 0.1 * 48000 * 2);
    float peak = 0;
    for (float v : mix) peak = std::max(peak, std::abs(v));
    EXPECT_GT(peak, 0.05f);
    EXPECT_LT(peak, 1.0f);

    Options options = DriverOptions();
    options.soundFile = (_dataDir / "no such folder" / "mix.raw").string();
    GameHost host(options, GameHost::Mode::Offscreen);
    std::string error;
    EXPECT_FALSE(host.Start(error));
    EXPECT_NE(std::string::npos, error.find("no such folder")) << error;
}

}  // namespace
}  // namespace Cadenzo
