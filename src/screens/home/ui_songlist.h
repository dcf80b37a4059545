#pragma once

#include "engine/core/cancellation.h"
#include "game/gameplay/game_mode.h"
#include "game/player/daily_free_song_data.h"
#include "game/player/processing_data_in_home.h"
#include "kit/views/ui_view.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Engine {
class VisualStateSwitcher;
}

namespace Cadenzo {

class SonglistScroller;
class SongListFilter;
class UISearchBar;

/// The Home tab ("UISonglist"): the catalogue as a song list in single or duet mode under the search bar, and the
/// pass over the queued home actions (rating, level-ups, trial offers and rewards, calibration) each time it shows.
class UISonglist final : public Toolkit::UIView::UIView {
public:
    // --- template data ---
    Engine::Handle<SonglistScroller> scrollerSingleSonglist, scrollerDuetSonglist;
    /// States "On", "Off" of the two mode buttons.
    Engine::Handle<Engine::VisualStateSwitcher> vsSingleMode, vsDuetMode;
    Engine::Handle<UISearchBar> searchBar;
    /// Shown while the list has no row: nothing matches the search or the filter.
    Engine::Handle<Engine::GameObject> emptyNote;

    Engine::Task<> Init(Toolkit::UIView::ViewArgs args, Engine::CancellationToken token) override;
    Engine::Task<> BeforeShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken token) override;
    Engine::Task<> AfterShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken token) override;

    void SetGameMode(GameMode mode);
    void SetGameModeBtnClick(GameMode mode);
    void OnSingleClick() { SetGameModeBtnClick(GameMode::Single); }
    void OnDuetClick() { SetGameModeBtnClick(GameMode::Duet); }
    SonglistScroller* GetCurrentSonglistScroller() const;
    GameMode CurrentGameMode() const { return _gameMode; }
    void OnGuidingPerforming(const std::string& targetId);
    bool IsProcessingData() const { return _isProcessingData; }

    /// One pass over the queued home actions.
    Engine::Task<> CheckProcessingData();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    class ProcessingPass;

    void OnSearchValueChanged(SongListFilter&);
    void OnSearchTypeChanged(SongListFilter&);
    void OnSearchFilterGroupChanged(SongListFilter&);
    void OnSortChanged(SongListFilter&);
    void OnDailyFreeSongDataChanged(const DailyFreeSongData& data);
    void OnProcessingDataInHomeRegister(ProcessingDataInHome entry);
    Engine::Task<> CheckProcessingDataAsync(Engine::CancellationToken token);
    Engine::Task<> CheckRating(ProcessingDataInHome entry);
    Engine::Task<> CheckLevelUpgrade(ProcessingDataInHome entry);
    void CheckTrialSong(const ProcessingDataInHome& entry);
    void CheckRewardSongTrial(const ProcessingDataInHome& entry);
    Engine::Task<> CheckTouchSencitivity(ProcessingDataInHome entry);
    Engine::Task<> ScrollToPreviewSongIfAny(Engine::CancellationToken token);
    void OpenCollectionIfNeeded();
    void CheckDuetModeLockFeature();
    /// The trial popup that this screen opened, with an offer or a trial song's reward, is still up.
    bool IsTrialRewardShowing() const;
    /// The list is shown and not on its way out: once a song starts over it, the pass stops and what is left
    /// stays queued for the next time home shows.
    bool IsOnScreen() const;
    void UpdateEmptyNote();

    GameMode _gameMode = GameMode::Single;
    bool _isProcessingData = false;
    /// Counts the passes that put the blocker up; the newest one takes it down.
    std::uint64_t _processingSerial = 0;
    Engine::CancellationSource _processingDataCts;
    std::optional<int> _collectionTabToOpenAfterProcessing;
    bool _trialRewardOpened = false;
};

/// The home song list's template.
Toolkit::UIView::UIView* BuildUISonglist(Engine::GameObject& root);

}  // namespace Cadenzo
