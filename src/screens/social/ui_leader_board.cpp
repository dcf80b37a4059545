/*
 * Shows the leaderboard screen: two tab groups pick one of six boards, and a change of either
 * redraws the player's bar, loads the board and restarts the countdown. The selection is held in
 * `_time` and `_country`, from which the board's key, kind and period are derived. Loading and
 * estimating are asynchronous, so both take the key before they wait and compare it before they
 * draw. A loaded board gets a copy of the player's statistics, is sorted and filtered by period,
 * and goes to the scroller, which fills row widgets on demand. The rank in the player's bar comes
 * from the sorted board or, when the player has no place on a full one, from an estimate.
 */
#include "screens/social/ui_leader_board.h"
#include "screens/social/ui_avatar.h"
#include "screens/social/ui_profile_status.h"
#include "screens/widgets/rect_size_filter.h"

#include "engine/core/log.h"
#include "engine/core/text_format.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/visual_state_switcher.h"
#include "game/navigation/game_ui_manager.h"
#include "game/navigation/ui_view_name.h"
#include "game/online/rank_estimate.h"
#include "game/player/user_data_profile.h"
#include "game/style/palette.h"
#include "kit/time/timer.h"
#include "kit/time/timer_extension.h"
#include "kit/widgets/ui_tab.h"

#include <fmt/format.h>

#include <algorithm>
#include <any>
#include <span>

namespace Cadenzo {

namespace {

using GameKit::TimerExtension;

// The position of an id is the value of `_time`. It also picks the row in CurrentKind, and
// InitTimeText tests 0 and 2 directly, so a new order here has to be made in those places and in
// the order the tabs are built.
constexpr std::string_view kTimeIds[] = {UILeaderBoard::TIME_TAB_TODAY_ID, UILeaderBoard::TIME_TAB_WEEK_ID,
                                         UILeaderBoard::TIME_TAB_ALLTIME_ID};
// The position is the value of `_country`: 0 is the player's country and 1 is global, which is why
// `_country == 1` is passed on as `isGlobal`.
constexpr std::string_view kCountryIds[] = {UILeaderBoard::COUNTRY_TAB_MY_ID, UILeaderBoard::COUNTRY_TAB_GLOBAL_ID};

UserDataProfile& Profile() { return UserDataProfile::Instance(); }

/// The player's own statistics as they are now. Boards and rows keep a copy: the profile's statistics may be
/// replaced or go while a cached board still lists the player.
std::shared_ptr<const GeneralStatisticsData> MyStatistics() {
    return std::make_shared<const GeneralStatisticsData>(Profile().GetGeneralStatisticsData());
}

/// Gives the tabs their ids in order and selects the first, before anyone listens.
void InitTabs(GameKit::UITabGroup& group, const std::vector<Engine::Handle<GameKit::UITab>>& tabs,
              std::span<const std::string_view> ids) {
    std::vector<GameKit::UITab*> list;
    // The id follows the tab's place in `tabs`, not in `list`, so an empty handle is left out
    // without shifting the ids of the tabs after it. Tabs beyond the last id are ignored.
    for (std::size_t i = 0; i < tabs.size() && i < ids.size(); ++i)
        if (tabs[i]) {
            tabs[i]->SetTabId(std::string(ids[i]));
            list.push_back(tabs[i].Get());
        }
    group.Init(list, 0);
}

/// The position of `id` in `ids`; -1 when it is not there.
int IndexOf(std::span<const std::string_view> ids, const std::string& id) {
    const auto it = std::find(ids.begin(), ids.end(), id);
    return it == ids.end() ? -1 : int(it - ids.begin());
}

// The score a player counts with in a period, 0 when the window is missing or out of date. A row
// that still carries 5000 points from last week therefore sorts on the weekly board as 0.
std::int64_t TotalOf(const GeneralStatisticsData& row, TimeType type) {
    const auto* window = row.GetStatsCollectedData(type);
    return window && !window->IsTimeOutOfDate() ? window->totalScore : 0;
}

}  // namespace

// --- row ---

void UIProfileStatus_Leaderboard::Awake() {
    // Each row widget listens, whoever it shows. Whether the new name concerns it is decided when
    // the event comes, because a reused widget may have been given another player since.
    Profile().OnUserNameChanged.Add(
        std::function<void(const std::string&)>([this](const std::string& name) { OnUserNameChanged(name); }), this);
}

// Fills everything except the rank, which the caller sets afterwards with SetRank, SetTopPercent
// or PlayRankCaculating. The score and medals come from `statsRanked`, the window of the selected
// period, while name, avatar and place come from `data`.
void UIProfileStatus_Leaderboard::Init(bool isGlobal, std::shared_ptr<const GeneralStatisticsData> data,
                                       const StatsCollectedData& statsRanked) {
    // Stored first because IsMine reads it. With null data the old texts stay, but the row then
    // belongs to nobody and its button does nothing.
    _data = std::move(data);
    if (!_data) return;
    // The player's own row may have been copied before a rename: the name is the profile's.
    const std::string& name = IsMine() ? Profile().GetGeneralStatisticsData().UserName() : _data->UserName();
    if (userNameText) userNameText->SetText(name);
    if (avatar) {
        avatar->SetFallbackName(name);
        avatar->SetAvatar(_data->AvatarId());
    }
    UIProfileStatus::ShowBanner(bannerImage.Get(), _data->BannerId());
    if (locationText) locationText->SetText(isGlobal ? _data->CountryName() : _data->City());
    if (scoreText) scoreText->SetText(Engine::FormatGrouped(statsRanked.totalScore));
    CheckMedal(statsRanked.totalDiamond, diamondText);
    CheckMedal(statsRanked.totalPlatinum, platinumText);
    CheckMedal(statsRanked.totalGold, goldText);
    // Comes last, because the plate is fitted to the score label, whose text was set just above.
    if (rectSizeFilter) rectSizeFilter->ReSizeRectTransform();
}

void UIProfileStatus_Leaderboard::CheckMedal(int medalCount, const Engine::Handle<Engine::Label>& label) {
    if (label) label->SetText(Engine::FormatGrouped(std::int64_t(medalCount)));
}

// Places 1 to 3 give "rank_1" to "rank_3"; 0, 4 and the rest give "no_rank". The layout registers
// its states through this same function, so the names agree.
std::string UIProfileStatus_Leaderboard::RankIconState(int rank) {
    if (rank < 1 || rank > 3) return std::string(NO_RANK_STATE);
    return fmt::format(fmt::runtime(RANK_STATE_FORMAT), rank);
}

void UIProfileStatus_Leaderboard::SetRank(int rank) {
    if (rankText) rankText->SetText(std::to_string(rank));
    if (rankIconVS) rankIconVS->SetState(RankIconState(rank));
}

// For a player whose place is only estimated: 12 is shown as "Top" above "12%" on the plain plate.
// Rich text has to be on for the size tag to work, and SetRank does not turn it off again.
void UIProfileStatus_Leaderboard::SetTopPercent(int topPercent) {
    if (rankText) {
        // Smaller than a rank number, on two lines.
        rankText->richText = true;
        rankText->SetText("<size=48>Top\n" + std::to_string(topPercent) + "%</size>");
    }
    if (rankIconVS) rankIconVS->SetState(std::string(NO_RANK_STATE));
}

// A placeholder until the load or the estimate brings a number. It stays when neither does, for
// example after a failed load or when the player has no current window.
void UIProfileStatus_Leaderboard::PlayRankCaculating() {
    if (rankText) rankText->SetText("...");
    if (rankIconVS) rankIconVS->SetState(std::string(NO_RANK_STATE));
}

// Compares ids and not pointers, because a row holds a copy of the player's statistics. Before
// Init has given the row a player the answer is false.
bool UIProfileStatus_Leaderboard::IsMine() const {
    return _data && _data->UserId() == Profile().GetGeneralStatisticsData().UserId();
}

void UIProfileStatus_Leaderboard::OnProfileButtonClick() {
    if (!_data) return;
    auto* router = GameUIManager::Instance();
    if (!router) return;
    // Both branches below have the type `std::shared_ptr<const GeneralStatisticsData>`, and a
    // `std::any_cast` on the receiving side has to name exactly that type.
    const bool isOwner = IsMine();
    // The owner's popup shows the profile as it is now, a rename since the board loaded included.
    router->PushView(std::string(UIViewName::UIProfileUser),
                     {std::any(isOwner ? MyStatistics() : _data), std::any(isOwner)});
}

void UIProfileStatus_Leaderboard::OnUserNameChanged(const std::string& name) {
    if (IsMine() && userNameText) userNameText->SetText(name);
}

// --- list ---

void UILeaderboardScroller::OnDestroy() {
    // The list was given `this` as its source, so it has to let go before the component is
    // destroyed.
    if (_scroller) _scroller->SetSource(nullptr);
}

void UILeaderboardScroller::SetData(std::vector<LeaderboardCellData> data, bool isGlobal) {
    // The rows and the flag are in place before the source is set and the list reloads, since the
    // list's callbacks read both.
    _data = std::move(data);
    _isGlobal = isGlobal;
    if (!_scroller)
        if (auto* list = GetGameObject().GetComponent<Engine::RecyclingList>())
            _scroller = Engine::Handle<Engine::RecyclingList>(*list);
    // Without a list nothing is drawn, but the rows are kept and Data still returns them.
    if (!_scroller) return;
    _scroller->SetSource(this);
    _scroller->ReloadData();
}

int UILeaderboardScroller::GetNumberOfCells(Engine::RecyclingList&) { return int(_data.size()); }

float UILeaderboardScroller::GetCellViewSize(Engine::RecyclingList&, int) { return CELL_SIZE; }

Engine::GameObject& UILeaderboardScroller::GetCellView(Engine::RecyclingList& scroller, int dataIndex) {
    // A used cell is taken when the list has one, otherwise a new row is built under its content.
    // Both are then filled by Init and SetRank, so nothing of the previous player's score or rank
    // is left.
    Engine::GameObject* cell = scroller.DequeueCell("cell");
    UIProfileStatus_Leaderboard* view = cell ? cell->GetComponent<UIProfileStatus_Leaderboard>() : nullptr;
    if (!view) view = &BuildLeaderboardRow(scroller.Content(), false);
    const LeaderboardCellData& row = _data.at(std::size_t(dataIndex));
    view->Init(_isGlobal, row.data, row.statsRanked);
    view->SetRank(row.rank);
    return view->GetGameObject();
}

// --- screen ---

Engine::Task<> UILeaderBoard::Init(Toolkit::UIView::ViewArgs, Engine::CancellationToken) {
    InitTabs(_timeTabGroup, timeTabs, kTimeIds);
    InitTabs(_countryTabGroup, countryTabs, kCountryIds);
    // Subscribed only after the first tabs are selected, so that selection starts no load; the
    // first board is loaded by AfterShow.
    _timeTabGroup.OnTabSelected.AddOnce(this, &UILeaderBoard::OnTimeTabSelected);
    _countryTabGroup.OnTabSelected.AddOnce(this, &UILeaderBoard::OnCountryTabSelected);
    co_return;
}

Engine::Task<> UILeaderBoard::BeforeShow(Toolkit::UIView::ViewArgs, Engine::CancellationToken) {
    // The player's country as it is at the first show that knows it; it is not refreshed later. Until the country
    // is known (offline, no lookup yet) the tab says what it is for rather than standing blank.
    if (countryText && !_countryTextSet) {
        const std::string& country = Profile().GetGeneralStatisticsData().CountryName();
        countryText->SetText(country.empty() ? "My country" : country);
        _countryTextSet = !country.empty();
    }
    ShowLoadingSpinner(true);
    co_return;
}

Engine::Task<> UILeaderBoard::AfterShow(Toolkit::UIView::ViewArgs, Engine::CancellationToken) {
    // Runs at every show, so coming back to the screen asks for the board again and takes a fresh
    // copy of the player's statistics even if the tabs did not change.
    OnTabChanged();
    co_return;
}

void UILeaderBoard::OnDestroy() {
    // On the daily and weekly boards the countdown loops without an end of its own and uses this
    // screen's members, so it has to be stopped here.
    if (_ctsTimeText) _ctsTimeText->Cancel();
}

const std::vector<LeaderboardCellData>& UILeaderBoard::Rows() const {
    // Gives the returned reference something lasting to refer to when no scroller is bound.
    static const std::vector<LeaderboardCellData> none;
    return leaderboardScroller ? leaderboardScroller->Data() : none;
}

UILeaderBoard::Key UILeaderBoard::CurrentKey() const { return {kTimeIds[_time], kCountryIds[_country]}; }

LeaderboardKind UILeaderBoard::CurrentKind() const {
    // Rows follow `_time` and columns follow `_country`: this week (1) in the player's country (0)
    // gives WeeklyLocalTime. Daily and weekly boards of a country run on local time and global
    // ones on UTC; InitTimeText makes the same split.
    static constexpr LeaderboardKind kinds[3][2] = {{LeaderboardKind::DailyLocalTime, LeaderboardKind::DailyUtc},
                                                    {LeaderboardKind::WeeklyLocalTime, LeaderboardKind::WeeklyUtc},
                                                    {LeaderboardKind::LifeTimeCountry, LeaderboardKind::LifeTime}};
    return kinds[_time][_country];
}

TimeType UILeaderBoard::GetTimeTypeFromCurrentTabs() const { return LeaderboardManager::PeriodOf(CurrentKind()); }

const StatsCollectedData* UILeaderBoard::GetStatsCollectedDataFromCurrentTabs(const GeneralStatisticsData& data) const {
    const StatsCollectedData* window = data.GetStatsCollectedData(GetTimeTypeFromCurrentTabs());
    if (!window) {
        Engine::Log::Error("GetStatsCollectedDataFromTabId :: stats is null");
        return nullptr;
    }
    // An out-of-date window is an ordinary case and is not logged, unlike a missing one. The
    // pointer returned points into `data` and is valid only as long as that object is.
    return window->IsTimeOutOfDate() ? nullptr : window;
}

void UILeaderBoard::OnTimeTabSelected(const std::string& tabId) {
    const int index = IndexOf(kTimeIds, tabId);
    // Selecting the tab that is already on does not load the board again.
    if (index < 0 || index == _time) return;
    _time = index;
    OnTabChanged();
}

void UILeaderBoard::OnCountryTabSelected(const std::string& tabId) {
    const int index = IndexOf(kCountryIds, tabId);
    if (index < 0 || index == _country) return;
    _country = index;
    OnTabChanged();
}

void UILeaderBoard::OnTabChanged() {
    // Goes before the load, which may write the player's rank: the other way round, the "..." set
    // here could cover it.
    InitProfileStatusMe();
    ShowLeaderboardBy2Tabs().Forget();
    // The old countdown is cancelled and the new one gets a source of its own, because a cancelled
    // source stays cancelled. Thus a single loop writes `timeText`.
    if (_ctsTimeText) _ctsTimeText->Cancel();
    _ctsTimeText = std::make_unique<Engine::CancellationSource>();
    InitTimeText(_ctsTimeText->Token()).Forget();
}

void UILeaderBoard::ShowLoadingSpinner(bool isShow) {
    if (loadingText) loadingText->GetGameObject().SetActive(isShow);
    if (listObject) listObject->SetActive(!isShow);
    // The empty text is only hidden here. Whether it is shown is known once the rows have been
    // counted, in ShowLeaderboardBy2Tabs.
    if (isShow && emptyText) emptyText->GetGameObject().SetActive(false);
}

void UILeaderBoard::InitProfileStatusMe() {
    if (!profileStatusMe) return;
    const StatsCollectedData* window = GetStatsCollectedDataFromCurrentTabs(Profile().GetGeneralStatisticsData());
    // A player who has not scored in this period sees zeros, not the result of an earlier one.
    StatsCollectedData shown = window ? *window : StatsCollectedData::CreateEmptyStats(GetTimeTypeFromCurrentTabs());
    profileStatusMe->Init(_country == 1, MyStatistics(), shown);
    profileStatusMe->PlayRankCaculating();
}

Engine::Task<> UILeaderBoard::ShowLeaderboardBy2Tabs() {
    ShowLoadingSpinner(true);
    // Taken before the wait, as the tabs may change meanwhile. If today's board is requested and
    // the player moves to this week, today's answer finds a different key and is dropped.
    const Key key = CurrentKey();
    LeaderboardManager* manager = LeaderboardManager::Instance();
    if (!manager) {
        Engine::Log::Error("UILeaderBoard :: no leaderboard service");
        co_return;
    }
    Leaderboard board;
    try {
        board = co_await manager->GetLeaderboard(CurrentKind());
    } catch (const std::exception& error) {
        // No message on this screen: the spinner stays until the next show or tab change.
        Engine::Log::Error(std::string("UILeaderBoard :: the board did not load: ") + error.what());
        co_return;
    }
    if (CurrentKey() != key) co_return;  // a newer load owns the screen

    LeaderboardRows ordered = *board;
    // This call edits the service's cached list through the reference, while the sort works on the
    // copy `ordered`. When it returns false, the rows keep the order the service gave them.
    if (CaculateRankOrReplaceForMe(*board)) {
        const TimeType type = GetTimeTypeFromCurrentTabs();
        ordered = *board;
        std::stable_sort(ordered.begin(), ordered.end(),
                         [type](const auto& a, const auto& b) { return TotalOf(*a, type) > TotalOf(*b, type); });
        SetProfileMeRankFromSortedList(ordered);
    }
    std::vector<LeaderboardCellData> rows;
    for (const auto& player : ordered) {
        const StatsCollectedData* window = GetStatsCollectedDataFromCurrentTabs(*player);
        if (!window) {
            Engine::Log::Error("ShowLeaderboardBy2Tabs :: stats is null");
            continue;
        }
        // The place is the number of rows already listed plus one, so a player skipped for want of
        // a current window leaves no gap. The window is copied into the row.
        rows.push_back({int(rows.size()) + 1, player, *window});
    }
    ShowLoadingSpinner(false);
    // Has to come before the next line, which moves the rows away.
    if (emptyText) emptyText->GetGameObject().SetActive(rows.empty());
    if (leaderboardScroller) leaderboardScroller->SetData(std::move(rows), _country == 1);
}

// Puts the player on the board and returns true, after which the caller sorts and reads the rank.
// On a full board where every row has a higher score it starts an estimate and returns false.
bool UILeaderBoard::CaculateRankOrReplaceForMe(LeaderboardRows& board) {
    // The board is the service's cached copy: what goes into it is a copy of the player's statistics, never the
    // profile's own object.
    const std::shared_ptr<const GeneralStatisticsData> mine = MyStatistics();
    const GeneralStatisticsData& me = *mine;
    const TimeType type = GetTimeTypeFromCurrentTabs();
    auto found =
        std::find_if(board.begin(), board.end(), [&](const auto& row) { return row->UserId() == me.UserId(); });
    Engine::Log::Info("CaculateRankOrReplaceForMe :: indexMe: {}",
                      found == board.end() ? -1 : int(found - board.begin()));
    if (found != board.end()) {
        Engine::Log::Info("CaculateRankOrReplaceForMe :: replace me");
        *found = mine;
        return true;
    }
    // A window that is missing or of an earlier period counts as zero.
    const std::int64_t myTotal = TotalOf(me, type);
    // Relies on the board being in falling order and finds the first row the player equals or
    // beats. With 900, 700, 700 and a player at 700 that is index 1, so the player becomes second,
    // ahead of the ties; the stable sort keeps it so.
    auto place = std::find_if(board.begin(), board.end(), [&](const auto& row) {
        const auto* window = row->GetStatsCollectedData(type);
        return myTotal >= (window ? window->totalScore : 0);
    });
    if (place != board.end()) {
        board.insert(place, mine);
    } else if (board.size() < std::size_t(LeaderboardManager::MAX_LEADERBOARD_COUNT)) {
        // An empty board ends up here as well, and the player becomes its first row.
        Engine::Log::Error(
            "CaculateRankOrReplaceForMe :: me is not in the leaderboard and the leaderboard is not full");
        board.push_back(mine);
    } else {
        Engine::Log::Error("CaculateRankOrReplaceForMe :: me is not in the leaderboard");
        EstimateRankForMe(board).Forget();
        return false;
    }
    return true;
}

void UILeaderBoard::SetProfileMeRankFromSortedList(const LeaderboardRows& sorted) {
    const GeneralStatisticsData& me = Profile().GetGeneralStatisticsData();
    auto found =
        std::find_if(sorted.begin(), sorted.end(), [&](const auto& row) { return row->UserId() == me.UserId(); });
    // A player without a current window may still stand in the list with a total of 0. No rank is
    // shown then, and the bar keeps its "...".
    if (found != sorted.end() && GetStatsCollectedDataFromCurrentTabs(me) && profileStatusMe)
        profileStatusMe->SetRank(int(found - sorted.begin()) + 1);
}

// The board is taken by value because the coroutine goes on after its caller has returned and
// needs rows of its own.
Engine::Task<> UILeaderBoard::EstimateRankForMe(LeaderboardRows board) {
    // The key and the period are those of the board being estimated, whatever is selected when the answer comes.
    const Key key = CurrentKey();
    const TimeType type = GetTimeTypeFromCurrentTabs();
    co_await Engine::EndOfFrame();
    // One percent is kept per board for the life of this screen object, so later visits need no
    // player count.
    if (auto cached = _cachedTopPercent.find(key); cached != _cachedTopPercent.end()) {
        if (CurrentKey() == key && profileStatusMe) profileStatusMe->SetTopPercent(cached->second);
        co_return;
    }
    LeaderboardManager* manager = LeaderboardManager::Instance();
    if (!manager) co_return;
    int total = 0;
    try {
        total = co_await manager->GetTotalUser();
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("EstimateRankForMe :: no player count: ") + error.what());
        co_return;
    }
    const GeneralStatisticsData& me = Profile().GetGeneralStatisticsData();
    std::vector<std::int64_t> scores;
    for (const auto& row : board) {
        const auto* window = row->GetStatsCollectedData(type);
        scores.push_back(window ? window->totalScore : 0);
    }
    RankResult result = GetExtrapolatedRank(TotalOf(me, type), scores, int(scores.size()), 90, total);
    Engine::Log::Info("EstimateRankForMe :: rank: {} + {} + userCount: {}", result.TopPercent, result.EstimatedRank,
                      total);
    // A calculation that failed (no players, no scores, a flat line) has top percent 0: it shows as 1 and is kept.
    const int shown = ShownTopPercent(result);
    // Stored even if the player has moved to another tab, because the key is that of the estimated
    // board. Only the drawing depends on the current selection.
    _cachedTopPercent[key] = shown;
    if (CurrentKey() == key && profileStatusMe) profileStatusMe->SetTopPercent(shown);
}

Engine::Task<> UILeaderBoard::InitTimeText(Engine::CancellationToken token) {
    // The end of the period is worked out anew on each pass, so after midnight the daily board
    // counts down to the next day's end. At 21:30 about two and a half hours remain. The all-time
    // text is written once and the loop ends; otherwise it runs until its token is cancelled.
    for (;;) {
        if (_time == 2) {
            if (timeText) timeText->SetText(std::string(PRE_TEXT_ALLTIME));
            co_return;
        }
        const bool local = _country == 0;
        Engine::DateTime now = local ? GameKit::Timer::CurrentLocalTime() : GameKit::Timer::CurrentUtcTime();
        Engine::DateTime end =
            _time == 0 ? TimerExtension::GetEndOfDay(now) : TimerExtension::GetEndOfWeek(now, !local);
        Engine::TimeSpan remaining = end - now;
        if (remaining.Ticks() < 0) remaining = Engine::TimeSpan(0);  // the day's last second
        if (timeText)
            timeText->SetText(std::string(PRE_TEXT_TIMER) + "\n" + TimerExtension::TimeSpanToString(remaining));
        co_await Engine::Delay(10, token);
    }
}

}  // namespace Cadenzo
