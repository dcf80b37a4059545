#include "game/ads/result_road_ads.h"

#include "engine/core/log.h"
#include "game/ads/ad_helper.h"
#include "game/catalogue/song_data_config_asset.h"
#include "game/config/firebase_config.h"
#include "game/navigation/game_ui_manager.h"
#include "game/navigation/ui_view_name.h"
#include "game/player/user_data_api.h"
#include "game/player/user_data_profile.h"

namespace Cadenzo {

bool ResultRoadAds::CanShowISAd() { return AdHelper::CanShowISAd(); }

Engine::Task<> ResultRoadAds::ShowInterstitialAdWithBreakAd(AdContext context) {
    co_await AdHelper::ShowInterstitialAdWithBreakAd(std::move(context));
}

bool ResultRoadAds::TryShowTuneBox(std::function<void()> onClosed) {
    FirebaseConfig* remote = FirebaseConfig::Instance();
    const TuneBoxAdConfig config = remote ? remote->Data().FSProgression : TuneBoxAdConfig{};
    UserDataAPI* api = UserDataAPI::Static();
    GameUIManager* router = GameUIManager::Instance();
    const SongDataConfigAsset* catalogue = SongDataConfigAsset::Instance();
    if (!config.isActive || !api || !router || !catalogue) return false;
    UserDataProfile& profile = api->Profile();
    profile.CheckTuneBoxAdData();
    if (profile.GetTuneBoxAdData().rewardClaimedInDay >= config.maxDailyTuneBox) {
        Engine::Log::Info("CheckTuneBoxAd: Total ad by day is greater than daily tunebox");
        return false;
    }
    if (catalogue->IsAllSongSingleUnlocked()) return false;
    profile.IncrementTuneBoxAdData();
    router->PushView(std::string(UIViewName::UITuneBoxAd),
                     {profile.GetTuneBoxAdData().totalAdByDay % 3, std::move(onClosed)});
    return true;
}

}  // namespace Cadenzo
