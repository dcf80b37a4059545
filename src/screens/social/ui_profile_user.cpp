#include "screens/social/ui_profile_user.h"
#include "screens/social/player_avatar.h"
#include "screens/social/player_banner.h"

#include "engine/core/log.h"
#include "engine/core/text_format.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/catalogue/song_config.h"
#include "game/catalogue/song_data_config_asset.h"
#include "game/navigation/game_ui_manager.h"
#include "game/navigation/ui_view_name.h"
#include "game/online/remote_image_extension.h"
#include "game/player/user_data_profile.h"
#include "game/style/palette.h"
#include "kit/time/timer_extension.h"

#include <fmt/format.h>

namespace Cadenzo {

namespace {
UserDataProfile& Profile() { return UserDataProfile::Instance(); }

const SongConfig* FindSong(const std::string& songId) {
    SongDataConfigAsset* catalogue = SongDataConfigAsset::Instance();
    return catalogue ? catalogue->GetSongConfig(songId) : nullptr;
}
}  // namespace

Engine::Task<> UIProfileUser::BeforeShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken) {
    if (args.size() < 2) {
        Engine::Log::Error("UIProfileUser :: BeforeShow :: args length is less than 2");
        Hide();
        co_return;
    }
    if (const auto* shared = args.TryGet<std::shared_ptr<const GeneralStatisticsData>>(0))
        _userGeneralStatisticsData = *shared;
    else if (const auto* copy = args.TryGet<GeneralStatisticsData>(0))
        _userGeneralStatisticsData = std::make_shared<const GeneralStatisticsData>(*copy);
    if (!_userGeneralStatisticsData) {
        Engine::Log::Error("UIProfileUser :: BeforeShow :: no statistics");
        Hide();
        co_return;
    }
    const bool* owner = args.TryGet<bool>(1);
    _isOwner = owner && *owner;
    const bool* global = args.size() > 2 ? args.TryGet<bool>(2) : nullptr;
    _isGlobal = global ? *global : true;
    if (!_nameChanged)
        _nameChanged = Profile().OnUserNameChanged.Add(
            std::function<void(const std::string&)>([this](const std::string& name) { OnUserNameChanged(name); }),
            this);

    const GeneralStatisticsData& data = *_userGeneralStatisticsData;
    if (userNameText) userNameText->SetText(data.UserNameCombined());
    if (userCityText) userCityText->SetText(_isGlobal ? data.CountryName() : data.City());
    ShowPlayerAvatar(avatarImage.Get(), initialText.Get(), data.AvatarId(), data.UserName());
    ShowPlayerBanner(bannerImage.Get(), data.BannerId());
    if (editNameButton) editNameButton->SetActive(_isOwner);
    InitGeneral(data);
    InitRecently(data.RecentlySongIds());
    // The medals are always the lifetime window's; a missing window counts as none.
    const StatsCollectedData* life = data.GetStatsCollectedData(TimeType::Lifetime);
    auto count = [](int n) { return Engine::FormatGrouped(std::int64_t(n)); };
    if (diamondText) diamondText->SetText(count(life ? life->totalDiamond : 0));
    if (platinumText) platinumText->SetText(count(life ? life->totalPlatinum : 0));
    if (goldText) goldText->SetText(count(life ? life->totalGold : 0));
    if (scorePerfectCountText)
        scorePerfectCountText->SetText(fmt::format("{} PERFECT SCORES!", data.ScorePerfectCount()));
}

Engine::Task<> UIProfileUser::BeforeHide(Engine::CancellationToken) {
    if (_nameChanged) Profile().OnUserNameChanged.Remove(*_nameChanged);
    _nameChanged.reset();
    co_return;
}

void UIProfileUser::OnUserNameChanged(const std::string&) {
    if (!_isOwner) return;
    const GeneralStatisticsData& mine = Profile().GetGeneralStatisticsData();
    if (userNameText) userNameText->SetText(mine.UserNameCombined());
    ShowPlayerAvatar(avatarImage.Get(), initialText.Get(), mine.AvatarId(), mine.UserName());
}

void UIProfileUser::OnEditNameButtonClick() {
    if (auto* router = GameUIManager::Instance()) router->PushView(std::string(UIViewName::UIProfileEditName), {});
}

void UIProfileUser::OnAvatarButtonClick() {
    if (!_userGeneralStatisticsData ||
        _userGeneralStatisticsData->UserId() != Profile().GetGeneralStatisticsData().UserId())
        return;
    Hide();
    if (auto* router = GameUIManager::Instance()) router->MoveToMainUINavigation(BottomMenuItemType::Collection, 1);
}

std::string UIProfileUser::GetJoinDateToEpochString(std::int64_t epoch) {
    // A profile written before it had a join date (or by an older game) has none: 1970 would be a made-up date.
    if (epoch <= 0) return "-";
    Engine::DateTime at = GameKit::TimerExtension::FromEpochToLocalDateTime(epoch);
    return fmt::format("{:02}/{:02}/{:04}", at.Day(), at.Month(), at.Year());
}

void UIProfileUser::InitGeneral(const GeneralStatisticsData& data) {
    const std::string values[GENERAL_ROWS] = {
        GetJoinDateToEpochString(data.JoinDate()),
        std::to_string(data.TotalSongUnlock()),
        std::to_string(data.TotalStar()),
        Engine::FormatGrouped(std::int64_t(data.BestScore())),
        Engine::FormatGrouped(std::int64_t(data.AvgExtremeScore())),
        Engine::FormatGrouped(std::int64_t(data.AvgHardScore())),
        Engine::FormatGrouped(std::int64_t(data.AvgNormalScore())),
    };
    for (std::size_t i = 0; i < GENERAL_ROWS; ++i) {
        if (generalValues[i]) generalValues[i]->SetText(values[i]);
        // The rows alternate, the join date taking the second colour.
        if (generalBackgrounds[i]) generalBackgrounds[i]->SetColor(i % 2 == 0 ? Style::Raised : Style::Panel);
    }
}

void UIProfileUser::InitRecently(const std::vector<std::string>& ids) {
    std::size_t shown = 0;
    for (std::size_t slot = 0; slot < RECENT_SLOTS; ++slot) {
        const SongConfig* song = slot < ids.size() ? FindSong(ids[ids.size() - 1 - slot]) : nullptr;
        if (recentSlots[slot]) recentSlots[slot]->SetActive(song != nullptr);
        if (!song) {
            _recentSongIds[slot].clear();
            continue;
        }
        ++shown;
        if (recentNames[slot]) recentNames[slot]->SetText(song->songName);
        if (recentAuthors[slot]) recentAuthors[slot]->SetText(song->author);
        if (_recentSongIds[slot] == song->songId) continue;  // the same song keeps its cover
        _recentSongIds[slot] = song->songId;
        LoadSongCoverAsync(slot, song).Forget();
    }
    if (recentTitle) recentTitle->SetActive(shown > 0);
    if (card) Engine::RectOf(*card).sizeDelta.y = CardHeight(shown);
}

Engine::Task<> UIProfileUser::LoadSongCoverAsync(std::size_t slot, const SongConfig* song) {
    // Only the id is read after the wait: the catalogue may change while the cover loads.
    const std::string songId = song->songId;
    Engine::Handle<Engine::Image> cover = recentCovers[slot];
    if (!cover) co_return;
    // The default picture until this song's cover arrives: a slot must not keep the last song's cover.
    cover->GetGameObject().SetActive(false);
    std::shared_ptr<Engine::Sprite> sprite = song->CachedSongCover();
    if (!sprite) {
        const Engine::Handle<UIProfileUser> self(this);
        sprite = co_await song->GetSongCoverAsync();
        // The popup may be gone, or the slot may show another song by now.
        if (!self || _recentSongIds[slot] != songId) co_return;
    }
    if (!cover || !sprite) co_return;
    ShowSprite(*cover, std::move(sprite));
    cover->GetGameObject().SetActive(true);
}

}  // namespace Cadenzo
