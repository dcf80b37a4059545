#pragma once

#include "engine/core/fields.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Cadenzo {

/// Game rules and economy numbers (key `GameConfig`).
struct GameConfigFirebase {
    float SwipeSencitive = 0.1f;
    /// Seconds.
    float SwipeThreshold = 1.8f;
    /// Songs started after which calibration is offered; 0 or less: never.
    std::int32_t TouchSensitivityGuide = 0;
    std::int32_t CoinDailyBonus = 10;
    std::int32_t CoinDailyReward = 20;
    std::int32_t DualCondition = 0;
    std::int32_t SkipitPopupCap = 0;
    std::int32_t GoldDefault = 75;
    /// Coin price of the n-th revive of a run, clamped to the first and last entries. Never empty.
    std::vector<std::int32_t> GoldRevive{3, 5, 8};

    /// The price of a revive after `reviveCount` earlier revives in the run.
    std::int32_t RevivePrice(int reviveCount) const;

    static constexpr auto Fields() {
        using T = GameConfigFirebase;
        return Engine::Fields(
            Engine::Field("SwipeSencitive", &T::SwipeSencitive), Engine::Field("SwipeThreshold", &T::SwipeThreshold),
            Engine::Field("TouchSensitivityGuide", &T::TouchSensitivityGuide),
            Engine::Field("CoinDailyBonus", &T::CoinDailyBonus), Engine::Field("CoinDailyReward", &T::CoinDailyReward),
            Engine::Field("DualCondition", &T::DualCondition), Engine::Field("SkipitPopupCap", &T::SkipitPopupCap),
            Engine::Field("GoldDefault", &T::GoldDefault), Engine::Field("GoldRevive", &T::GoldRevive));
    }
};

/// Interstitial pacing (key `AdConfig`).
struct AdConfigFirebase {
    std::int32_t ISSongStart = 2;
    /// Seconds.
    std::int32_t ISInterval = 3;

    static constexpr auto Fields() {
        return Engine::Fields(Engine::Field("ISSongStart", &AdConfigFirebase::ISSongStart),
                              Engine::Field("ISInterval", &AdConfigFirebase::ISInterval));
    }
};

/// App-open ad policy (key `OpenAdConfig`).
struct OpenAdConfig {
    enum class AdShowType { OFF_ALL = 0, OFF_OTHER_AD_SHOW = 1, ON_ALL = 2 };

    std::int32_t openAdType = 2;

    AdShowType OpenAdTypeEnum() const { return AdShowType(openAdType); }

    static constexpr auto Fields() { return Engine::Fields(Engine::Field("openAdType", &OpenAdConfig::openAdType)); }
};

/// Tune-box offer after songs (key `FSProgression`).
struct TuneBoxAdConfig {
    bool isActive = true;
    std::int32_t maxDailyTuneBox = 7;

    static constexpr auto Fields() {
        return Engine::Fields(Engine::Field("isActive", &TuneBoxAdConfig::isActive),
                              Engine::Field("maxDailyTuneBox", &TuneBoxAdConfig::maxDailyTuneBox));
    }
};

/// Default sort and filter of the home song list (key `SongSortConfig`).
struct SongSortConfig {
    std::string name = "Default";
    std::string filterGroup = "All";
    bool isAscending = false;

    static constexpr auto Fields() {
        return Engine::Fields(Engine::Field("name", &SongSortConfig::name),
                              Engine::Field("filterGroup", &SongSortConfig::filterGroup),
                              Engine::Field("isAscending", &SongSortConfig::isAscending));
    }
};

/// Home filter tabs of the song list (key `homeFilter`).
struct SongListFilterConfigVer2 {
    bool isActive = false;
    std::string url = "/cadenzo/Configs/CZ_HomeFilter.tsv";
    /// 1: the search bar's state "UIFilter1"; any other value "UIFilter2".
    std::int32_t ui = 1;

    static constexpr auto Fields() {
        return Engine::Fields(Engine::Field("isActive", &SongListFilterConfigVer2::isActive),
                              Engine::Field("url", &SongListFilterConfigVer2::url),
                              Engine::Field("ui", &SongListFilterConfigVer2::ui));
    }
};

/// Pacing of the rating prompt (key `RatingConfig`).
struct RatingConfig {
    std::int32_t ratingShow = 1;
    std::int32_t ratingRepeat = 3;

    static constexpr auto Fields() {
        return Engine::Fields(Engine::Field("ratingShow", &RatingConfig::ratingShow),
                              Engine::Field("ratingRepeat", &RatingConfig::ratingRepeat));
    }
};

/// Daily free song slot and pool (key `DailyFreeSongConfig`).
struct DailyFreeSongConfig {
    /// 1-based slot in the home song list.
    std::int32_t dailyFSOrder = 3;
    std::int32_t dailyFSTop = 20;

    static constexpr auto Fields() {
        return Engine::Fields(Engine::Field("dailyFSOrder", &DailyFreeSongConfig::dailyFSOrder),
                              Engine::Field("dailyFSTop", &DailyFreeSongConfig::dailyFSTop));
    }
};

/// Default drag sensitivities (key `TouchSencitivity`).
struct TouchSencitivity {
    float single = 1.5f;
    float dual = 1.5f;

    static constexpr auto Fields() {
        return Engine::Fields(Engine::Field("single", &TouchSencitivity::single),
                              Engine::Field("dual", &TouchSencitivity::dual));
    }
};

/// Gate of the in-game touch-sensitivity prompt (key `TouchSensitivity2`).
struct TouchSensitivity2 {
    bool isActive = true;
    std::int32_t songStart = 2;

    static constexpr auto Fields() {
        return Engine::Fields(Engine::Field("isActive", &TouchSensitivity2::isActive),
                              Engine::Field("songStart", &TouchSensitivity2::songStart));
    }
};

/// Board proportions (keys `GameBiggerConfig` and `GameBiggerConfigDual`).
struct GameAspectConfig {
    float blockScale = 1.2f;
    float laneScale = 1.126f;
    float frameScale = 1.13f;
    float deathZoneAdd = -0.05f;
    float frameDisRatio = 1.0f;

    static constexpr auto Fields() {
        using T = GameAspectConfig;
        return Engine::Fields(Engine::Field("blockScale", &T::blockScale), Engine::Field("laneScale", &T::laneScale),
                              Engine::Field("frameScale", &T::frameScale),
                              Engine::Field("deathZoneAdd", &T::deathZoneAdd),
                              Engine::Field("frameDisRatio", &T::frameDisRatio));
    }
};

/// Switches of two newer visuals (key `UIV2Setup`).
struct UIV2Setup {
    bool activeNewStreakUI = true;
    bool activateNewSmoothUI = true;

    static constexpr auto Fields() {
        return Engine::Fields(Engine::Field("activeNewStreakUI", &UIV2Setup::activeNewStreakUI),
                              Engine::Field("activateNewSmoothUI", &UIV2Setup::activateNewSmoothUI));
    }
};

/// The tunable values the whole game reads. Every member name is also the remote-configuration key that overrides
/// it. The addresses of the tables are paths on the file server (the setting `fileServer`).
struct FirebaseConfigData {
    std::string songUrl = "/cadenzo/Configs/CZ_SongList.tsv";
    std::string CharacterUrl = "/cadenzo/Configs/skin_data.tsv";
    std::string AvatarUrl = "/cadenzo/Configs/CZ_Avatar.tsv";
    std::string DiscoveryConfigUrl = "/cadenzo/Configs/DiscoveryConfig.tsv";
    std::string LevelRewardConfigUrl = "/cadenzo/Configs/LevelRewardConfig.tsv";
    std::string TrialSongConfigUrl = "/cadenzo/Configs/TrialRewardConfig.tsv";
    std::string ThemeConfigUrl = "/cadenzo/Configs/ThemeConfig.tsv";
    std::string DailyFreeSongConfigUrl = "/cadenzo/Configs/DailyFreeSong.tsv";
    std::string AdBreakConfigUrl = "/cadenzo/Configs/AdBreakConfig.tsv";
    /// Empty: no offer table.
    std::string OfferConfigUrl;
    Cadenzo::TouchSencitivity TouchSencitivity;
    bool useInGameRevive = false;
    bool UseAdBreak = true;
    /// 1: Duet is the default mode; anything else Single.
    std::int32_t defaultGame = 0;
    TuneBoxAdConfig FSProgression;
    Cadenzo::SongSortConfig SongSortConfig;
    SongListFilterConfigVer2 homeFilter;
    Cadenzo::RatingConfig RatingConfig;
    GameConfigFirebase GameConfig;
    AdConfigFirebase AdConfig;
    Cadenzo::OpenAdConfig OpenAdConfig;
    Cadenzo::DailyFreeSongConfig DailyFreeSongConfig;
    Cadenzo::TouchSensitivity2 TouchSensitivity2;
    /// 1: "AB_1", 2: "AB_2", anything else "Base".
    std::int32_t ResultUI = 0;
    /// Hearts a session starts with.
    std::int32_t LifeCount = 2;
    /// The privacy-policy page: empty unless the fetched remote values give one (the shipped mock has none); while
    /// it holds no web address the settings screen hides its policy button.
    std::string PolicyUrl;
    bool ActivateHaptic = false;
    GameAspectConfig GameBiggerConfig;
    GameAspectConfig GameBiggerConfigDual;
    std::int32_t FirstRecommend = 2;
    std::string CTAReviveHint = "Don't lose your streak";
    bool NoFSForRW = false;
    Cadenzo::UIV2Setup UIV2Setup;

    static constexpr auto Fields() {
        using T = FirebaseConfigData;
        return Engine::Fields(
            Engine::Field("songUrl", &T::songUrl), Engine::Field("CharacterUrl", &T::CharacterUrl),
            Engine::Field("AvatarUrl", &T::AvatarUrl), Engine::Field("DiscoveryConfigUrl", &T::DiscoveryConfigUrl),
            Engine::Field("LevelRewardConfigUrl", &T::LevelRewardConfigUrl),
            Engine::Field("TrialSongConfigUrl", &T::TrialSongConfigUrl),
            Engine::Field("ThemeConfigUrl", &T::ThemeConfigUrl),
            Engine::Field("DailyFreeSongConfigUrl", &T::DailyFreeSongConfigUrl),
            Engine::Field("AdBreakConfigUrl", &T::AdBreakConfigUrl),
            Engine::Field("OfferConfigUrl", &T::OfferConfigUrl),
            Engine::Field("TouchSencitivity", &T::TouchSencitivity),
            Engine::Field("useInGameRevive", &T::useInGameRevive), Engine::Field("UseAdBreak", &T::UseAdBreak),
            Engine::Field("defaultGame", &T::defaultGame), Engine::Field("FSProgression", &T::FSProgression),
            Engine::Field("SongSortConfig", &T::SongSortConfig), Engine::Field("homeFilter", &T::homeFilter),
            Engine::Field("RatingConfig", &T::RatingConfig), Engine::Field("GameConfig", &T::GameConfig),
            Engine::Field("AdConfig", &T::AdConfig), Engine::Field("OpenAdConfig", &T::OpenAdConfig),
            Engine::Field("DailyFreeSongConfig", &T::DailyFreeSongConfig),
            Engine::Field("TouchSensitivity2", &T::TouchSensitivity2), Engine::Field("ResultUI", &T::ResultUI),
            Engine::Field("LifeCount", &T::LifeCount), Engine::Field("PolicyUrl", &T::PolicyUrl),
            Engine::Field("ActivateHaptic", &T::ActivateHaptic),
            Engine::Field("GameBiggerConfig", &T::GameBiggerConfig),
            Engine::Field("GameBiggerConfigDual", &T::GameBiggerConfigDual),
            Engine::Field("FirstRecommend", &T::FirstRecommend), Engine::Field("CTAReviveHint", &T::CTAReviveHint),
            Engine::Field("NoFSForRW", &T::NoFSForRW), Engine::Field("UIV2Setup", &T::UIV2Setup));
    }
};

}  // namespace Cadenzo
