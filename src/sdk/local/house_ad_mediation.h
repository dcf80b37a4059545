#pragma once

#include "engine/core/life.h"
#include "sdk/ads/house_ad_presenter.h"
#include "sdk/ads/mediation.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Sdk {

/// The local stand-in of the mediation service: house ads that need no network. Loads take `loadSeconds` of real
/// time and fill with the chance `fill`; a show fails with the chance `failDisplay`; every impression pays
/// `revenue` dollars. The presenter draws them; without one an ad closes as soon as it is displayed.
class HouseAdMediation final : public IMediation, public Engine::Lifetime {
public:
    struct Options {
        double fill = 1;           ///< 0..1
        double loadSeconds = 0.5;  ///< real seconds
        double failDisplay = 0;    ///< 0..1
        double revenue = 0;        ///< US dollars per impression
    };
    /// How long each format keeps the player: closable after, and for rewarded ads, paying after (real seconds).
    static constexpr double kInterstitialClosableAfter = 2;
    static constexpr double kRewardAfter = 5;

    explicit HouseAdMediation(Options options) : _options(options) {}

    void SetPresenter(std::shared_ptr<IHouseAdPresenter> presenter) { _presenter = std::move(presenter); }
    const Options& GetOptions() const { return _options; }

    void Initialize(const std::string& sdkKey) override;
    bool IsReady(AdFormat format, std::string_view unitId) const override;
    void Load(AdFormat format, const std::string& unitId) override;
    void Show(AdFormat format, const std::string& unitId) override;
    /// Presents DebuggerLines(); without a presenter they go to the log.
    void ShowMediationDebugger() override;
    /// Whether the service has started, the settings it runs with, and each format's unit and whether its ad is
    /// loading, ready or not asked for.
    std::vector<std::string> DebuggerLines() const;

private:
    struct Slot {
        bool loading = false;
        bool loaded = false;
        std::string unitId;
    };
    Slot& SlotOf(AdFormat format) { return _slots[static_cast<std::size_t>(format)]; }
    const Slot& SlotOf(AdFormat format) const { return _slots[static_cast<std::size_t>(format)]; }
    /// Runs `action` in the next frame, unless this service is gone by then.
    void Later(std::function<void()> action, double seconds = 0);
    void Display(AdFormat format, const std::string& unitId);

    Options _options;
    std::shared_ptr<IHouseAdPresenter> _presenter;
    std::array<Slot, 3> _slots;
    bool _initialized = false;
};

}  // namespace Sdk
