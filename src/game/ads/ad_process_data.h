#pragma once

#include "engine/core/event.h"

#include <functional>

namespace Cadenzo {

/// The outcome of one ad request: {true, false} a reward or a shown interstitial, {true, true} a skip-it item paid,
/// {false, false} nothing.
struct AdResult {
    bool isSuccess = false;
    bool isUseSkipit = false;
};

/// The handle of one ad request, shared by the caller and the handlers the request registers. Its events come at
/// least one frame after the request; handlers cannot be removed, so one that touches a view or a cell names it as
/// `owner` (or holds it weakly) and is silenced once it is gone.
class AdProcessData final {
public:
    Engine::Event<AdResult> OnAdResultEvt;
    Engine::Event<> OnClosedEvt;
    Engine::Event<> OnFailedEvt;

    void OnAdResult(std::function<void(AdResult)> handler, const Engine::Lifetime* owner = nullptr) {
        OnAdResultEvt.Add(std::move(handler), owner);
    }
    void OnClosed(std::function<void()> handler, const Engine::Lifetime* owner = nullptr) {
        OnClosedEvt.Add(std::move(handler), owner);
    }
    void OnFailed(std::function<void()> handler, const Engine::Lifetime* owner = nullptr) {
        OnFailedEvt.Add(std::move(handler), owner);
    }
};

}  // namespace Cadenzo
