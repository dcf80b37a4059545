/*
 * Plays an ad network inside the process: a load or a show is answered by events raised in a later
 * frame, not from within the call. Each format has one slot, which Load fills, IsReady reads and
 * Show empties, so a caller loads again after every show. Show passes a ready ad to Display, which
 * raises the display and revenue events and hands the presenter callbacks that lead back to the
 * reward, click and hidden events.
 */
#include "sdk/local/house_ad_mediation.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/task.h"

#include <fmt/format.h>

namespace Sdk {

std::string_view ToString(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
        case AdFormat::AppOpen:
            return "app_open";
    }
    return "";
}

namespace {
Engine::Task<> RunLater(const Engine::Lifetime* owner, std::function<void()> action, double seconds) {
    // Bound to the service: nothing is delivered once it is gone.
    (void)owner;
    // Zero seconds still waits one frame, so a handler does not run inside the Load or Show call
    // that caused it.
    if (seconds > 0)
        co_await Engine::DelayRealtime(seconds);
    else
        co_await Engine::NextFrame();
    action();
}

// The ends are settled without drawing a number, so a fill of 1 cannot miss and a failDisplay of 0
// cannot strike. In between, 0.25 succeeds when the draw falls below 0.25.
bool Chance(double probability) {
    if (probability >= 1) return true;
    if (probability <= 0) return false;
    return Engine::Random::Shared().NextDouble() < probability;
}
}  // namespace

void HouseAdMediation::Later(std::function<void()> action, double seconds) {
    RunLater(this, std::move(action), seconds).Forget();
}

void HouseAdMediation::Initialize(const std::string&) {
    Later([this] {
        _initialized = true;
        OnInitialized.Invoke();
    });
}

bool HouseAdMediation::IsReady(AdFormat format, std::string_view unitId) const {
    const Slot& slot = SlotOf(format);
    return slot.loaded && slot.unitId == unitId;
}

void HouseAdMediation::Load(AdFormat format, const std::string& unitId) {
    Slot& slot = SlotOf(format);
    // One load runs per format: a call made meanwhile is dropped without an event, even for
    // another unit. An ad already held for this unit raises no second OnLoaded either.
    if (slot.loading || (slot.loaded && slot.unitId == unitId)) return;
    slot.loading = true;
    slot.unitId = unitId;
    const bool fills = Chance(_options.fill);
    Later(
        [this, format, unitId, fills] {
            Slot& s = SlotOf(format);
            s.loading = false;
            if (fills) {
                s.loaded = true;
                OnLoaded.Invoke(format, unitId);
            } else {
                OnLoadFailed.Invoke(format, "No Fill");
            }
        },
        _options.loadSeconds);
}

void HouseAdMediation::Show(AdFormat format, const std::string& unitId) {
    Slot& slot = SlotOf(format);
    const bool ready = slot.loaded && slot.unitId == unitId;
    slot.loaded = false;  // showing uses the ad up, whatever comes of it
    if (!ready) {
        Later([this, format] { OnDisplayFailed.Invoke(format, "Ad not ready"); });
        return;
    }
    if (Chance(_options.failDisplay)) {
        Later([this, format] { OnDisplayFailed.Invoke(format, "Display failed"); });
        return;
    }
    Later([this, format, unitId] { Display(format, unitId); });
}

void HouseAdMediation::Display(AdFormat format, const std::string& unitId) {
    OnDisplayed.Invoke(format);
    if (_options.revenue > 0)
        OnRevenuePaid.Invoke(format,
                             AdImpression{_options.revenue, "house", unitId, "", std::string(ToString(format))});
    HouseAdShow show;
    show.format = format;
    // An interstitial gets closableAfter 2 and rewardAfter 0, a rewarded ad 0 and 5, an app-open
    // ad 0 and 0.
    show.closableAfter = format == AdFormat::Interstitial ? kInterstitialClosableAfter : 0;
    show.rewardAfter = format == AdFormat::Rewarded ? kRewardAfter : 0;
    // The presenter may keep the callbacks longer than the service lives, so each one captures
    // `life` and checks it before it touches `this`.
    auto life = Life();
    // The screen calls back from a tap; the notices still come a frame later, and never once the service is gone.
    show.onReward = [this, life, format] {
        if (life->alive) Later([this, format] { OnRewardReceived.Invoke(format); });
    };
    show.onClicked = [this, life, format] {
        if (life->alive) Later([this, format] { OnClicked.Invoke(format); });
    };
    show.onClosed = [this, life, format] {
        if (life->alive) Later([this, format] { OnHidden.Invoke(format); });
    };
    // Without a presenter the hidden event follows a frame later, and no reward is raised, even
    // for a rewarded ad.
    if (_presenter)
        _presenter->Present(std::move(show));
    else
        show.onClosed();
}

std::vector<std::string> HouseAdMediation::DebuggerLines() const {
    std::vector<std::string> lines;
    lines.push_back(fmt::format("House ads, {}", _initialized ? "started" : "not started"));
    // The chances are stored as fractions and printed as percentages: a fill of 0.85 reads 85 %.
    lines.push_back(fmt::format("Fill {:.0f} %, load {:g} s, display failures {:.0f} %, ${:.2f} an impression",
                                _options.fill * 100, _options.loadSeconds, _options.failDisplay * 100,
                                _options.revenue));
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen}) {
        const Slot& slot = SlotOf(format);
        const char* state = slot.loading ? "loading" : slot.loaded ? "ready" : "none loaded";
        lines.push_back(fmt::format("{}: {} ({})", ToString(format), state,
                                    slot.unitId.empty() ? std::string("no unit asked for") : slot.unitId));
    }
    return lines;
}

void HouseAdMediation::ShowMediationDebugger() {
    std::vector<std::string> lines = DebuggerLines();
    if (_presenter) {
        _presenter->PresentDebugger(std::move(lines));
        return;
    }
    for (const std::string& line : lines) Engine::Log::Info("Mediation debugger: {}", line);
}

}  // namespace Sdk
