#pragma once

#include "engine/core/event.h"

#include <string>
#include <string_view>

namespace Sdk {

/// The full-screen ad formats of the mediation service.
enum class AdFormat { Interstitial, Rewarded, AppOpen };

/// "interstitial", "rewarded" or "app_open".
std::string_view ToString(AdFormat format);

/// One paid impression as the mediation service reports it.
struct AdImpression {
    double revenue = 0;  ///< US dollars
    std::string networkName;
    std::string adUnitId;
    std::string placement;
    std::string adFormat;
};

/// The ad mediation service: loads and shows full-screen ads by unit id. Every notification comes on the main
/// thread in a later frame, never inside the call that caused it. Subscriptions cannot be taken back by the service's
/// users in practice (they live as long as the service), so handlers hold what they touch weakly.
class IMediation {
public:
    virtual ~IMediation() = default;

    /// Starts the service with its key; `OnInitialized` follows. The key is never written anywhere.
    virtual void Initialize(const std::string& sdkKey) = 0;
    /// A loaded ad of that format and unit can be shown now.
    virtual bool IsReady(AdFormat format, std::string_view unitId) const = 0;
    /// Asks for an ad; a load while one is under way or an ad is waiting changes nothing.
    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    /// Shows the loaded ad, which is used up by it; without one the display fails.
    virtual void Show(AdFormat format, const std::string& unitId) = 0;
    /// Opens the service's own debugger screen over the game: its state, format by format. For testers.
    virtual void ShowMediationDebugger() = 0;

    Engine::Event<> OnInitialized;
    Engine::Event<AdFormat, std::string> OnLoaded;      ///< the unit id
    Engine::Event<AdFormat, std::string> OnLoadFailed;  ///< the error message
    Engine::Event<AdFormat> OnDisplayed;
    Engine::Event<AdFormat> OnClicked;
    Engine::Event<AdFormat> OnRewardReceived;  ///< rewarded only; before OnHidden
    Engine::Event<AdFormat> OnHidden;
    Engine::Event<AdFormat, std::string> OnDisplayFailed;  ///< the error message
    Engine::Event<AdFormat, AdImpression> OnRevenuePaid;
};

}  // namespace Sdk
