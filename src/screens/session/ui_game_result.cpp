/*
 * Drives the result screen in two stages. BeforeShow sets everything to the state before the run
 * (old stars, old medal, score 0) and chooses the recommended songs and the next song; AfterShow
 * then starts the reveal, which plays the gains of the run one after another. The buttons share
 * one flag, claimed through TakeWayOut, so that a second tap cannot start another way out while
 * the first is under way. The session is fetched afresh wherever it is needed, and may be null.
 */
#include "screens/session/ui_game_result.h"

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/core/text_format.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/visual_state_switcher.h"
#include "game/analytics/analytic_event_song.h"
#include "game/catalogue/song_data_config_asset.h"
#include "game/config/firebase_config.h"
#include "game/flow/catalogue_song.h"
#include "game/flow/core_loop_context_flow.h"
#include "game/flow/run_services.h"
#include "game/gameplay/analytic_play_values.h"
#include "game/gameplay/score_mode_config.h"
#include "game/player/user_data_api.h"
#include "game/player/user_data_profile.h"
#include "game/player/user_data_setting.h"
#include "game/progression/game_data.h"
#include "game/progression/song_data.h"
#include "game/sound/game_sound.h"
#include "game/sound/sound_fx_general.h"
#include "game/style/marquee.h"
#include "game/style/sprites.h"
#include "game/style/widgets.h"
#include "screens/session/session_song_group.h"
#include "screens/song_list/song_item_view.h"
#include "screens/song_list/song_list_rows.h"

#include <algorithm>
#include <cmath>

namespace Cadenzo {

namespace {
// Null without a flow, so callers have to test the result; most of them fall back to zeros or
// empty texts.
SongSessionContext* Session() {
    auto* flow = CoreLoopContextFlow::Instance();
    return flow ? flow->SongSessionContext() : nullptr;
}
SoundFXGeneral* Sounds() { return GameSound::GeneralSFX(); }
UserDataProfile* Profile() {
    auto* api = UserDataAPI::Static();
    return api ? &api->Profile() : nullptr;
}
// Without a profile no song counts as bought, which sends the next-song button through the unlock.
bool IsBought(const SongConfig& song, GameMode mode) {
    const UserDataProfile* profile = Profile();
    return profile && profile->IsSongBought(song.songId, mode);
}
void SetText(const Engine::Handle<Engine::Label>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}
void SetAll(const std::vector<Engine::Handle<Engine::GameObject>>& objects, bool active) {
    for (const auto& o : objects)
        if (o) o->SetActive(active);
}
// Null when there is no catalogue or the session has no song; the author line is then left empty.
const SongConfig* CatalogueEntry(const SongSessionContext& session) {
    auto* catalogue = SongDataConfigAsset::Instance();
    return catalogue && session.SongConfig() ? catalogue->GetSongConfig(session.SongConfig()->SongId()) : nullptr;
}
/// The next-song and tutorial buttons start the song as the next run of the same road: the play type and order
/// of the list the last song came from stay, and no list click is reported.
SongSessionContext* StartNext(const SongConfig& song, GameMode mode) {
    auto* flow = CoreLoopContextFlow::Instance();
    return flow ? flow->PlaySong(CatalogueSong::Of(&song), mode) : nullptr;
}
// The index is the medal number. SetStats and ShowMedal both let only 1 to 3 through, so any other
// number hides the icon instead of reading past the array.
constexpr const char* kMedalPictures[] = {"Medals/medal_0", "Medals/medal_1", "Medals/medal_2", "Medals/medal_3"};
}  // namespace

// --- widgets ---

void UIToggleStar::SetActiveToggle(bool active, bool force) {
    // Start passes `force`, because the object must take on the stored state even though the flag
    // itself does not change.
    if (!force && active == _isOn) return;
    _isOn = active;
    if (!_activeObject) return;
    _activeObject->SetActive(active);
    if (!active) return;
    // A punch: the star swells and settles, ten swings in 0.3 s, dying out. One still running ends first, so the
    // new one swings about the star's own size.
    if (_punch) _punch->Kill(true);
    _punch = Engine::Tweens::PunchScale(_activeObject->GetTransform(), glm::vec3(1), 0.3f, 10, true);
}

void SongDifficultyTag::SetDifficulty(int difficulty) {
    if (difficulty < 0 || difficulty >= static_cast<int>(difficultySprites.size()) || !imageDifficulty) return;
    Style::Apply(*imageDifficulty, Style::Picture(difficultySprites[difficulty]));
}

void UIStatsGroup::SetStats(int star, int score, int medal) {
    // Stars are filled from the left: with 2 collected, indices 0 and 1 are "On" and index 2 is
    // "Off".
    for (std::size_t i = 0; i < _starVS.size(); ++i)
        if (_starVS[i]) _starVS[i]->SetState(static_cast<int>(i) < star ? "On" : "Off");
    if (_medalIcon) {
        const bool has = medal > 0 && medal < 4;
        _medalIcon->GetGameObject().SetActive(has);
        if (has) Style::Apply(*_medalIcon, Style::Picture(kMedalPictures[medal]));
    }
    if (_scoreText) _scoreText->SetText(Engine::FormatGrouped(static_cast<std::int64_t>(score)));
}

void UIResultButtonGroupController::Init(bool isTutorial, const SongConfig* nextSong, GameMode mode) {
    if (_vsControlGroupTutorial) _vsControlGroupTutorial->SetState(isTutorial ? "On" : "Off");
    const std::string daily = GameSongListFacts().DailyFreeSongId();
    // The null test stands first, so everything after it, and the lock tests below, is reached
    // only with a song. A song that has an ad lock but is today's free song counts as free here
    // and shows no price.
    const bool free = !nextSong || IsBought(*nextSong, mode) || nextSong->IsFreeLock(mode) || isTutorial ||
                      (!daily.empty() && nextSong->songId == daily);
    // The ad lock is asked before the gold lock, so a song that answers yes to both shows "Ad";
    // one that answers no to both shows "Free".
    const char* state = free ? "Free" : nextSong->IsAdLock(mode) ? "Ad" : nextSong->IsGoldLock(mode) ? "Coin" : "Free";
    SetNextSongUnlockType(state);
    SetABTest();
    const UserDataProfile* profile = Profile();
    SetAll(_notifyHomeObject, profile && profile->HasAnyProcessingDataInHome());
}

void UIResultButtonGroupController::SetNextSongUnlockType(const std::string& state) {
    for (const auto& switcher : _vsControlNextSongUnlockType)
        if (switcher) switcher->SetState(state);
}

void UIResultButtonGroupController::SetABTest() {
    if (!_vsControlABTest) return;
    const auto* config = FirebaseConfig::Instance();
    // A missing config counts as 0, and every value other than 1 and 2 gives "Base".
    const int value = config ? config->Data().ResultUI : 0;
    _vsControlABTest->SetState(value == 1 ? "AB_1" : value == 2 ? "AB_2" : "Base");
}

// --- the screen ---

Engine::Task<> UIGameResult::BeforeShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken) {
    // Both flags are set back on each show, so that a way out taken in an earlier show does not
    // block the buttons in this one.
    _leaving = false;
    _revealed = false;
    const auto* context = args.TryGet<std::shared_ptr<GameResultContext>>(0);
    // The context is never left null, because the medal step reads it without a test. The stand-by
    // holds equal stats and no new best, so that step then shows nothing new.
    _resultContext = context && *context
                         ? *context
                         : std::make_shared<GameResultContext>(SongStatsData{}, SongStatsData{}, false, false);
    SetText(textMeshProScore, "0");
    const SongSessionContext* session = Session();
    const SongConfig* song = session ? CatalogueEntry(*session) : nullptr;
    Style::SetMarqueeText(textMeshProSongName,
                          session && session->SongConfig() ? session->SongConfig()->SongName() : "");
    Style::SetMarqueeText(textMeshProSingle, song ? song->author : "");
    _gameMode = session ? session->GetGameMode() : GameMode::Single;
    _isTutorial = session && session->GetGameRule() == GameRule::Tutorial;
    const bool isTrial = session && session->GetGameRule() == GameRule::TrialSong;
    if (songDifficultyTag && session && session->SongConfig())
        songDifficultyTag->SetDifficulty(session->SongConfig()->DifficultyIndex(_gameMode));
    if (gameObjectNewBest) gameObjectNewBest->SetActive(false);
    if (session) {
        const GameStats& stats = session->GetGameStats();
        SetText(textMeshProStatsPerfectPlus, std::to_string(stats.PerfectPlus));
        SetText(textMeshProStatsPerfect, std::to_string(stats.Perfect));
        SetText(textMeshProStatsGreat, std::to_string(stats.Great));
    }
    const SongStatsData& old = _resultContext->oldSongStatsSaveByMode;
    // The stars of the old best are lit before the reveal, which skips them. With 1 star before
    // and 3 now, the first is lit from the start and only the other two are revealed.
    for (std::size_t i = 0; i < toggleStars.size(); ++i)
        if (toggleStars[i]) toggleStars[i]->SetActiveToggle(static_cast<int>(i) < old.starCollected, false);
    ShowMedal(old.medalCollected);

    // The recommended songs; the first is the next song.
    _forceGiftSong = _isTutorial;
    _recommended.clear();
    auto* catalogue = SongDataConfigAsset::Instance();
    if (catalogue) {
        const auto* config = FirebaseConfig::Instance();
        // The tutorial takes the length of its list from the config, or 2 when there is none.
        const int target =
            _isTutorial ? (config ? config->Data().FirstRecommend : 2) : ResultRecommendations::kTargetCount;
        const bool fromList = session && session->GetGameMeta().FromRecommendedSongListResult();
        _recommended = ResultRecommendations::Build(*catalogue, song, _gameMode, target, fromList);
    }
    _nextSong = !_recommended.empty() ? _recommended.front() : nullptr;
    // With nothing to recommend, the first song in level order still gives the buttons a target.
    // It is not added to the list, so the rows and their title stay away.
    if (!_nextSong && catalogue) {
        const auto& order = catalogue->GetSongConfigsByLevelOrder(_gameMode);
        _nextSong = order.empty() ? nullptr : order.front();
    }
    FillRows();
    // The price on the button depends on the next song, so this has to wait until that song is
    // settled.
    if (_uiResultButtonGroupController) _uiResultButtonGroupController->Init(_isTutorial, _nextSong, _gameMode);
    if (_vsTutorialLayout) _vsTutorialLayout->SetState(_isTutorial ? "Tutorial" : "Nontutorial");
    // After the button looks, which would show the replay again; otherwise those looks decide.
    if (_isTutorial) SetAll(gameObjectHideInTutorial, false);
    if (isTrial) SetAll(gameObjectHideInTrialSong, false);
    // Set in both directions, so the mark of a trial run also goes away when the next show is not
    // a trial.
    SetAll(gameObjectShowInTrialSong, isTrial);
    co_return;
}

void UIGameResult::FillRows() {
    if (playNextTitle) playNextTitle->SetActive(!_recommended.empty());
    if (Engine::RecyclingList* list = recommendedList.Get()) {
        // The source has to be in place before the reload, since the list gets its row count,
        // sizes and cells from this screen.
        list->SetSource(this);
        list->ReloadData();
    }
}

int UIGameResult::GetNumberOfCells(Engine::RecyclingList&) { return static_cast<int>(_recommended.size()); }

float UIGameResult::GetCellViewSize(Engine::RecyclingList&, int row) {
    // As on the home list: today's free song has the taller row with its count-down, in Single mode.
    const SongListRow songRow{_recommended.at(static_cast<std::size_t>(row)), _gameMode};
    return SongListRules::RowSize(songRow, _gameMode, GameSongListFacts());
}

Engine::GameObject& UIGameResult::GetCellView(Engine::RecyclingList& list, int row) {
    // The cells get the same mode as the recommendations, and in the tutorial the gift flag as
    // well.
    return SongCellFor(list, *_recommended.at(static_cast<std::size_t>(row)), _gameMode, "result", _forceGiftSong);
}

void UIGameResult::ShowMedal(int medal) {
    if (!imageMedal) return;
    const bool has = medal > 0 && medal < 4;
    imageMedal->GetGameObject().SetActive(has);
    if (has) Style::Apply(*imageMedal, Style::Picture(kMedalPictures[medal]));
}

Engine::Task<> UIGameResult::AfterShow(Toolkit::UIView::ViewArgs, Engine::CancellationToken) {
    // Not awaited: the show is complete at once and the reveal goes on by itself. IsRevealed tells
    // when it has ended.
    Reveal().Forget();
    co_return;
}

Engine::Task<> UIGameResult::Reveal() {
    // The tutorial hides the stars and the medal, so only the score is counted. Its completion is
    // stored before the first wait, so leaving during the count does not lose it.
    if (_isTutorial) {
        if (auto* api = UserDataAPI::Static()) api->Setting().SetTutorialCompleted();
        co_await CountScore();
    } else {
        co_await RevealStars();
        co_await CountScore();
        co_await RevealMedalAndBest();
    }
    _revealed = true;
}

Engine::Task<> UIGameResult::RevealStars() {
    co_await Engine::Delay(0.2);
    const SongSessionContext* session = Session();
    // One number holds both stars and medal: 5 collected means 3 stars, and the remaining 2 are
    // logged as the medal.
    const int collected = session ? session->GetGameStats().StarCollected() : 0;
    const int stars = std::min(collected, 3);
    Engine::Log::Info("Star Collected: " + std::to_string(stars));
    Engine::Log::Info("Medal Collected: " + std::to_string(std::max(collected - 3, 0)));
    for (std::size_t i = 0; i < toggleStars.size(); ++i) {
        UIToggleStar* star = toggleStars[i].Get();
        // A star already lit by the old best is passed over without sound or wait. A run with
        // fewer stars than before therefore never dims one.
        if (!star || star->IsOn()) continue;
        const bool lit = static_cast<int>(i) < stars;
        star->SetActiveToggle(lit, false);
        if (!lit) continue;
        if (SoundFXGeneral* sounds = Sounds()) {
            // The sound goes with the position, not with the number of new stars: if only the
            // third star is new, the third sound plays alone.
            if (i == 0) sounds->PlayStarI();
            if (i == 1) sounds->PlayStarII();
            if (i == 2) sounds->PlayStarIII();
        }
        co_await Engine::Delay(0.2);
    }
}

Engine::Task<> UIGameResult::CountScore() {
    co_await Engine::Delay(0.5);
    const SongSessionContext* session = Session();
    const int target = session ? session->GetGameStats().ScoreInt() : 0;
    // A score of 0 counts without the sound, but the count still takes its full second.
    if (target > 0)
        if (SoundFXGeneral* sounds = Sounds()) sounds->PlayResultScoreCount();
    // The callback holds its own copy of the handle and asks it again at each step, so a label
    // that has gone is skipped.
    Engine::Handle<Engine::Label> label = textMeshProScore;
    auto count = Engine::Tweens::Value(this, 0, static_cast<float>(target), 1.f, [label](float value) {
        if (auto* l = label.Get()) l->SetText(Engine::FormatGrouped(static_cast<std::int64_t>(value)));
    });
    count->SetEase(Engine::Ease::Linear);
    co_await count->Completion();
    // The count runs in floats, which hold whole numbers exactly only up to 16,777,216. Writing
    // the integer once more makes the last number shown the true score.
    SetText(textMeshProScore, Engine::FormatGrouped(static_cast<std::int64_t>(target)));
}

Engine::Task<> UIGameResult::RevealMedalAndBest() {
    co_await Engine::Delay(0.5);
    const int oldMedal = _resultContext->oldSongStatsSaveByMode.medalCollected;
    const int newMedal = _resultContext->songStatsSaveByMode.medalCollected;
    // Only a better medal is shown and announced. Otherwise the old one, set in BeforeShow, stays
    // on the screen.
    if (oldMedal < newMedal) {
        ShowMedal(newMedal);
        SoundFXGeneral* sounds = Sounds();
        if (sounds && newMedal == 1) sounds->PlayGoldVoice();
        if (sounds && newMedal == 2) sounds->PlayPlatinumVoice();
        if (sounds && newMedal == 3) {
            const SongSessionContext* session = Session();
            ScoreModeConfig* scores = ScoreModeConfig::Instance();
            // A profile is found only when there is a session with a song, so the session can be
            // read below without another test.
            const auto* profile = scores && session && session->SongConfig()
                                      ? scores->GetScoreProfile(session->SongConfig()->DifficultyIndex(_gameMode))
                                      : nullptr;
            // Without a score profile the plain voice plays.
            if (profile && session->GetGameStats().ScoreInt() >= profile->MaxScore)
                sounds->PlayDiamondPerfectVoice();
            else
                sounds->PlayDiamondVoice();
        }
    }
    co_await Engine::Delay(0.2);
    if (gameObjectNewBest) gameObjectNewBest->SetActive(_resultContext->isNewBest);
    if (_resultContext->isNewBest)
        if (SoundFXGeneral* sounds = Sounds()) sounds->PlayResultBestScore();
}

bool UIGameResult::TakeWayOut() {
    // The first caller gets true and later ones false, until a failed unlock or the next show
    // clears the flag.
    if (_leaving) return false;
    _leaving = true;
    return true;
}

void UIGameResult::NextSong() {
    // Without a next song the button does nothing.
    if (!_nextSong || _leaving) return;
    const std::string daily = GameSongListFacts().DailyFreeSongId();
    // A bought song or today's free song starts at once; any other, even one marked "Free" for its
    // lock type, goes through the unlock. The result of TakeWayOut can be ignored here, as the
    // flag was tested above.
    if (IsBought(*_nextSong, _gameMode) || (!daily.empty() && _nextSong->songId == daily)) {
        Engine::Log::Info("NextSong: Daily Free Song");
        TakeWayOut();
        StartNext(*_nextSong, _gameMode);
        return;
    }
    UnlockAndPlay(_nextSong).Forget();
}

Engine::Task<> UIGameResult::UnlockAndPlay(const SongConfig* song) {
    // The way out is claimed before the wait, so a second tap, or another button, does nothing
    // while the unlock is pending.
    if (!TakeWayOut()) co_return;
    const UnlockSongResult result = co_await GameData::TryToUnlockSong(*song, _gameMode, "result", _destroyed.Token());
    if (!result.isSuccess) {
        Engine::Log::Error("PerformUnlockSongAnPlayAsync: Failed to unlock song");
        // The player is still on this screen after a failed unlock, so the buttons have to work
        // again.
        _leaving = false;
        co_return;
    }
    // The new session is needed for the flag, so it can only be set after the start, and not when
    // no session came back.
    if (SongSessionContext* next = StartNext(*song, _gameMode)) next->GetGameMeta().SetHasRWInSession(result.isRW);
}

void UIGameResult::OnDestroy() {
    _destroyed.Cancel();
    UIView::OnDestroy();
}

void UIGameResult::ReplaySong() {
    SongSessionContext* session = Session();
    auto* flow = CoreLoopContextFlow::Instance();
    if (!session || !flow || !session->SongConfig()) return;
    // A trial run hides its replay: a locked song would replay for free.
    if (session->GetGameRule() == GameRule::TrialSong || !TakeWayOut()) return;
    AnalyticPlayValues::SongPlayType = "replay";
    AnalyticPlayValues::SongOrder = -1;
    SongGroup group = SessionSongGroup(*session);
    group.location = "replay";
    const IRunProfile* profile = IRunProfile::Current();
    AnalyticEventSong::LogSongClick(group, profile ? profile->Wallet() : WalletGroup{});
    AnalyticEventSong::LogSongReplay(group);
    // Song and mode are read out first, so that nothing is taken from the old session after
    // PlaySong has been called.
    auto song = session->SongConfig();
    const GameMode mode = session->GetGameMode();
    flow->PlaySong(song, mode);
}

void UIGameResult::GotoHome() {
    auto* flow = CoreLoopContextFlow::Instance();
    // The flow is tested before the way out is claimed; the other order would lock all buttons
    // without leaving.
    if (!flow || !TakeWayOut()) return;
    flow->GotoHome().Forget();
}

void UIGameResult::NextInTutorial() {
    if (!_nextSong || !TakeWayOut()) return;
    // The gift comes before the start, and without a next song neither happens.
    SongData::GiftSongForFree(_nextSong->songId, _gameMode);
    StartNext(*_nextSong, _gameMode);
}

}  // namespace Cadenzo
