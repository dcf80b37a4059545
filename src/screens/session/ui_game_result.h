#pragma once

#include "engine/animation/tween.h"
#include "engine/core/cancellation.h"
#include "engine/graphics/color.h"
#include "engine/scene/component.h"
#include "engine/ui/recycling_list.h"
#include "game/flow/game_result_context.h"
#include "game/gameplay/game_mode.h"
#include "kit/views/ui_view.h"
#include "screens/session/result_recommendations.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Image;
class Label;
class VisualStateSwitcher;
}  // namespace Engine

namespace Cadenzo {

class SongConfig;

/// A star of the result row: lit or dim; lighting it gives it a punch.
class UIToggleStar final : public Engine::Component {
public:
    Engine::Handle<Engine::GameObject> _activeObject;

    /// Nothing when not forced and already in that state.
    void SetActiveToggle(bool active, bool force);
    bool IsOn() const { return _isOn; }

protected:
    void Start() override { SetActiveToggle(_isOn, true); }

private:
    bool _isOn = false;
    Engine::TweenPtr _punch;
};

/// The difficulty badge: one picture per difficulty (normal, hard, extreme).
class SongDifficultyTag final : public Engine::Component {
public:
    Engine::Handle<Engine::Image> imageDifficulty;
    std::vector<std::string> difficultySprites;

    /// An index outside the pictures leaves the badge as it is.
    void SetDifficulty(int difficulty);
};

/// A song's best in one row (stars, medal, score), as the trial-song popup shows it.
class UIStatsGroup final : public Engine::Component {
public:
    /// One per star: "On" or "Off".
    std::vector<Engine::Handle<Engine::VisualStateSwitcher>> _starVS;
    Engine::Handle<Engine::Image> _medalIcon;
    Engine::Handle<Engine::Label> _scoreText;

    void SetStats(int star, int score, int medal);
};

/// The looks of the result's buttons: the tutorial's single button or the usual three, what the next song costs,
/// and the mark on the home button when home has something waiting.
class UIResultButtonGroupController final : public Engine::Component {
public:
    Engine::Handle<Engine::VisualStateSwitcher> _vsControlGroupTutorial;
    std::vector<Engine::Handle<Engine::VisualStateSwitcher>> _vsControlNextSongUnlockType;
    Engine::Handle<Engine::VisualStateSwitcher> _vsControlABTest;
    std::vector<Engine::Handle<Engine::GameObject>> _notifyHomeObject;

    void Init(bool isTutorial, const SongConfig* nextSong, GameMode mode);
    void SetNextSongUnlockType(const std::string& state);
    void SetABTest();
};

/// "UIGameResult": the end of every run. Element 0 of its data is the run's `GameResultContext` (a shared
/// pointer). It shows the song, the hit counts, then reveals the stars, counts the score up and shows the medal and
/// the new-best mark with their sounds; it offers the next song, a replay (not after a trial run, which would give a
/// locked song for free), home, and after the tutorial the next song as a gift. The flow that a button starts
/// closes the screen.
class UIGameResult final : public Toolkit::UIView::UIView, public Engine::IRecyclingListSource {
public:
    /// Where the list of recommended songs starts, and the room the buttons keep below it, in canvas units: the
    /// reference screen shows two whole rows and no sliver of a third; a taller screen shows more of the list.
    static constexpr float kRowsTop = 1110, kButtonsRoom = 280;

    Engine::Handle<Engine::Label> textMeshProSongName;
    Engine::Handle<Engine::Label> textMeshProSingle;
    Engine::Handle<Engine::Label> textMeshProScore;
    std::vector<Engine::Handle<UIToggleStar>> toggleStars;
    Engine::Handle<SongDifficultyTag> songDifficultyTag;
    Engine::Handle<Engine::VisualStateSwitcher> _vsTutorialLayout;
    Engine::Handle<Engine::Label> textMeshProStatsPerfectPlus;
    Engine::Handle<Engine::Label> textMeshProStatsPerfect;
    Engine::Handle<Engine::Label> textMeshProStatsGreat;
    Engine::Handle<Engine::GameObject> gameObjectNewBest;
    Engine::Handle<Engine::Image> imageMedal;
    std::vector<Engine::Handle<Engine::GameObject>> gameObjectHideInTutorial;
    std::vector<Engine::Handle<Engine::GameObject>> gameObjectHideInTrialSong;
    std::vector<Engine::Handle<Engine::GameObject>> gameObjectShowInTrialSong;
    Engine::Handle<UIResultButtonGroupController> _uiResultButtonGroupController;
    /// The recommended songs, in the song cells of the home list.
    Engine::Handle<Engine::RecyclingList> recommendedList;
    /// The title over the rows, hidden when there are none.
    Engine::Handle<Engine::GameObject> playNextTitle;

    Engine::Task<> BeforeShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken token) override;
    Engine::Task<> AfterShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken token) override;

    void NextSong();
    void ReplaySong();
    void GotoHome();
    void NextInTutorial();

    const SongConfig* NextSongConfig() const { return _nextSong; }
    const ResultRecommendations::SongList& Recommended() const { return _recommended; }
    /// The reveal has run to its end.
    bool IsRevealed() const { return _revealed; }

    /// Cancels what waits on this screen: an unlock that answers after the screen is gone starts nothing.
    void OnDestroy() override;

    int GetNumberOfCells(Engine::RecyclingList& list) override;
    float GetCellViewSize(Engine::RecyclingList& list, int row) override;
    Engine::GameObject& GetCellView(Engine::RecyclingList& list, int row) override;

private:
    Engine::Task<> Reveal();
    Engine::Task<> RevealStars();
    Engine::Task<> CountScore();
    Engine::Task<> RevealMedalAndBest();
    Engine::Task<> UnlockAndPlay(const SongConfig* song);
    void ShowMedal(int medal);
    void FillRows();
    /// Once per show: the first button that leaves the screen.
    bool TakeWayOut();

    /// Fires when the screen object is destroyed.
    Engine::CancellationSource _destroyed;
    std::shared_ptr<GameResultContext> _resultContext;
    const SongConfig* _nextSong = nullptr;
    ResultRecommendations::SongList _recommended;
    GameMode _gameMode = GameMode::Single;
    bool _isTutorial = false;
    bool _forceGiftSong = false;
    bool _revealed = false;
    bool _leaving = false;
};

/// The screen's template.
Toolkit::UIView::UIView* BuildUIGameResult(Engine::GameObject& root);

}  // namespace Cadenzo
