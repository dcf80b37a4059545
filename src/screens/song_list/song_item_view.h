#pragma once

#include "engine/core/task.h"
#include "engine/ui/recycling_list.h"
#include "game/analytics/event_groups.h"
#include "game/catalogue/song_config.h"
#include "game/gameplay/game_mode.h"

#include <string>
#include <string_view>

namespace Engine {
class Image;
class Label;
class VisualStateSwitcher;
}  // namespace Engine

namespace Cadenzo {

class SongItemDailyFreeTimer;
class AnalyticBtnAdShow;

/// The cell of one song in a song list: name, author, cover, best score, stars, difficulty tag, the day's free
/// count-down, a preview button and the play button, whose look and action follow how the song is unlocked.
class SongItemView final : public Engine::RecyclingListCell {
public:
    static constexpr const char* kIdentifier = "song";
    SongItemView() { identifier = kIdentifier; }

    // --- template data ---
    Engine::Handle<Engine::Label> songName, author, score, price;
    Engine::Handle<Engine::Image> cover;
    /// The best medal of the song in the cell's mode; a tap opens the scores each medal needs.
    Engine::Handle<Engine::Image> medal;
    Engine::Handle<Engine::GameObject> stars[3];
    /// The tag picture of the song's difficulty in the cell's mode.
    Engine::Handle<Engine::Image> difficultyTag;
    /// States "free", "ad", "coin" (and "locked", no button).
    Engine::Handle<Engine::VisualStateSwitcher> vsButton;
    /// States "Enough", "Not_Enough".
    Engine::Handle<Engine::VisualStateSwitcher> vsButtonCoinEnough;
    /// States "On", "Off".
    Engine::Handle<Engine::VisualStateSwitcher> vsSpeaker;
    /// States "BG_Home", "BG_Result".
    Engine::Handle<Engine::VisualStateSwitcher> vsBG;
    Engine::Handle<Engine::GameObject> lockedMark;
    Engine::Handle<SongItemDailyFreeTimer> dailyFreeTimerPanel;
    /// Whether the rewarded-video button was really seen; measures only while it offers a video.
    Engine::Handle<AnalyticBtnAdShow> analyticBtnAdShow;

    /// Fills the cell for a song; every part is set again, so a reused cell shows nothing of its last song.
    void SetData(const SongConfig& song, GameMode mode, std::string placement, bool forceGiftSongByPlay);
    void RefreshCellView() override;

    void PlayFree();
    void PlayAd();
    void PlayCoin();
    void PlayPreview();
    void ShowMedalDetailed();

    const SongConfig* Song() const { return _songConfig; }
    GameMode Mode() const { return _gameMode; }
    const std::string& ButtonState() const;
    /// True when the song is locked for the player (no play button).
    bool IsLocked() const { return _isLocked; }

    /// Seconds before a cover that is not in memory is fetched, so cells passing by in a fling fetch nothing.
    static constexpr double kCoverDelay = 0.3;
    /// Seconds a preview plays before it counts as listened to ("song_preview_click").
    static constexpr double kPreviewClickDelay = 2;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void DoUISetup();
    void DoUISetupButton();
    void OnGoldChanged(int gold);
    void OnPreviewChanged(const std::string& songId);
    Engine::Task<> LoadSongCoverAsync(std::string songId);
    Engine::Task<> LogPreviewClickLater(SongGroup group);

    const SongConfig* _songConfig = nullptr;
    GameMode _gameMode = GameMode::Single;
    std::string _placement = "home";
    bool _forceGiftSongByPlay = false;
    bool _isLocked = false;
    int _previewTicket = 0;
};

/// The separator before the songs of a locked level, or before the locked duet songs.
class LockedLevelItemView final : public Engine::RecyclingListCell {
public:
    static constexpr const char* kIdentifier = "separator";
    LockedLevelItemView() { identifier = kIdentifier; }
    static constexpr const char* TEXT_LEVEL_NAME = "AVAILABLE IN LEVEL {}";
    static constexpr const char* TEXT_DUET_LOCKED_NAME = "GET 3 STARS IN SINGLE MODE";

    Engine::Handle<Engine::Label> levelName, lockText;

    void SetData(int level, bool isDuetLocked);
};

/// The count-down to local midnight shown on today's free song.
class SongItemDailyFreeTimer final : public Engine::Component {
public:
    /// What the timer label reads once its count-down has been stopped.
    static constexpr std::string_view TEXT_TIMER_ENDED = "0h0m";

    Engine::Handle<Engine::Label> timer;
    /// States "FreeDaily", "Normal".
    Engine::Handle<Engine::VisualStateSwitcher> vsTimer;
    Engine::Handle<Engine::Image> background;

    void SetUp(const SongConfig* song);

protected:
    void OnDisable() override;

private:
    Engine::CancellationSource _loop;
    std::string _songId;
};

/// The song cell's template, under `parent`.
Engine::GameObject& BuildSongItemView(Engine::GameObject& parent);
/// A song list's cell for a song: a recycled one or a new one, filled (while switched off, so that its hooks never
/// see the last song's data) and shown.
Engine::GameObject& SongCellFor(Engine::RecyclingList& list, const SongConfig& song, GameMode mode,
                                std::string placement, bool forceGiftSongByPlay);
/// The separator cell's template, under `parent`.
Engine::GameObject& BuildLockedLevelItemView(Engine::GameObject& parent);

}  // namespace Cadenzo
