/*
 * Sends user properties to the product analytics and keeps the ad counters behind some of them.
 * The record is static, so the tracking calls need no component; the component's part is to load
 * it after the first frame, save it on pause and subscribe to the ad events. Start must load the
 * record before anything that reads or changes it, because loading replaces the whole record.
 */
#include "game/analytics/td_analytic_cz.h"

#include "engine/core/clock.h"
#include "engine/core/json_mapping.h"
#include "engine/core/log.h"
#include "engine/platform/app_events.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "game/analytics/analytics_backends.h"
#include "game/analytics/player_analytics_facts.h"

#include <fmt/format.h>

namespace Cadenzo {

void TDAnalyticCZ::TrackABTestProperties(const std::vector<std::string>& abTest) {
    AnalyticsBackends::Product().UserUniqAppend("abTest", abTest);
}

void TDAnalyticCZ::TrackLevelProperties(std::int32_t newLevel) {
    Sdk::Parameters p;
    p.Add("lv", newLevel);
    AnalyticsBackends::Product().UserSet(p);
}

void TDAnalyticCZ::TrackMemoryProperties() {
    // The flag belongs to the stored record, which is how the property stays unsent on later
    // launches.
    if (_trackedData.IsTrackedMemory) return;
    _trackedData.IsTrackedMemory = true;
    Sdk::Parameters p;
    p.Add("memoryRam", std::int32_t(Engine::Device::SystemMemoryMiB()));
    AnalyticsBackends::Product().UserSet(p);
}

void TDAnalyticCZ::TrackInterstitialAdsProperties() {
    Sdk::Parameters p;
    // Counts first and then sends the new total: with 4 stored, this call sends 5. The number
    // reaches the preferences only at the next save.
    p.Add("adiCount", ++_trackedData.TotalInterstitialAds);
    AnalyticsBackends::Product().UserSet(p);
}

void TDAnalyticCZ::TrackRewardedAdsProperties() {
    Sdk::Parameters p;
    p.Add("advCount", ++_trackedData.TotalRewardedAds);
    AnalyticsBackends::Product().UserSet(p);
}

void TDAnalyticCZ::LoadTrackedData() {
    TDTrackedData fresh;
    const std::string stored = AnalyticsBackends::Preferences().GetString(TD_TRACKED_DATA_KEY);
    if (!stored.empty()) {
        if (auto read = Engine::Deserialize(stored, fresh); !read) {
            Engine::Log::Warning("[TDAnalytic] The stored counters are damaged and count as none: {}", read.ToString());
            // Drops any fields that the failed read had already filled, so damaged data never
            // leaves a half-read record.
            fresh = TDTrackedData();
        }
    }
    // Counts made before this point are replaced, not added to the stored ones.
    _trackedData = fresh;
    _loaded = true;
}

void TDAnalyticCZ::SaveTrackedData() {
    if (!_loaded) return;
    auto& prefs = AnalyticsBackends::Preferences();
    prefs.SetString(TD_TRACKED_DATA_KEY, Engine::Serialize(_trackedData));
    if (auto saved = prefs.Save(); !saved) Engine::Log::Error("[TDAnalytic] {}", saved.Error());
}

std::int32_t TDAnalyticCZ::DaysSinceJoin(std::int64_t joinDateEpochSeconds) {
    // A first launch can ask before the join date is written; that player joined today.
    if (joinDateEpochSeconds <= 0) return 0;
    // Both sides are cut to their dates before subtracting, so calendar days count and not spans
    // of 24 hours: joining at 23:50 and asking at 00:10 the next day gives 1. A join date later
    // than today gives a negative number.
    const Engine::DateTime joined = Engine::DateTime::FromUnixSeconds(joinDateEpochSeconds).ToLocalTime().Date();
    const Engine::DateTime today = Engine::Clock::Now().Date();
    return std::int32_t((today - joined).Ticks() / Engine::TimeSpan::TicksPerDay);
}

void TDAnalyticCZ::Awake() {
    Engine::AppEvents::OnPause.Add(
        [](bool paused) {
            if (paused) SaveTrackedData();
        },
        this);
}

void TDAnalyticCZ::Start() { StartRoutine().Forget(); }

Engine::Task<> TDAnalyticCZ::StartRoutine() {
    // The ad service is read only after this wait; without one, no ad events are counted here.
    co_await Engine::EndOfFrame();
    if (_adsService) {
        _adsService->OnInterstitialCallShowEvt().Add(this, &TDAnalyticCZ::OnInterstitialCallShowEvt);
        _adsService->OnRewardedVideoCallShowEvt().Add(this, &TDAnalyticCZ::OnRewardedVideoCallShowEvt);
    }
    AnalyticsBackends::Product().EnableAutoTrack();
    LoadTrackedData();
    // Has to follow the load, or the flag would still be false and the memory would be sent on
    // each launch.
    TrackMemoryProperties();
    IETrackLifeTimeProperties().Forget();
}

Engine::Task<> TDAnalyticCZ::IETrackLifeTimeProperties() {
    // Runs as its own task, since the wait for the player data has no time limit. Until that data
    // arrives, "lt" is not sent.
    co_await Engine::Until([] { return PlayerAnalyticsFacts::Current() != nullptr; });
    const std::int32_t days = DaysSinceJoin(PlayerAnalyticsFacts::Current()->JoinDate());
    Engine::Log::Info("Life Time: {}", days);
    Sdk::Parameters p;
    p.Add("lt", days);
    AnalyticsBackends::Product().UserSet(p);
}

void TDAnalyticCZ::ResetForTests() {
    _trackedData = TDTrackedData();
    _loaded = false;
}

}  // namespace Cadenzo
