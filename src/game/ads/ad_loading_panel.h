#pragma once

namespace Cadenzo {

/// The panel that covers the wait for an ad. The ad service declares it; the application plugs in its look.
class IAdLoadingPanel {
public:
    virtual ~IAdLoadingPanel() = default;
    virtual void SetLoadingVisible(bool visible) = 0;
};

}  // namespace Cadenzo
