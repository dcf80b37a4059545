#pragma once

#include "engine/core/event.h"

namespace Cadenzo {

/// The handle of one show request. The ad service fires its notifications only through the Call operations;
/// handlers run in the order they were added.
class AdCallback final {
public:
    /// True when an interstitial was shown to its end or a rewarded video earned its reward.
    Engine::Event<bool> onAdResult;
    Engine::Event<> onOpened;
    Engine::Event<> onWatched;
    Engine::Event<> onFailed;
    Engine::Event<> onClosed;

    void CallOnAdResult(bool isSuccess) { onAdResult.Invoke(isSuccess); }
    void CallOnOpened() { onOpened.Invoke(); }
    void CallOnWatched() { onWatched.Invoke(); }
    void CallOnFailed() { onFailed.Invoke(); }
    void CallOnClosed() { onClosed.Invoke(); }

    /// A whole outcome at once: opened, watched, closed on success, failed otherwise; then the result.
    void FakeAdResult(bool isSuccess) {
        if (isSuccess) {
            CallOnOpened();
            CallOnWatched();
            CallOnClosed();
        } else {
            CallOnFailed();
        }
        CallOnAdResult(isSuccess);
    }
};

}  // namespace Cadenzo
