#pragma once

#include "engine/core/date_time.h"
#include "engine/core/task.h"
#include "kit/startup/service_init_base.h"
#include "sdk/ads/mediation.h"

#include <memory>
#include <string>

namespace Cadenzo {

/// Why an app-open ad is asked for.
enum class OpenAdPlacement { OpenApp = 0, OtherAdSource = 1, OtherPlacement = 2 };

/// Keeps one app-open ad loaded (stale after 4 h, failed loads retried with a growing delay), shows it at launch
/// and on every return from the background while no other ad is on screen, and reports to the ad analytics. A new
/// player's first load waits for the end of the first song.
class AppOpenAdManager final : public GameKit::ServiceInitBase {
public:
    static constexpr float MaxRetryDelaySeconds = 64;

    static AppOpenAdManager* Instance() { return _instance.Get(); }
    /// "open_app", "interupt" or "interupt_other_ad": the placement of the last show request.
    static inline std::string AdPosition = "open_app";
    /// Raised by the song flow each time a song has ended.
    static inline Engine::Event<> OnGameEndedEvt;

    std::string adsName = "appLovin";
    /// Scene data; from the settings, never logged.
    std::string _androidOpenAdUnitId;
    std::string _iosOpenAdUnitId;

    void SetMediation(std::shared_ptr<Sdk::IMediation> mediation);
    float Progress() const override { return 1; }

    bool IsOpenAdAvailable() const;
    void ShowAd(OpenAdPlacement placement);
    Engine::Task<> ShowAdDelay(OpenAdPlacement placement);
    Engine::Task<> LoadAppOpenAdAsync(bool forceLoad);
    static std::string GetCurrentViewName();

    bool IsShowing() const { return _isAdShowing; }
    int RetryAttempt() const { return _retryAttempt; }

protected:
    void Awake() override;
    void OnDestroy() override;
    Engine::Task<bool> InitAsync() override { co_return true; }

private:
    void OnSdkInitialized();
    void OnLoaded(Sdk::AdFormat format, const std::string& unitId);
    void OnLoadFailed(Sdk::AdFormat format, std::string error);
    void OnDisplayed(Sdk::AdFormat format);
    void OnClicked(Sdk::AdFormat format);
    void OnHidden(Sdk::AdFormat format);
    void OnDisplayFailed(Sdk::AdFormat format, std::string error);
    void OnPause(bool paused);
    void OnGameEnded();
    Engine::Task<> RetryLoadAppOpenAd(double delay, Engine::CancellationToken token);

    std::shared_ptr<Sdk::IMediation> _mediation;
    bool _isAdShowing = false;
    Engine::DateTime _expireTime = Engine::DateTime::MinValue();
    int _retryAttempt = 0;
    Engine::CancellationSource _retryLoadAppOpenAd;
    static inline Engine::Handle<AppOpenAdManager> _instance;
};

}  // namespace Cadenzo
