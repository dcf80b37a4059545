#pragma once

#include "engine/core/fields.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "game/ads/ad_show_call_events.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Cadenzo {

/// The product analytics counters kept across launches.
struct TDTrackedData {
    std::int32_t TotalRewardedAds = 0;
    std::int32_t TotalInterstitialAds = 0;
    bool IsTrackedMemory = false;

    static constexpr auto Fields() {
        return Engine::Fields(Engine::Field("TotalRewardedAds", &TDTrackedData::TotalRewardedAds),
                              Engine::Field("TotalInterstitialAds", &TDTrackedData::TotalInterstitialAds),
                              Engine::Field("IsTrackedMemory", &TDTrackedData::IsTrackedMemory));
    }
};

/// Keeps the player's user properties of the product analytics: ad show calls ("adiCount", "advCount"), level
/// ("lv"), memory once per install ("memoryRam"), days since joining ("lt") and A/B tags ("abTest"). The counters
/// are stored under "TDTrackedData" when the game is paused.
class TDAnalyticCZ final : public Engine::Component {
public:
    static constexpr std::string_view TD_TRACKED_DATA_KEY = "TDTrackedData";

    /// The ad service whose show calls are counted; it must outlive this component. Set before Start.
    void SetAdService(IAdShowCallEvents* adService) { _adsService = adService; }

    static void TrackABTestProperties(const std::vector<std::string>& abTest);
    static void TrackLevelProperties(std::int32_t newLevel);
    static void TrackMemoryProperties();
    static void TrackInterstitialAdsProperties();
    static void TrackRewardedAdsProperties();

    void OnInterstitialCallShowEvt(const AdContext&) { TrackInterstitialAdsProperties(); }
    void OnRewardedVideoCallShowEvt(const AdContext&) { TrackRewardedAdsProperties(); }

    /// A missing, empty or damaged stored value gives a fresh record.
    static void LoadTrackedData();
    /// Does nothing until the stored record has been read, so that it is never overwritten by a fresh one.
    static void SaveTrackedData();
    static const TDTrackedData& TrackedData() { return _trackedData; }
    /// Whole local calendar days from the join date to `today`; 0 when no join date is recorded.
    static std::int32_t DaysSinceJoin(std::int64_t joinDateEpochSeconds);
    static void ResetForTests();

    Engine::Task<> IETrackLifeTimeProperties();

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Task<> StartRoutine();

    IAdShowCallEvents* _adsService = nullptr;
    static inline TDTrackedData _trackedData;
    static inline bool _loaded = false;
};

}  // namespace Cadenzo
