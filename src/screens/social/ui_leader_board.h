#pragma once

#include "engine/core/cancellation.h"
#include "engine/ui/recycling_list.h"
#include "game/online/leaderboard_manager.h"
#include "kit/views/ui_view.h"
#include "kit/widgets/ui_tab_group.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class GameObject;
class Image;
class Label;
class VisualStateSwitcher;
}  // namespace Engine

namespace GameKit {
class UITab;
}

namespace Cadenzo {

class RectSizeFilter;
class UIAvatar;

/// One list row: the place, the player and the player's window for the selected board. The player's own row is a
/// copy of the profile's statistics taken when the board was loaded.
struct LeaderboardCellData {
    int rank = 0;
    std::shared_ptr<const GeneralStatisticsData> data;
    StatsCollectedData statsRanked;
};

/// A row of the leaderboard and the player's own status bar: place, name, place of living, score and medals.
/// Names and places are other players' texts and are shown literally. The button opens the player's profile.
class UIProfileStatus_Leaderboard final : public Engine::RecyclingListCell {
public:
    /// The states of the rank icon: one for each of the first three places, and one for any other.
    static constexpr std::string_view RANK_STATE_FORMAT = "rank_{}";
    static constexpr std::string_view NO_RANK_STATE = "no_rank";

    Engine::Handle<Engine::VisualStateSwitcher> rankIconVS;
    Engine::Handle<Engine::Label> rankText, userNameText, locationText, scoreText;
    Engine::Handle<Engine::Label> diamondText, platinumText, goldText;
    Engine::Handle<UIAvatar> avatar;
    /// The player's banner behind the row; hidden when there is none.
    Engine::Handle<Engine::Image> bannerImage;
    /// Refits the row's layout (the plate behind the score) once new texts are measured.
    Engine::Handle<RectSizeFilter> rectSizeFilter;

    void Init(bool isGlobal, std::shared_ptr<const GeneralStatisticsData> data, const StatsCollectedData& statsRanked);
    void SetRank(int rank);
    void SetTopPercent(int topPercent);
    void PlayRankCaculating();
    /// A medal count into its label, with thousands separators.
    static void CheckMedal(int medalCount, const Engine::Handle<Engine::Label>& label);
    void OnProfileButtonClick();
    /// The state of the rank icon for a place.
    static std::string RankIconState(int rank);

protected:
    void Awake() override;

private:
    void OnUserNameChanged(const std::string& name);
    bool IsMine() const;
    std::shared_ptr<const GeneralStatisticsData> _data;
};

/// The board's list: the data source of the recycling list on the same object. Only visible rows have widgets;
/// each reuse of a row widget draws it again from its row.
class UILeaderboardScroller final : public Engine::Component, public Engine::IRecyclingListSource {
public:
    /// Canvas units of one row; the list adds its spacing between rows.
    static constexpr float CELL_SIZE = 290;

    /// Takes the rows, becomes the list's source and shows them from the top.
    void SetData(std::vector<LeaderboardCellData> data, bool isGlobal);
    const std::vector<LeaderboardCellData>& Data() const { return _data; }

    int GetNumberOfCells(Engine::RecyclingList& scroller) override;
    float GetCellViewSize(Engine::RecyclingList& scroller, int dataIndex) override;
    Engine::GameObject& GetCellView(Engine::RecyclingList& scroller, int dataIndex) override;

protected:
    void OnDestroy() override;

private:
    Engine::Handle<Engine::RecyclingList> _scroller;
    std::vector<LeaderboardCellData> _data;
    bool _isGlobal = false;
};

/// The Marathon tab ("UILeaderBoard"): six boards chosen by a period and an area, the player's status bar with
/// the place or an estimated top percent, and a countdown to the end of the period.
class UILeaderBoard final : public Toolkit::UIView::UIView {
public:
    static constexpr std::string_view TIME_TAB_TODAY_ID = "time_today";
    static constexpr std::string_view TIME_TAB_WEEK_ID = "time_week";
    static constexpr std::string_view TIME_TAB_ALLTIME_ID = "time_alltime";
    static constexpr std::string_view COUNTRY_TAB_MY_ID = "country_my";
    static constexpr std::string_view COUNTRY_TAB_GLOBAL_ID = "country_global";
    static constexpr std::string_view PRE_TEXT_TIMER = "The competition ends after";
    static constexpr std::string_view PRE_TEXT_ALLTIME = "The competition never ends";
    using Key = std::pair<std::string_view, std::string_view>;

    Engine::Handle<Engine::Label> timeText, countryText, loadingText, emptyText;
    Engine::Handle<Engine::GameObject> listObject;
    Engine::Handle<UILeaderboardScroller> leaderboardScroller;
    Engine::Handle<UIProfileStatus_Leaderboard> profileStatusMe;
    /// The period tabs (today, this week, all time) and the area tabs (the player's country, global), in order.
    std::vector<Engine::Handle<GameKit::UITab>> timeTabs, countryTabs;

    Engine::Task<> Init(Toolkit::UIView::ViewArgs args, Engine::CancellationToken token) override;
    Engine::Task<> BeforeShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken token) override;
    Engine::Task<> AfterShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken token) override;

    /// The groups' selections, by tab id; an id of neither list changes nothing.
    void OnTimeTabSelected(const std::string& tabId);
    void OnCountryTabSelected(const std::string& tabId);

    Key CurrentKey() const;
    LeaderboardKind CurrentKind() const;
    TimeType GetTimeTypeFromCurrentTabs() const;
    /// The player's window for the selected board; null when missing or of an earlier period.
    const StatsCollectedData* GetStatsCollectedDataFromCurrentTabs(const GeneralStatisticsData& data) const;
    /// The rows listed; none before the first board has loaded.
    const std::vector<LeaderboardCellData>& Rows() const;

protected:
    void OnDestroy() override;

private:
    void OnTabChanged();
    void ShowLoadingSpinner(bool isShow);
    void InitProfileStatusMe();
    Engine::Task<> ShowLeaderboardBy2Tabs();
    bool CaculateRankOrReplaceForMe(LeaderboardRows& board);
    void SetProfileMeRankFromSortedList(const LeaderboardRows& sorted);
    Engine::Task<> EstimateRankForMe(LeaderboardRows board);
    Engine::Task<> InitTimeText(Engine::CancellationToken token);

    GameKit::UITabGroup _timeTabGroup, _countryTabGroup;
    int _time = 0, _country = 0;
    std::map<Key, int> _cachedTopPercent;
    std::unique_ptr<Engine::CancellationSource> _ctsTimeText;
    bool _countryTextSet = false;
};

Toolkit::UIView::UIView* BuildUILeaderBoard(Engine::GameObject& root);
/// A row (or the status bar) under `parent`.
UIProfileStatus_Leaderboard& BuildLeaderboardRow(Engine::GameObject& parent, bool statusBar);

}  // namespace Cadenzo
