/*
 * Shows one player's profile by passing a statistics object to the header, general figures, recent
 * songs, avatar and medals. BeforeShow reads the arguments, subscribes to name changes and sizes
 * the card to the recent songs found; AfterShow then scrolls to the top over several frames.
 * BeforeHide ends the subscription. While the view is open, a rename updates the header and avatar
 * of the owner's own profile only.
 */
#include "screens/social/ui_profile_user.h"
#include "screens/social/ui_avatar.h"
#include "screens/social/ui_profile_general.h"
#include "screens/social/ui_profile_medals.h"
#include "screens/social/ui_profile_recently.h"
#include "screens/social/ui_profile_status.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_rect.h"
#include "game/navigation/game_ui_manager.h"
#include "game/navigation/ui_view_name.h"
#include "game/player/user_data_profile.h"

#include <algorithm>

namespace Cadenzo {

namespace {
UserDataProfile& Profile() { return UserDataProfile::Instance(); }
}  // namespace

Engine::Task<> UIProfileUser::BeforeShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken) {
    if (args.size() < 2) {
        Engine::Log::Error("UIProfileUser :: BeforeShow :: args length is less than 2");
        Hide();
        co_return;
    }
    // The statistics may arrive as a shared pointer, which is kept as it is, or as a plain value,
    // which is copied so that the view holds its own.
    if (const auto* shared = args.TryGet<std::shared_ptr<const GeneralStatisticsData>>(0))
        _userGeneralStatisticsData = *shared;
    else if (const auto* copy = args.TryGet<GeneralStatisticsData>(0))
        _userGeneralStatisticsData = std::make_shared<const GeneralStatisticsData>(*copy);
    if (!_userGeneralStatisticsData) {
        Engine::Log::Error("UIProfileUser :: BeforeShow :: no statistics");
        Hide();
        co_return;
    }
    // A second argument that is not a bool counts as false, so the profile opens with the guest
    // look.
    const bool* owner = args.TryGet<bool>(1);
    _isOwner = owner && *owner;
    // The third argument is optional and defaults to true, which puts the country in the header;
    // false puts the city there.
    const bool* global = args.size() > 2 ? args.TryGet<bool>(2) : nullptr;
    _isGlobal = global ? *global : true;
    // The test keeps a repeated BeforeShow from adding a second subscription before BeforeHide has
    // removed the first.
    if (!_nameChanged)
        _nameChanged = Profile().OnUserNameChanged.Add(
            std::function<void(const std::string&)>([this](const std::string& name) { OnUserNameChanged(name); }),
            this);

    const GeneralStatisticsData& data = *_userGeneralStatisticsData;
    if (_uiProfileStatus)
        _uiProfileStatus->Init(data.UserNameCombined(), _isGlobal ? data.CountryName() : data.City(), data.BannerId(),
                               _isOwner);
    if (_uiProfileGeneral) _uiProfileGeneral->Init(data);
    // The number of songs actually shown, not the number of ids, decides both whether the title
    // appears and how tall the card is.
    const std::size_t recent = _uiProfileRecently ? _uiProfileRecently->Init(data.RecentlySongIds()) : 0;
    if (recentTitle) recentTitle->SetActive(recent > 0);
    if (card) Engine::RectOf(*card).sizeDelta.y = CardHeight(recent);
    FitScrollContent();
    if (_uiAvatar) {
        _uiAvatar->SetFallbackName(data.UserName());
        _uiAvatar->SetAvatar(data.AvatarId());
    }
    // The medals are always the lifetime window's; a missing window counts as none.
    const StatsCollectedData* life = data.GetStatsCollectedData(TimeType::Lifetime);
    if (_uiProfileMedals)
        _uiProfileMedals->Init(life ? life->totalDiamond : 0, life ? life->totalPlatinum : 0,
                               life ? life->totalGold : 0, data.ScorePerfectCount());
}

Engine::Task<> UIProfileUser::AfterShow(Toolkit::UIView::ViewArgs, Engine::CancellationToken) {
    // The jump runs on its own, so AfterShow finishes at once and does not wait for the scrolling.
    JumpToTop().Forget();
    co_return;
}

void UIProfileUser::FitScrollContent() {
    Engine::ScrollRect* scroll = _scrollRect.Get();
    if (!scroll || !card) return;
    const float needed = Engine::RectOf(*card).sizeDelta.y + 2 * kCardMargin;
    // The scroll view fills the popup's canvas, whose size is known before the first layout.
    const Engine::Canvas* canvas = ViewCanvas();
    // The scroll view's own size can still be too small before layout, so the larger of it and the
    // canvas height is used. If 1500 units are needed in a view of 1900, the content becomes 1900;
    // if 2400 are needed, it becomes 2400.
    const float view = std::max(scroll->ViewSize().y, canvas ? canvas->Size().y : 0.f);
    Engine::RectOf(scroll->Content()).sizeDelta.y = std::max(needed, view);
}

Engine::Task<> UIProfileUser::JumpToTop() {
    Engine::ScrollRect* scroll = _scrollRect.Get();
    if (!scroll) co_return;
    // The view's size is known once the popup has been laid out.
    FitScrollContent();
    // Scrolling stays disabled during the jump, so that input does not work against the positions
    // written below; it is enabled again on landing.
    scroll->SetEnabled(false);
    float elapsed = 0;
    // The handle is tested again after every frame because the view may be gone by then; the raw
    // pointer above is not used past the first wait.
    while (_scrollRect) {
        const glm::vec2 at = _scrollRect->NormalizedPosition();
        if (at.y >= kJumpLanding) {
            _scrollRect->SetNormalizedPosition({at.x, 1});
            _scrollRect->SetEnabled(true);
            co_return;
        }
        elapsed += Engine::Time::UnscaledDeltaTime();
        // Each frame covers a growing share of the distance left: from 0, shares of 0.1 and 0.2
        // lead to 0.1 and then 0.28. Once kJumpSeconds have passed the share is 1, which puts the
        // position at the top. Unscaled time keeps this going while the game's time scale is 0.
        _scrollRect->SetNormalizedPosition({at.x, at.y + (1 - at.y) * std::clamp(elapsed / kJumpSeconds, 0.f, 1.f)});
        co_await Engine::NextFrame();
    }
}

Engine::Task<> UIProfileUser::BeforeHide(Engine::CancellationToken) {
    // The callback captures this view, so it is removed on hiding; the reset below lets the next
    // BeforeShow subscribe again.
    if (_nameChanged) Profile().OnUserNameChanged.Remove(*_nameChanged);
    _nameChanged.reset();
    co_return;
}

void UIProfileUser::OnUserNameChanged(const std::string&) {
    if (!_isOwner) return;
    // The names are read from the live profile because the statistics held by the view may be a
    // copy made before the rename.
    const GeneralStatisticsData& mine = Profile().GetGeneralStatisticsData();
    if (_uiProfileStatus) _uiProfileStatus->SetName(mine.UserNameCombined());
    if (_uiAvatar) _uiAvatar->SetFallbackName(mine.UserName());
}

void UIProfileUser::OnEditNameButtonClick() {
    if (auto* router = GameUIManager::Instance()) router->PushView(std::string(UIViewName::UIProfileEditName), {});
}

void UIProfileUser::OnAvatarButtonClick() {
    // Ownership is decided by comparing user ids, not by the flag passed in, so the button does
    // nothing on another player's profile.
    if (!_userGeneralStatisticsData ||
        _userGeneralStatisticsData->UserId() != Profile().GetGeneralStatisticsData().UserId())
        return;
    Hide();
    if (auto* router = GameUIManager::Instance()) router->MoveToMainUINavigation(BottomMenuItemType::Collection, 1);
}

}  // namespace Cadenzo
