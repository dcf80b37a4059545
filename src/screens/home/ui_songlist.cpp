/*
 * Runs the home song list: keeps the scroller of the current mode in step with the search bar, and
 * works through the queued home actions behind an input blocker. SetGameMode picks the scroller,
 * and the search bar's events then act on that one alone. After a show, and when a new action is
 * registered, CheckProcessingData copies the profile's queue and runs the handler that fits each
 * entry. The serial number drawn by each ProcessingPass tells whether it is still the newest, so
 * hiding the list stops a pass at its next check.
 */
#include "screens/home/ui_songlist.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/visual_state_switcher.h"
#include "game/catalogue/song_data_config_asset.h"
#include "game/navigation/game_ui_manager.h"
#include "game/navigation/guiding_target_id.h"
#include "game/navigation/trial_popup_data.h"
#include "game/navigation/ui_view_name.h"
#include "game/player/save_hold.h"
#include "game/player/user_data_api.h"
#include "game/player/user_data_profile.h"
#include "game/player/user_data_setting.h"
#include "game/progression/game_data.h"
#include "game/progression/game_item_type.h"
#include "game/progression/level_data.h"
#include "game/sound/game_sound.h"
#include "kit/views/view_stack.h"
#include "screens/song_list/songlist_scroller.h"
#include "screens/song_list/ui_search_bar.h"

#include <algorithm>
#include <functional>

namespace Cadenzo {

namespace {
// Null while no profile exists, so callers test the result. They ask again after a wait and don't
// keep the pointer across it.
UserDataProfile* Profile() { return UserDataProfile::IsInstanceNull() ? nullptr : &UserDataProfile::Instance(); }
GameUIManager* Router() { return GameUIManager::Instance(); }
std::string Name(std::string_view view) { return std::string(view); }

/// An entry another pass has handled meanwhile is no longer queued and must not be handled twice.
bool IsStillQueued(const ProcessingDataInHome& entry) {
    const UserDataProfile* profile = Profile();
    if (!profile) return false;
    // Both fields must match: two entries with the same processId but different timeIDs are
    // separate actions.
    for (const ProcessingDataInHome& queued : profile->GetProcessingDataInHomeOrdered())
        if (queued.processId == entry.processId && queued.timeID == entry.timeID) return true;
    return false;
}

/// The view is shown, on its way, or stacked for a show that has not begun yet.
bool IsUp(GameUIManager& router, std::string_view view) {
    std::string name(view);
    if (router.IsShowingView(name)) return true;
    return router.GetViewStack().Contains(Toolkit::UIView::ViewStack{std::move(name)});
}
}  // namespace

/// Takes the input blocker down however a pass ends: at its end, on a failure or a cancellation, and when the list
/// is destroyed mid-way and the pass's frame goes with it. A pass that a newer one has replaced (the list was hidden
/// and shown again meanwhile) leaves the newer pass's blocker alone.
class UISonglist::ProcessingPass final {
public:
    // Raising the list's serial makes every earlier pass outdated. With the serial at 4, this pass
    // takes 5 and the list holds 5, so a pass that still holds 4 is no longer current.
    explicit ProcessingPass(UISonglist& list) : _list(&list), _serial(++list._processingSerial) {
        list._isProcessingData = true;
        if (GameUIManager* router = Router()) router->ShowBlockScreen();
    }
    // A copy would run the destructor a second time and take the blocker down early.
    ProcessingPass(const ProcessingPass&) = delete;
    ProcessingPass& operator=(const ProcessingPass&) = delete;
    ~ProcessingPass() {
        // With the list alive, an outdated pass leaves both the flag and the blocker alone. With
        // the list gone there is no serial to compare, and the blocker is taken down.
        if (UISonglist* list = _list.Get()) {
            if (!IsCurrent()) return;
            list->_isProcessingData = false;
        }
        if (GameUIManager* router = Router()) router->HideBlockScreen();
    }
    /// No newer pass has replaced this one, and the list has not been hidden since it began.
    bool IsCurrent() const {
        const UISonglist* list = _list.Get();
        return list && list->_processingSerial == _serial;
    }

private:
    // A handle and not a plain pointer, because the list may be destroyed while the pass waits.
    Engine::Handle<UISonglist> _list;
    std::uint64_t _serial;
};

// Each subscription made here has its counterpart in OnDisable; keep the two lists the same.
void UISonglist::OnEnable() {
    if (searchBar) {
        searchBar->OnSearchValueChanged.Add(this, &UISonglist::OnSearchValueChanged);
        searchBar->OnSearchTypeChanged.Add(this, &UISonglist::OnSearchTypeChanged);
        searchBar->OnSearchFilterGroupChanged.Add(this, &UISonglist::OnSearchFilterGroupChanged);
        searchBar->OnSortChanged.Add(this, &UISonglist::OnSortChanged);
    }
    if (UserDataProfile* profile = Profile()) {
        profile->OnDailyFreeSongDataChanged.Add(this, &UISonglist::OnDailyFreeSongDataChanged);
        profile->OnProcessingDataInHomeRegister.Add(this, &UISonglist::OnProcessingDataInHomeRegister);
    }
}

void UISonglist::OnDisable() {
    if (searchBar) {
        searchBar->OnSearchValueChanged.Remove(this, &UISonglist::OnSearchValueChanged);
        searchBar->OnSearchTypeChanged.Remove(this, &UISonglist::OnSearchTypeChanged);
        searchBar->OnSearchFilterGroupChanged.Remove(this, &UISonglist::OnSearchFilterGroupChanged);
        searchBar->OnSortChanged.Remove(this, &UISonglist::OnSortChanged);
    }
    if (UserDataProfile* profile = Profile()) {
        profile->OnDailyFreeSongDataChanged.Remove(this, &UISonglist::OnDailyFreeSongDataChanged);
        profile->OnProcessingDataInHomeRegister.Remove(this, &UISonglist::OnProcessingDataInHomeRegister);
    }
    // This ends a check that still waits for its turn in CheckProcessingDataAsync. A pass already
    // running takes no token and is stopped through the serial below.
    _processingDataCts.Cancel();
    // If the running pass holds 5, the serial becomes 6: the pass breaks off at its next check,
    // and its destructor leaves any newer blocker alone.
    if (_isProcessingData) {
        // The pass in progress ends with the list: its blocker goes now, not when the pass next looks.
        ++_processingSerial;
        if (GameUIManager* router = Router()) router->HideBlockScreen();
    }
    _isProcessingData = false;
}

Engine::Task<> UISonglist::Init(Toolkit::UIView::ViewArgs args, Engine::CancellationToken token) {
    co_await Engine::NextFrame(token);
    GameMode mode = GameData::IsInstanceNull() ? GameMode::Single : GameData::Instance().DefaultGameMode();
    // A mode passed as the first argument wins over the default from GameData, which in turn wins
    // over Single.
    if (const GameMode* boxed = args.TryGet<GameMode>(0)) mode = *boxed;
    SetGameMode(mode);
    _isProcessingData = false;
}

Engine::Task<> UISonglist::BeforeShow(Toolkit::UIView::ViewArgs, Engine::CancellationToken token) {
    co_await Engine::NextFrame(token);
    if (SonglistScroller* scroller = GetCurrentSonglistScroller()) scroller->RefreshActiveCellViews();
}

// The queued actions come first, so the list does not scroll until they are done. Only the scroll
// can be cancelled through the token.
Engine::Task<> UISonglist::AfterShow(Toolkit::UIView::ViewArgs, Engine::CancellationToken token) {
    co_await CheckProcessingData();
    co_await ScrollToPreviewSongIfAny(token);
}

SonglistScroller* UISonglist::GetCurrentSonglistScroller() const {
    return (_gameMode == GameMode::Duet ? scrollerDuetSonglist : scrollerSingleSonglist).Get();
}

// The mode is stored first because GetCurrentSonglistScroller reads it further down.
void UISonglist::SetGameMode(GameMode mode) {
    _gameMode = mode;
    const bool single = mode == GameMode::Single;
    if (vsSingleMode) vsSingleMode->SetState(single ? "On" : "Off");
    if (vsDuetMode) vsDuetMode->SetState(single ? "Off" : "On");
    if (scrollerSingleSonglist) scrollerSingleSonglist->GetGameObject().SetActive(single);
    if (scrollerDuetSonglist) scrollerDuetSonglist->GetGameObject().SetActive(!single);
    if (SonglistScroller* scroller = GetCurrentSonglistScroller()) {
        // The filter goes in before Init, so that the scroller starts with what the search bar
        // shows. The empty note comes after both, as it counts the resulting rows.
        if (searchBar) scroller->PresetFilter(searchBar->GetCurrentFilter());
        scroller->Init();
    }
    UpdateEmptyNote();
    if (mode == GameMode::Duet) CheckDuetModeLockFeature();
}

// Only a tap on a mode button plays the sound; code that changes the mode calls SetGameMode
// directly and stays silent.
void UISonglist::SetGameModeBtnClick(GameMode mode) {
    if (SoundFXGeneral* sfx = GameSound::GeneralSFX()) sfx->PlayHomeTabsClick();
    SetGameMode(mode);
}

// Returns early when duet is the default or the player owns the feature; a missing profile counts
// as not owning it. Otherwise the guide opens over the duet list.
void UISonglist::CheckDuetModeLockFeature() {
    if (_gameMode != GameMode::Duet) return;
    if (!GameData::IsInstanceNull() && GameData::Instance().IsDuetDefault()) return;
    const UserDataProfile* profile = Profile();
    if (profile && profile->HasDuetFeature()) return;
    // The guide may outlive the list, hence the handle. Going back to Single does not lead here
    // again, since SetGameMode makes this check for Duet only.
    std::function<void()> back = [self = Engine::Handle<UISonglist>(this)] {
        if (self) self->SetGameMode(GameMode::Single);
    };
    if (GameUIManager* router = Router()) router->PushView(Name(UIViewName::UIGuidingDuetMode), {back});
}

// Goes through SetGameMode, so the duet lock is checked here too. Other target ids are ignored.
void UISonglist::OnGuidingPerforming(const std::string& targetId) {
    if (targetId == GuidingTargetId::FeatureLevel) SetGameMode(GameMode::Duet);
}

void UISonglist::UpdateEmptyNote() {
    const SonglistScroller* scroller = GetCurrentSonglistScroller();
    // Without a scroller the note is hidden, not shown.
    if (emptyNote) emptyNote->SetActive(scroller && scroller->Rows().empty());
}

void UISonglist::OnSearchValueChanged(SongListFilter&) {
    SonglistScroller* scroller = GetCurrentSonglistScroller();
    // When the search finds nothing, the search bar is asked to go back to the filter for all
    // songs. The note is updated after that, so it reflects the rows left at the end.
    if (scroller && !scroller->PerformSearch()) {
        Engine::Log::Error("OnSearchValueChanged: No song found");
        if (searchBar) searchBar->TryToSwitchToFilterAll();
    }
    UpdateEmptyNote();
}

void UISonglist::OnSearchTypeChanged(SongListFilter&) {
    if (SonglistScroller* scroller = GetCurrentSonglistScroller()) scroller->PerformSortType();
}

// Unlike the two sort handlers, this one updates the empty note, because a filter can change
// whether any row is left.
void UISonglist::OnSearchFilterGroupChanged(SongListFilter&) {
    if (SonglistScroller* scroller = GetCurrentSonglistScroller()) scroller->PerformFilterGroup();
    UpdateEmptyNote();
}

void UISonglist::OnSortChanged(SongListFilter&) {
    if (SonglistScroller* scroller = GetCurrentSonglistScroller()) scroller->PerformSortOrder();
}

// Only the visible list is filled again; the other one gets its Init when SetGameMode switches to
// it.
void UISonglist::OnDailyFreeSongDataChanged(const DailyFreeSongData& data) {
    Engine::Log::Info("OnDailyFreeSongDataChanged: {}", data.songId.value_or(""));
    if (SonglistScroller* scroller = GetCurrentSonglistScroller()) scroller->Init();
}

void UISonglist::OnProcessingDataInHomeRegister(ProcessingDataInHome entry) {
    Engine::Log::Info("OnProcessingDataInHomeRegister: {}", entry.processId);
    // A cancelled source stays cancelled, so a fresh one is needed for the new wait. Of several
    // entries registered during one pass, only the last leaves a check waiting, and that is
    // enough, as it reads the whole queue.
    _processingDataCts.Cancel();
    _processingDataCts = Engine::CancellationSource();
    CheckProcessingDataAsync(_processingDataCts.Token()).Forget();
}

Engine::Task<> UISonglist::CheckProcessingDataAsync(Engine::CancellationToken token) {
    while (_isProcessingData) co_await Engine::NextFrame(token);
    co_await CheckProcessingData();
}

bool UISonglist::IsOnScreen() const {
    GameUIManager* router = Router();
    return router && router->IsShowingView(Name(UIViewName::UISonglist));
}

// The flag alone is not enough, since closing the popup does not clear it; the view alone is not
// either, since the popup may have been opened from elsewhere.
bool UISonglist::IsTrialRewardShowing() const {
    GameUIManager* router = Router();
    return _trialRewardOpened && router && router->IsShowingView(Name(UIViewName::UITrialSongPopup));
}

Engine::Task<> UISonglist::CheckProcessingData() {
    // A tab chosen in an earlier pass but never opened must not carry over into this one.
    _collectionTabToOpenAfterProcessing.reset();
    UserDataProfile* profile = Profile();
    GameUIManager* router = Router();
    // A copy, because the handlers remove entries from the profile's queue while the loop runs.
    const std::vector<ProcessingDataInHome> entries =
        profile ? profile->GetProcessingDataInHomeOrdered() : std::vector<ProcessingDataInHome>{};
    if (entries.empty() || !router) {
        // Nothing to do; a blocker that a running pass holds stays up.
        if (!_isProcessingData && router) router->HideBlockScreen();
        co_return;
    }
    {
        // The braces matter: the pass ends at the closing one, so the blocker is down before the
        // collection is opened below.
        ProcessingPass pass(*this);
        // Wall clock: the game clock may stand still (a paused song's time scale is 0).
        co_await Engine::DelayRealtime(0.3);
        bool failed = false;
        try {
            for (const ProcessingDataInHome& entry : entries) {
                GameUIManager* r = Router();
                // Checked anew for each entry, since a handler may have waited for a long time.
                // What is left after the break stays queued.
                if (!r || !pass.IsCurrent() || !IsOnScreen()) break;
                if (!IsStillQueued(entry)) continue;
                const std::string& id = entry.processId;
                const bool trialShowing = r->IsShowingView(Name(UIViewName::UITrialSongPopup));
                // Once no trial popup is up, the one this screen opened has closed, so its flag is
                // cleared here.
                if (!trialShowing) _trialRewardOpened = false;
                // An id that matches none of the branches is passed over, and its entry stays in
                // the queue.
                if (id == ProcessingDataInHome::RATING) {
                    co_await CheckRating(entry);
                } else if (id == ProcessingDataInHome::LEVEL_UPGRADE) {
                    co_await CheckLevelUpgrade(entry);
                } else if (id == ProcessingDataInHome::TRIAL_REWARD || id == ProcessingDataInHome::REWARD_SONG_TRIAL) {
                    // One trial popup at a time: later trial entries wait for a pass when it has closed.
                    if (trialShowing) continue;
                    // Neither trial handler waits for its popup to close, so the loop goes on to
                    // the next entry while the popup is up.
                    if (id == ProcessingDataInHome::TRIAL_REWARD)
                        CheckTrialSong(entry);
                    else
                        CheckRewardSongTrial(entry);
                } else if (id == ProcessingDataInHome::TOUCH_SENCITIVITY) {
                    // Loading the calibration scene would close a trial offer or reward the player has not seen.
                    if (IsTrialRewardShowing()) continue;
                    co_await CheckTouchSencitivity(entry);
                }
            }
        } catch (const Engine::OperationCanceled&) {
            // A cancellation is no failure: it goes on to the caller without a log line, and the
            // pass still cleans up on the way out.
            throw;
        } catch (const std::exception& e) {
            Engine::Log::Error("CheckLevelUpgrade: {}", e.what());
            // One failing entry ends the whole pass; the entries after it stay queued.
            failed = true;
        }
        if (failed || !pass.IsCurrent()) co_return;
    }
    // Moving to the collection would leave a trial popup behind that the player has not dealt
    // with.
    if (!IsTrialRewardShowing()) OpenCollectionIfNeeded();
}

// Takes the entry by value, so the coroutine keeps its own copy across the waits.
Engine::Task<> UISonglist::CheckRating(ProcessingDataInHome entry) {
    // Shared with the callback, which the prompt may still hold after this wait has ended for
    // another reason.
    auto closed = std::make_shared<bool>(false);
    std::function<void()> onClose = [closed] { *closed = true; };
    GameUIManager* router = Router();
    if (router) router->PushView(Name(UIViewName::UIRateUs), {onClose});
    // Removed once the prompt is pushed, not when it is answered, so a wait that is cut short does
    // not bring the prompt up again.
    if (UserDataProfile* profile = Profile()) profile->UnregisterProcessingDataInHome(entry.processId, entry.timeID);
    // The prompt's buttons run the action, at once or when the feedback form it opens closes. A prompt that goes
    // another way (a song started over home, a hide by name, a show that failed) ends the wait as well.
    const auto promptUp = [] {
        GameUIManager* r = Router();
        return r && (IsUp(*r, UIViewName::UIRateUs) || IsUp(*r, UIViewName::UIFeedback));
    };
    while (!*closed && IsOnScreen() && promptUp()) co_await Engine::NextFrame();
}

Engine::Task<> UISonglist::CheckLevelUpgrade(ProcessingDataInHome entry) {
    LevelUpgradeProcess payload;
    entry.TryReadData(payload);
    // Declared outside the block because the popup needs it after the save hold is released.
    std::optional<LevelRewardData> record;
    {
        // The reward and the end of its entry are written together: a kill between them would pay it again at the
        // next start.
        UserDataProfile* profile = Profile();
        const SaveHold hold(profile);
        if (!LevelData::IsInstanceNull()) record = LevelData::Instance().ClaimLevelReward(payload.newLevel, false);
        // Without a claimed reward the entry is not removed.
        if (record && profile) profile->UnregisterProcessingDataInHome(entry.processId, entry.timeID);
    }
    if (!record) {
        Engine::Log::Error("LevelUpgradeProcess: featureLevelConfig is null");
        co_return;
    }
    for (const RewardData& item : record->ItemRewards) {
        // Rewards the player already had, or that carry no id, don't send them to the collection.
        if (item.GrantedBefore || item.RewardId.empty()) continue;
        // A skin picks tab 0 only if no tab is chosen yet, while an avatar sets tab 1 in any case.
        // Skin then avatar gives 1, avatar then skin also gives 1, and two skins give 0. The
        // choice holds across all level-ups of one pass.
        if (item.ItemType == GameItemType::SKIN && !_collectionTabToOpenAfterProcessing)
            _collectionTabToOpenAfterProcessing = 0;
        if (item.ItemType == GameItemType::AVATAR) _collectionTabToOpenAfterProcessing = 1;
    }
    const bool duetDefault = !GameData::IsInstanceNull() && GameData::Instance().IsDuetDefault();
    // Where duet is there from the start, its unlock is not announced. The reward is already
    // claimed by now, and a chosen collection tab remains set.
    if (duetDefault && HasFlag(record->FeatureReward, FeatureLevel::DualMode)) co_return;
    GameUIManager* router = Router();
    if (!router) co_return;
    std::function<void(const std::string&)> guiding = [self = Engine::Handle<UISonglist>(this)](const std::string& id) {
        if (self) self->OnGuidingPerforming(id);
    };
    router->PushView(Name(UIViewName::UILevelFeatureReward), {*record, std::any(), guiding});
    // Gives the popup time to count as showing; without it the loop below could end on its first
    // test.
    co_await Engine::DelayRealtime(0.1);
    while (Router() && Router()->IsShowingView(Name(UIViewName::UILevelFeatureReward))) co_await Engine::NextFrame();
}

// The entry is removed even if the catalogue does not know the song, so it does not come back at
// each show.
void UISonglist::CheckTrialSong(const ProcessingDataInHome& entry) {
    TrialRewardProcess payload;
    entry.TryReadData(payload);
    SongDataConfigAsset* catalogue = SongDataConfigAsset::Instance();
    const SongConfig* song = catalogue ? catalogue->GetSongConfig(payload.songTrialId) : nullptr;
    if (song) {
        Engine::Log::Info("TrialRewardProcess: {}", song->songName);
        if (GameUIManager* router = Router()) {
            router->PushView(Name(UIViewName::UITrialSongPopup),
                             {TrialPopupData::CreateTrialStep(*song, payload.trialIndex)});
            _trialRewardOpened = true;
        }
    }
    if (UserDataProfile* profile = Profile()) profile->UnregisterProcessingDataInHome(entry.processId, entry.timeID);
}

void UISonglist::CheckRewardSongTrial(const ProcessingDataInHome& entry) {
    RewardSongTrialProcess payload;
    entry.TryReadData(payload);
    SongDataConfigAsset* catalogue = SongDataConfigAsset::Instance();
    const SongConfig* song = catalogue ? catalogue->GetSongConfig(payload.songId) : nullptr;
    if (song) {
        // Returns the list to single mode when the popup calls it, provided the list still exists.
        std::function<void()> handled = [self = Engine::Handle<UISonglist>(this)] {
            if (self) self->SetGameMode(GameMode::Single);
        };
        if (GameUIManager* router = Router()) {
            // The stats are copied into shared ownership, because the payload ends with this
            // method while the popup stays open.
            router->PushView(Name(UIViewName::UITrialSongPopup),
                             {TrialPopupData::CreateTrialRewardStep(
                                 *song, std::make_shared<GameStats>(payload.gameStats), handled)});
            _trialRewardOpened = true;
        }
    }
    if (UserDataProfile* profile = Profile()) profile->UnregisterProcessingDataInHome(entry.processId, entry.timeID);
}

Engine::Task<> UISonglist::CheckTouchSencitivity(ProcessingDataInHome entry) {
    co_await Engine::DelayRealtime(0.1);
    // Taken off the queue before the scene change starts, so the same entry does not start
    // calibration again when home returns.
    if (UserDataProfile* profile = Profile()) profile->UnregisterProcessingDataInHome(entry.processId, entry.timeID);
    if (GameUIManager* router = Router()) {
        router->ShowLoading();
        router->ShowTouchSensitivitySceneAtHome();
    }
    UserDataAPI::Instance().Setting().SetIsShowTouchSensitivityScene(true);
    co_await Engine::DelayRealtime(0.1);
}

// The choice is cleared before the move, so a pass started by the navigation cannot open the tab a
// second time.
void UISonglist::OpenCollectionIfNeeded() {
    if (!_collectionTabToOpenAfterProcessing) return;
    const int tab = *_collectionTabToOpenAfterProcessing;
    _collectionTabToOpenAfterProcessing.reset();
    if (GameUIManager* router = Router()) router->MoveToMainUINavigation(BottomMenuItemType::Collection, tab);
}

Engine::Task<> UISonglist::ScrollToPreviewSongIfAny(Engine::CancellationToken token) {
    if (GameData::IsInstanceNull() || !GameData::Instance().NeedScrollToPreviewSong()) co_return;
    while (_isProcessingData) co_await Engine::NextFrame(token);
    const std::string id = GameSound::CurrentBGMId();
    // With no music playing there is no song to look for; the request stays set for a later show.
    if (id.empty()) co_return;
    SonglistScroller* scroller = GetCurrentSonglistScroller();
    if (!scroller) co_return;
    if (scroller->TryScrollToSongId(id, true)) {
        GameData::Instance().SetNeedScrollToPreviewSong(false);
        co_return;
    }
    // The song may be hidden by the search or a filter, so both are reset and the list gets a
    // frame to rebuild before the second try.
    if (searchBar) searchBar->ResetAllFilterAndSearchToDefault();
    scroller->Refresh();
    co_await Engine::NextFrame(token);
    // Fetched again, because the mode may have changed during the wait.
    if (SonglistScroller* again = GetCurrentSonglistScroller()) again->TryScrollToSongId(id, true);
    // Cleared whether or not the second try found the song, so the filters are not reset again at
    // each show.
    GameData::Instance().SetNeedScrollToPreviewSong(false);
}

}  // namespace Cadenzo
