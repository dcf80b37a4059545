#pragma once

#include <functional>

namespace Sdk {

/// The social service's start-up calls.
class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;
    virtual bool IsInitialized() const = 0;
    /// Starts the service; `onInitComplete` runs in a later frame, on the main thread. `onVisibility` hears whether
    /// the game view is shown (true) or hidden (false).
    virtual void Init(std::function<void()> onInitComplete, std::function<void(bool shown)> onVisibility) = 0;
    virtual void ActivateApp() = 0;
};

}  // namespace Sdk
