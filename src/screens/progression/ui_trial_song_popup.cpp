/*
 * Runs a popup that is filled in one of two ways, chosen by isTrialRewardStep in the data it is
 * shown with. BeforeShow clears the old action, starts the name, cover and preview in the
 * background, then lets FillOffer or FillReward set the texts, the button look and
 * _onButtonPerform. The main button only runs that stored action: the offer hands the song to the
 * connected starter, the reward runs Unlock. _ctsPerform ties a running unlock to the popup, so
 * another press or hiding cancels it.
 */
#include "screens/progression/ui_trial_song_popup.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/text_format.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/analytics/analytic_btn_ad_show.h"
#include "game/analytics/analytic_event_song.h"
#include "game/analytics/event_groups.h"
#include "game/catalogue/song_config.h"
#include "game/flow/core_loop_context_flow.h"
#include "game/flow/song_session_context.h"
#include "game/gameplay/analytic_play_values.h"
#include "game/gameplay/game_stats.h"
#include "game/online/remote_image_extension.h"
#include "game/player/user_data_profile.h"
#include "game/progression/game_data.h"
#include "game/progression/medal_asset_level.h"
#include "game/progression/song_click_event.h"
#include "game/sound/game_sound.h"
#include "game/style/widgets.h"
#include "screens/session/session_song_group.h"
#include "screens/session/ui_game_result.h"

#include <algorithm>

namespace Cadenzo {

std::size_t UITrialSongPopup::TextIndex(int trialIndex) {
    // Clamped at both ends: a tier of -1 gives 0 and a tier of 7 gives 2. FillOffer reads
    // TAG_TRIAL_TEXTS with the same index, so both arrays must keep the same length.
    return std::size_t(std::clamp(trialIndex, 0, int(SUB_TRIAL_TEXTS.size()) - 1));
}

Engine::Task<> UITrialSongPopup::BeforeShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken token) {
    // Reset before the data is checked, because missing data returns early and must not leave the
    // previous song's action on the button.
    _onButtonPerform = nullptr;
    if (_analyticBtnAdShow) _analyticBtnAdShow->EnableTrack(false);
    const TrialPopupData* data = args.TryGet<TrialPopupData>(0);
    if (!data || !data->songConfig) return Engine::Task<>::Completed();
    if (_offerPart) _offerPart->SetActive(!data->isTrialRewardStep);
    if (_rewardPart) _rewardPart->SetActive(data->isTrialRewardStep);
    // Not awaited, so showing the popup does not wait for the cover to load.
    ShowGeneral(Engine::Handle<UITrialSongPopup>(this), data->songConfig, token).Forget();
    if (data->isTrialRewardStep)
        FillReward(*data);
    else
        FillOffer(*data);
    return Engine::Task<>::Completed();
}

Engine::Task<> UITrialSongPopup::ShowGeneral(Engine::Handle<UITrialSongPopup> self, const SongConfig* song,
                                             Engine::CancellationToken token) {
    if (self->_songName) self->_songName->SetText(song->songName);
    if (self->_songAuthor) self->_songAuthor->SetText(song->author);
    std::shared_ptr<Engine::Sprite> cover = co_await song->GetSongCoverAsync();
    // A slow cover may arrive after the popup has closed: the preview then stays off.
    if (!self || token.IsCancellationRequested()) co_return;
    if (cover && cover->texture && self->_songIcon) {
        self->_songIcon->SetColor(Engine::Color::White());
        ShowSprite(*self->_songIcon, std::move(cover));
    }
    // Reached even when no cover came, so the tag and the preview do not depend on the picture.
    Style::ShowPictureOrHide(self->_songTag, MedalAssetLevel::Shipped().GetSongDifficultyTagSprite(
                                                 int(song->GetDifficultyByMode(GameMode::Single))));
    GameSound::PlayPreviewBGMById(song->songId, BGM_PLACEMENT::Trial, false).Forget();
}

void UITrialSongPopup::SetButtonState(ButtonState state) {
    _buttonState = state;
    // The enum value is the index into _buttonStates, so a new state needs its own place in that
    // array.
    for (std::size_t i = 0; i < _buttonStates.size(); ++i)
        if (_buttonStates[i]) _buttonStates[i]->SetActive(i == std::size_t(state));
}

void UITrialSongPopup::FillOffer(const TrialPopupData& data) {
    const std::size_t index = TextIndex(data.trialIndex);
    if (_subTrialText) _subTrialText->SetText(SUB_TRIAL_TEXTS[index]);
    if (_tagTrialText) _tagTrialText->SetText(TAG_TRIAL_TEXTS[index]);
    SetButtonState(ButtonState::Trial);
    const SongConfig* song = data.songConfig;
    // Captures the song pointer and not data, which is only a reference here; the song must
    // outlive the stored action.
    _onButtonPerform = [song] {
        // The starter is looked up at the press, so one connected after the popup was filled still
        // counts.
        TrialPopupData::TrialStarter& start = TrialPopupData::Starter();
        if (!start) {
            Engine::Log::Warning("UITrialSongPopup: no song session flow is connected; the trial does not start");
            return;
        }
        start(*song);
        LogSongClickBySongConfig(*song, GameMode::Single, "trial", "trial", -1);
    };
}

void UITrialSongPopup::FillReward(const TrialPopupData& data) {
    if (_subTrialText) _subTrialText->SetText(SUB_REWARD_TEXT);
    if (_tagTrialText) _tagTrialText->SetText(TAG_REWARD_TEXT);
    const auto [stars, medal] =
        data.gameStats ? GameData::GetStarAndMedalFromGameStats(*data.gameStats) : std::pair<int, int>{0, 0};
    if (_trialRewardStats) _trialRewardStats->SetStats(stars, data.gameStats ? data.gameStats->ScoreInt() : 0, medal);
    const SongConfig& song = *data.songConfig;
    const UserDataProfile& profile = UserDataProfile::Instance();
    // The first matching lock wins, in the order free, ad, gold. An ad-locked song shows Skipit
    // while the player has the feature and at least one left; with none left it shows Ad, and the
    // button tracker is switched on.
    if (song.IsFreeLock(GameMode::Single)) {
        SetButtonState(ButtonState::Free);
    } else if (song.IsAdLock(GameMode::Single)) {
        const bool skipit = profile.HasSkipitFeature() && profile.Skipit() > 0;
        SetButtonState(skipit ? ButtonState::Skipit : ButtonState::Ad);
        if (!skipit && _analyticBtnAdShow) _analyticBtnAdShow->EnableTrack(true);
    } else if (song.IsGoldLock(GameMode::Single)) {
        SetButtonState(ButtonState::Coin);
        if (_buttonText)
            _buttonText->SetText(Engine::FormatGrouped(std::int64_t(song.GetUnlockValueByMode(GameMode::Single))));
    } else {
        SetButtonState(ButtonState::Ad);
    }
    // Copies data, since the reference will be gone by the time of the press.
    _onButtonPerform = [self = Engine::Handle<UITrialSongPopup>(this), data] { Unlock(self, data).Forget(); };
}

Engine::Task<> UITrialSongPopup::Unlock(Engine::Handle<UITrialSongPopup> self, TrialPopupData data) {
    std::optional<Engine::CancellationSource>& pending = self->_ctsPerform;
    if (pending) pending->Cancel();
    // Replaces the cancelled source, so each press has its own token and an earlier unlock fails
    // the check after its wait.
    const Engine::CancellationToken token = pending.emplace().Token();
    // Used when the play left no result; as a local of the coroutine it lives across the wait.
    const GameStats empty;
    const UnlockSongResult result = co_await GameData::TryToUnlockSongAndUpdateStats(
        *data.songConfig, GameMode::Single, data.gameStats ? *data.gameStats : empty, token);
    // An unlock that succeeds after its token was cancelled also ends here, with no log, callback
    // or hide.
    if (!result.isSuccess || token.IsCancellationRequested()) co_return;
    LogSongUnlock(*data.songConfig);
    if (data.onDoneReward) data.onDoneReward();
    // The popup may be gone after the wait or the callback, while data is the coroutine's own
    // copy.
    if (self) self->Hide();
}

void UITrialSongPopup::LogSongUnlock(const SongConfig& song) {
    // The run's song in single mode, played from where the run came from (after a trial play, the trial song);
    // with no run, as after a restart, the popup's own song.
    const std::string& playType = AnalyticPlayValues::SongPlayType;
    SongGroup group = CatalogueSongGroup(song, GameMode::Single, playType, playType, -1);
    const CoreLoopContextFlow* flow = CoreLoopContextFlow::Instance();
    const SongSessionContext* session = flow ? flow->SongSessionContext() : nullptr;
    if (const IPlayableSong* played = session ? session->SongConfig().get() : nullptr)
        SetSongFields(group, *played, GameMode::Single);
    AnalyticEventSong::LogSongUnlock(group, CurrentWallet());
}

void UITrialSongPopup::OnButtonPerform() {
    if (_onButtonPerform) _onButtonPerform();
}

void UITrialSongPopup::ClosePopup() {
    // Puts back the music that the song preview replaced. Unlock calls Hide directly and does not
    // pass through here.
    GameSound::PlayLastBGM();
    Hide();
}

Engine::Task<> UITrialSongPopup::BeforeHide(Engine::CancellationToken) {
    if (_ctsPerform) _ctsPerform->Cancel();
    _ctsPerform.reset();
    return Engine::Task<>::Completed();
}

}  // namespace Cadenzo
