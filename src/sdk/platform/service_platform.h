#pragma once

#include "engine/core/task.h"

#include <string_view>

namespace Sdk {

enum class DependencyStatus { Available, UnavailableMissing, UnavailableOther };

/// What the outside services need of the device before they can run.
class IServicePlatform {
public:
    virtual ~IServicePlatform() = default;
    /// Checks (and where it can, fixes) what the services depend on; ends in a later frame.
    virtual Engine::Task<DependencyStatus> CheckAndFixDependencies() = 0;
};

std::string_view ToString(DependencyStatus status);

}  // namespace Sdk
