/*
 * Fills a song's cell in the list and carries out its button. SetData stores the song, mode and
 * placement, then DoUISetup draws everything from them; DoUISetupButton picks one button state out
 * of locked, free, coin and ad, and the Play methods act on the tap. Changes of gold or of the
 * playing music redraw just the part they affect. Cells are reused, so work that ends later, such
 * as covers, videos and thumbnails, either carries its own copy of the request or checks that the
 * cell still shows the same song. The cell keeps a plain pointer to the SongConfig, which must
 * outlive it.
 */
#include "screens/song_list/song_item_view.h"

#include "engine/core/log.h"
#include "engine/core/text_format.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/visual_state_switcher.h"
#include "game/ads/rewarded_video.h"
#include "game/analytics/analytic_btn_ad_show.h"
#include "game/analytics/analytic_event_song.h"
#include "game/catalogue/song_preview_catalogue.h"
#include "game/gm/gm_switch.h"
#include "game/navigation/game_ui_manager.h"
#include "game/navigation/shop_minimal_popup_args.h"
#include "game/navigation/ui_view_name.h"
#include "game/online/remote_image_extension.h"
#include "game/player/save_hold.h"
#include "game/player/user_data_profile.h"
#include "game/progression/daily_free_song_manager.h"
#include "game/progression/game_data.h"
#include "game/progression/level_data.h"
#include "game/progression/medal_asset_level.h"
#include "game/progression/song_click_event.h"
#include "game/progression/song_data.h"
#include "game/sound/game_sound.h"
#include "game/style/marquee.h"
#include "game/style/widgets.h"
#include "screens/song_list/song_list_rows.h"
#include "screens/widgets/time_left_today.h"

#include <set>

namespace Cadenzo {

namespace {

// Asked for afresh at each use, since the profile may not exist. Callers treat null as no score,
// no gold and nothing bought.
UserDataProfile* Profile() { return UserDataProfile::IsInstanceNull() ? nullptr : &UserDataProfile::Instance(); }

void ClickSound() {
    if (SoundFXGeneral* sfx = GameSound::GeneralSFX()) sfx->PlayOtherClickButton();
}

/// Rewarded unlocks waiting for their video, by song and mode: a second tap while one is open asks for nothing.
std::set<std::string>& PendingVideos() {
    // One set shared by all cells, so the same song shown in two lists still counts as a single
    // request.
    static std::set<std::string> pending;
    return pending;
}

/// What a rewarded unlock needs once the video answers; captured at the tap, so a cell reused for another song
/// (or destroyed) by then changes nothing.
struct UnlockRequest {
    // Only the pointer is kept, so the config has to live until the video has answered; the
    // placement is a copy.
    const SongConfig* song;
    GameMode mode;
    std::string placement;
    int row;
};

AdContext GetAdContext(const UnlockRequest& r) {
    AdContext context = AdContext::Empty();
    context.Location = r.placement;
    context.Reward = "song_unlock";
    context.SongConfig = {r.song->songId, r.song->songName, r.song->unlockType.empty() ? "NULL" : r.song->unlockType};
    context.SongMode = r.mode == GameMode::Duet ? "Duet" : "Single";
    // Rows count from zero and the report from one: row 0 is sent as "1".
    context.SongOrder = std::to_string(r.row + 1);
    context.SongPlayType = r.placement;
    return context;
}

// The key holds song and mode, so the single and duet versions of a song can wait side by side.
// The callback captures request and key by value because it runs after this function has returned.
void RunRewardedFlow(const UnlockRequest& request) {
    const std::string key = request.song->songId + (request.mode == GameMode::Duet ? "/duet" : "/single");
    if (!PendingVideos().insert(key).second) return;
    RewardedVideo::ShowRewardedAd(GetAdContext(request), [request, key](RewardedVideoResult result) {
        // Cleared before the result is looked at, so that a failed or abandoned video can be asked
        // for again.
        PendingVideos().erase(key);
        if (!result.isSuccess) return;
        // The purchase is recorded before play starts, so the song already counts as bought by
        // then. The last argument of PlaySong is true only if a video was watched and no skipit
        // used.
        if (UserDataProfile* profile = Profile()) profile->BuySong(request.song->songId, request.mode);
        SongData::PlaySong(*request.song, request.mode, request.placement, request.row, !result.isUseSkipit);
    });
}

}  // namespace

void SongItemView::Awake() {
    if (UserDataProfile* profile = Profile()) profile->OnGoldChanged.Add(this, &SongItemView::OnGoldChanged);
    GameSound::OnBGMPresetIDChanged.Add(this, &SongItemView::OnPreviewChanged);
}

// Mirrors Awake: the profile and the sound outlive a cell, and a handler left behind would be
// called on a destroyed object.
void SongItemView::OnDestroy() {
    if (UserDataProfile* profile = Profile()) profile->OnGoldChanged.Remove(this, &SongItemView::OnGoldChanged);
    GameSound::OnBGMPresetIDChanged.Remove(this, &SongItemView::OnPreviewChanged);
}

void SongItemView::SetData(const SongConfig& song, GameMode mode, std::string placement, bool forceGiftSongByPlay) {
    // Tracking goes off first because a reused cell may have shown an ad button before; only the
    // ad branch of DoUISetupButton turns to it again.
    if (analyticBtnAdShow) analyticBtnAdShow->EnableTrack(false);
    _songConfig = &song;
    _gameMode = mode;
    _placement = std::move(placement);
    _forceGiftSongByPlay = forceGiftSongByPlay;
    DoUISetup();
}

// A reused cell is switched off while it is refilled and on again afterwards, so it is not seen
// with parts of two songs. If the list has none to spare, a new one is built under its content.
Engine::GameObject& SongCellFor(Engine::RecyclingList& list, const SongConfig& song, GameMode mode,
                                std::string placement, bool forceGiftSongByPlay) {
    Engine::GameObject* cell = list.DequeueCell(SongItemView::kIdentifier);
    if (cell)
        cell->SetActive(false);
    else
        cell = &BuildSongItemView(list.Content());
    cell->GetComponent<SongItemView>()->SetData(song, mode, std::move(placement), forceGiftSongByPlay);
    cell->SetActive(true);
    return *cell;
}

void SongItemView::RefreshCellView() {
    if (_songConfig) DoUISetup();
}

// Needs _songConfig to be set; SetData and RefreshCellView see to that. Without a profile the cell
// is drawn with no score, stars or medal.
void SongItemView::DoUISetup() {
    const SongConfig& song = *_songConfig;
    Style::SetMarqueeText(songName, song.songName);
    if (author) author->SetText(song.author);
    if (vsBG) vsBG->SetState(_placement == "result" ? "BG_Result" : "BG_Home");
    DoUISetupButton();
    const UserDataProfile* profile = Profile();
    const int best = profile ? profile->GetSongScore(song.songId, _gameMode) : 0;
    const int starCount = profile ? profile->GetSongStar(song.songId, _gameMode) : 0;
    if (score) {
        score->GetGameObject().SetActive(best > 0);
        score->SetText(Engine::FormatGrouped(std::int64_t(best)));
    }
    Style::LightStars(stars, starCount);
    Style::ShowMedal(medal, profile ? profile->GetSongMedal(song.songId, _gameMode) : 0);
    SongDifficulty difficulty = song.GetDifficultyByMode(_gameMode);
    // Tutorial songs carry the tag of normal ones; ShowMedalDetailed makes the same swap, so tag
    // and popup agree.
    if (difficulty == SongDifficulty::tutorial) difficulty = SongDifficulty::normal;
    Style::ShowPictureOrHide(difficultyTag, MedalAssetLevel::Shipped().GetSongDifficultyTagSprite(int(difficulty)));
    LoadSongCoverAsync(song.songId).Forget();
    if (dailyFreeTimerPanel) dailyFreeTimerPanel->SetUp(&song);
    if (analyticBtnAdShow) analyticBtnAdShow->adPosition = _placement;
    // The event reports only changes, so the speaker is set here from whatever is playing now.
    OnPreviewChanged(GameSound::CurrentBGMId());
}

// Lock first, then free, then price. Being bought, being a gift or the unlock-all switch must be
// tested before the unlock type, or an owned song would still ask for coins or a video.
void SongItemView::DoUISetupButton() {
    const SongConfig& song = *_songConfig;
    const UserDataProfile* profile = Profile();
    const bool unlockAll = GmSwitch(&GMData::isUnlockAllSong);
    const ISongListFacts& facts = GameSongListFacts();
    bool locked = false;
    if (!unlockAll) {
        // Owning the song lifts the level lock but not the duet lock.
        const bool levelLocked =
            facts.PlayerLevel() < song.unlockLevel && !(profile && profile->HasOwnSong(song.songId));
        bool duetLocked = false;
        if (_gameMode == GameMode::Duet) {
            const bool duetDefault = !GameData::IsInstanceNull() && GameData::Instance().IsDuetDefault();
            const bool noFeature = !duetDefault && !(profile && profile->HasDuetFeature());
            // Stars and medals of the single version open the duet. If the condition were 4, a sum
            // of 3 would keep it locked and a sum of 4 would open it, provided the feature is
            // there.
            duetLocked =
                noFeature || facts.SumStarAndMedal(song.songId, GameMode::Single) < facts.DUET_CONDITION_UNLOCK();
        }
        locked = levelLocked || duetLocked;
    }
    // Stored before the early returns, because the Play methods rely on it even in a cell without
    // a button switcher.
    _isLocked = locked;
    if (lockedMark) lockedMark->SetActive(locked);
    if (!vsButton) return;
    if (locked) {
        vsButton->SetState("locked");
        return;
    }
    const int value = song.GetUnlockValueByMode(_gameMode);
    if (price) price->SetText(Engine::FormatGrouped(std::int64_t(value)));
    if (unlockAll || _forceGiftSongByPlay || (profile && profile->IsSongBought(song.songId, _gameMode)) ||
        song.IsFreeLock(_gameMode)) {
        vsButton->SetState("free");
    } else if (song.GetUnlockTypeEnumByMode(_gameMode) == SongUnlockType::Gold) {
        vsButton->SetState("coin");
        if (vsButtonCoinEnough)
            vsButtonCoinEnough->SetState(profile && profile->Gold() >= value ? "Enough" : "Not_Enough");
    } else {
        // Every unlock type other than Gold that is not free ends up here.
        vsButton->SetState("ad");
        if (analyticBtnAdShow) analyticBtnAdShow->TrackWhenNoSkipit(profile ? profile->Skipit() : 0);
    }
}

// Returns a reference, so the fallback is static; a local string would be gone on return.
const std::string& SongItemView::ButtonState() const {
    static const std::string none;
    return vsButton ? vsButton->CurrentState() : none;
}

void SongItemView::OnGoldChanged(int) {
    if (_songConfig) DoUISetupButton();
}

void SongItemView::OnPreviewChanged(const std::string& songId) {
    if (!_songConfig || !vsSpeaker) return;
    vsSpeaker->SetState(songId == _songConfig->songId ? "On" : "Off");
}

void SongItemView::PlayFree() {
    if (!_songConfig || _isLocked) return;
    // The gift is recorded before the song starts.
    if (_forceGiftSongByPlay) SongData::GiftSongForFree(_songConfig->songId, _gameMode);
    SongData::PlaySong(*_songConfig, _gameMode, _placement, Row(), false);
}

void SongItemView::PlayCoin() {
    if (!_songConfig || _isLocked) return;
    UserDataProfile* profile = Profile();
    if (!profile) return;
    // A second tap before the list is redrawn finds the song bought and only plays it.
    if (profile->IsSongBought(_songConfig->songId, _gameMode)) {
        SongData::PlaySong(*_songConfig, _gameMode, _placement, Row(), false);
        return;
    }
    {
        // The coins and the song reach the disk in one write.
        const SaveHold hold(profile);
        int shortage = 0;
        // TrySpendGold requires the shortage as an output, but it is not read here. When it fails,
        // only the click sounds and nothing is bought or played.
        if (!profile->TrySpendGold(_songConfig->GetUnlockValueByMode(_gameMode), shortage)) {
            ClickSound();
            return;
        }
        profile->BuySong(_songConfig->songId, _gameMode);
    }
    // Redrawn at once, so the button turns to free without waiting for the list.
    DoUISetupButton();
    SongData::PlaySong(*_songConfig, _gameMode, _placement, Row(), false);
}

// The shop popup comes before the video only if the player has the skipit feature, has none left
// and is below the session's cap. With a cap of 2, it opens at counts 0 and 1, and at 2 the video
// starts directly. In the other cases the rewarded flow runs straight away.
void SongItemView::PlayAd() {
    if (!_songConfig || _isLocked) return;
    UserDataProfile* profile = Profile();
    const UnlockRequest request{_songConfig, _gameMode, _placement, Row()};
    const bool hasFeature = profile && profile->HasSkipitFeature();
    const bool enoughSkipit = profile && profile->Skipit() > 0;
    const int cap = GameData::IsInstanceNull() ? 0 : GameData::Instance().GameConfig().SkipitPopupCap;
    const bool validPopupCap = profile && profile->GetSkipitDataInCurrentSession() < cap;
    Engine::Log::Info("hasSkipitFeature: {}, enoughSkipit: {}, validPopupCap: {}", Engine::FormatBool(hasFeature),
                      Engine::FormatBool(enoughSkipit), Engine::FormatBool(validPopupCap));
    GameUIManager* router = GameUIManager::Instance();
    if (!hasFeature || enoughSkipit || !validPopupCap || !router) {
        RunRewardedFlow(request);
        return;
    }
    UIShopMinimalPopup::MinimalPopupArgs args;
    args.IsCoinShop = false;
    args.OnShopClose = [request] {
        const UserDataProfile* p = Profile();
        // Closing the shop with skipits in hand starts nothing; the next tap then goes through the
        // rewarded flow.
        if (p && p->Skipit() <= 0) RunRewardedFlow(request);
    };
    router->PushView(std::string(UIViewName::UIShopMinimalPopup), {std::move(args)});
    // The profile cannot be null here, since hasFeature is true only with one.
    profile->IncrementSessionSkipitCount();
}

// Works as a toggle: a tap on the song already playing stops it and reports nothing.
void SongItemView::PlayPreview() {
    if (!_songConfig) return;
    if (GameSound::IsPlayingBGM(_songConfig->songId)) {
        GameSound::StopBGM();
        return;
    }
    GameSound::PlayPreviewBGMBySongConfig(PreviewOf(*_songConfig), BGM_PLACEMENT::Home).Forget();
    const SongGroup group = CatalogueSongGroup(*_songConfig, _gameMode, _placement, _placement, Row() + 1);
    AnalyticEventSong::LogSongPreview(group);
    LogPreviewClickLater(group).Forget();
}

Engine::Task<> SongItemView::LogPreviewClickLater(SongGroup group) {
    // A newer preview of this cell within the two seconds takes the report over.
    const int ticket = ++_previewTicket;
    co_await Engine::Delay(kPreviewClickDelay);
    // With taps at 0 and 1 seconds the tickets are 1 and 2. The first wakes at 2 seconds, finds 2
    // and stays silent; the second reports at 3. The wallet is read at that moment, not at the
    // tap.
    if (ticket == _previewTicket) AnalyticEventSong::LogSongPreviewClick(group, CurrentWallet());
}

void SongItemView::ShowMedalDetailed() {
    if (!_songConfig) return;
    SongDifficulty d = _songConfig->GetDifficultyByMode(_gameMode);
    if (d == SongDifficulty::tutorial) d = SongDifficulty::normal;
    if (GameUIManager* router = GameUIManager::Instance())
        router->PushView(std::string(UIViewName::UIMedalDetailed), {int(d)});
}

// Takes the id by value, because it is compared after waits during which the cell may be given
// another song.
Engine::Task<> SongItemView::LoadSongCoverAsync(std::string songId) {
    if (!cover) co_return;
    // A cover already in memory shows in the same frame, so a reload of the list does not blink.
    if (std::shared_ptr<Engine::Sprite> cached = _songConfig->CachedSongCover()) {
        ShowSprite(*cover, std::move(cached));
        cover->GetGameObject().SetActive(true);
        co_return;
    }
    // The default cover first: a reused cell must not keep the last song's picture.
    cover->GetGameObject().SetActive(false);
    co_await Engine::Delay(kCoverDelay);
    // A cell that changed songs during the delay, as in a quick scroll, never starts loading the
    // old cover.
    if (!_songConfig || _songConfig->songId != songId) co_return;
    const SongConfig* song = _songConfig;
    auto sprite = co_await song->GetSongCoverAsync();
    // The cell may show another song by now.
    if (!sprite || !cover || !_songConfig || _songConfig->songId != songId) co_return;
    ShowSprite(*cover, std::move(sprite));
    cover->GetGameObject().SetActive(true);
}

void LockedLevelItemView::SetData(int level, bool isDuetLocked) {
    if (levelName)
        levelName->SetText(isDuetLocked ? std::string(TEXT_DUET_LOCKED_NAME)
                                        : "AVAILABLE IN LEVEL " + std::to_string(level));
    // Reaching the level is enough: at level 5 a row for 5 reads UNLOCKED and one for 6 LOCKED. A
    // duet lock overrides the level.
    const bool locked = isDuetLocked || GameSongListFacts().PlayerLevel() < level;
    if (lockText) lockText->SetText(locked ? "LOCKED" : "UNLOCKED");
}

void SongItemDailyFreeTimer::SetUp(const SongConfig* song) {
    if (!song) return;
    const UserDataProfile* profile = Profile();
    const bool isDaily = profile && profile->IsDailyFreeSong(song->songId, GameMode::Single);
    if (vsTimer) vsTimer->SetState(isDaily ? "FreeDaily" : "Normal");
    // The old countdown stops before the early return, so a cell reused for an ordinary song does
    // not keep ticking. The id is stored before it too, which makes a thumbnail still loading for
    // the previous song fail its check.
    _loop.Cancel();
    _songId = song->songId;
    if (!isDaily) return;
    _loop = Engine::CancellationSource();
    ShowTimeLeftToday(this, timer, _loop.Token(), std::string(TEXT_TIMER_ENDED)).Forget();
    const DailyFreeSongManager* manager = DailyFreeSongManager::Instance();
    const auto* row = manager ? manager->GetSongById(song->songId) : nullptr;
    if (row && !row->Thumbnail.empty() && background) {
        RemoteImageExtension::LoadInto(*background, row->Thumbnail,
                                       [self = Engine::Handle<SongItemDailyFreeTimer>(this), id = _songId] {
                                           // Asked when the picture is to be applied: the handle
                                           // covers a destroyed cell, the id a reused one.
                                           return self && self->_songId == id;
                                       });
    }
}

// A hidden cell stops counting; only another SetUp starts the countdown again.
void SongItemDailyFreeTimer::OnDisable() { _loop.Cancel(); }

}  // namespace Cadenzo
