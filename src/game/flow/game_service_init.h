#pragma once

#include "engine/core/task.h"
#include "game/gameplay/game_mode.h"
#include "kit/startup/services_holder.h"

#include <functional>
#include <memory>

namespace Cadenzo {

class ContextUIFlow;
class CoreLoopContextFlow;
class ShopUnlockSource;

/// The game's start-up runner: prepares the process, runs the start-up services below it and, once all are done,
/// initialises the game data and sends the player home, or a new player straight into the tutorial song.
/// A service error or the time-out shows the retry popup.
class GameServiceInit final : public GameKit::ServicesHolder {
public:
    static constexpr const char* IS_FIRST_TIME_KEY = "IsFirstTime";
    /// Seconds.
    static constexpr float OpenAdWaitTimeoutSeconds = 6;

    // Scene data.
    std::shared_ptr<CoreLoopContextFlow> _coreLoopContextFlow;
    /// The home shell's tab record, set up once when every service is done, whichever way the player goes next.
    std::shared_ptr<ContextUIFlow> _contextUIFlow;
    bool IsOffLogInGame = false;
    /// Opens the home tab; the screen layer plugs it in.
    std::function<void()> openHome;
    /// Whether an app-open ad is ready, and showing it; the ad layer plugs them in (none: no wait).
    std::function<bool()> isOpenAdAvailable;
    std::function<void()> showOpenAd;

    /// Whether the last pass ended in the tutorial song or home.
    bool WentToTutorial() const { return _wentToTutorial; }

    GameServiceInit();
    ~GameServiceInit() override;

protected:
    void Start() override;
    void OnAllServicesInited() override;
    void OnServiceError(const std::string& serviceName) override;
    void OnServiceTimeOut() override;

private:
    Engine::Task<> StartRoutine();
    Engine::Task<> GameInit();
    Engine::Task<> DelayHomeByOpenAd();
    void CheckNewUser();
    /// The game data (with the fallback to single mode when duet has no tutorial song), the levels and the tab
    /// record, with the level-0 reward claimed; answers the default mode.
    GameMode InitProgression();
    void InitContextUIFlow();
    void ShowRetryConnectionPopup();

    bool _wentToTutorial = false;
    /// What unlocks the Shop tab; made with the tab record's set-up, for the rest of the process.
    std::unique_ptr<ShopUnlockSource> _shopUnlockSource;
};

}  // namespace Cadenzo
