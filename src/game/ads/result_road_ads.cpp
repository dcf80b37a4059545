/*
 * Decides after an interstitial whether the tune box opens and with what progress, and passes the
 * interstitial calls on to AdHelper. TryShowTuneBox gathers the profile, remote settings and
 * catalogue, and CountTuneBoxOffer applies the rules to them.
 */
#include "game/ads/result_road_ads.h"

#include "engine/core/log.h"
#include "game/ads/ad_helper.h"
#include "game/catalogue/song_data_config_asset.h"
#include "game/config/firebase_config.h"
#include "game/navigation/ui_view_name.h"
#include "game/player/user_data_api.h"
#include "game/player/user_data_profile.h"
#include "kit/views/ui_view_manager.h"

#include <string>

namespace Cadenzo {

bool ResultRoadAds::CanShowISAd() { return AdHelper::CanShowISAd(); }

Engine::Task<> ResultRoadAds::ShowInterstitialAdWithBreakAd(AdContext context) {
    co_await AdHelper::ShowInterstitialAdWithBreakAd(std::move(context));
}

std::optional<int> ResultRoadAds::CountTuneBoxOffer(const TuneBoxAdConfig& config, UserDataProfile& profile,
                                                    bool allSongsUnlocked) {
    if (!config.isActive) return std::nullopt;
    profile.CheckTuneBoxAdData();
    // The limit is on rewards claimed, not on ads seen: with a maximum of 2, the offer stops once
    // 2 are claimed.
    if (profile.GetTuneBoxAdData().rewardClaimedInDay >= config.maxDailyTuneBox) {
        Engine::Log::Info("CheckTuneBoxAd: Total ad by day is greater than daily tunebox");
        return std::nullopt;
    }
    if (allSongsUnlocked) return std::nullopt;
    // Counted only after every check has passed, so refused offers leave the progress alone.
    profile.IncrementTuneBoxAdData();
    // Read after the increment: counts of 1, 2, 3 and 4 give 1, 2, 0 and 1.
    return profile.GetTuneBoxAdData().totalAdByDay % 3;
}

bool ResultRoadAds::TryShowTuneBox(std::function<void()> onClosed) {
    UserDataAPI* api = UserDataAPI::Static();
    auto* views = Toolkit::UIView::UIViewManager::Instance();
    // Checked before counting, so no progress is used up when the box could not be opened.
    if (!api || !views) return false;
    const FirebaseConfig* remote = FirebaseConfig::Instance();
    const TuneBoxAdConfig config = remote ? remote->Data().FSProgression : TuneBoxAdConfig{};
    // Without the catalogue there is no song left to win.
    const SongDataConfigAsset* catalogue = SongDataConfigAsset::Instance();
    const std::optional<int> progress =
        CountTuneBoxOffer(config, api->Profile(), !catalogue || catalogue->IsAllSongSingleUnlocked());
    // Tests for a missing answer, not for zero: a progress of 0 still opens the box. On false,
    // onClosed is not called, so the caller has to continue by itself.
    if (!progress) return false;
    views->PushView(std::string(UIViewName::UITuneBoxAd), {*progress, std::move(onClosed)});
    return true;
}

}  // namespace Cadenzo
