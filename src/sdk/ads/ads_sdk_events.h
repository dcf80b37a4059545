#pragma once

#include "engine/core/event.h"

namespace Sdk {

/// Notices of the ad mediation service that reach beyond the ad layer.
class AdsSdkEvents final {
public:
    /// Raised on the main thread each time the mediation service reports that it has started.
    static inline Engine::Event<> OnSdkInitialized;
};

}  // namespace Sdk
