#pragma once

#include "sdk/analytics/parameters.h"

#include <string>
#include <string_view>
#include <vector>

namespace Sdk {

/// The product analytics service: events with property dictionaries, and user properties.
class IProductAnalytics {
public:
    virtual ~IProductAnalytics() = default;
    /// Takes the properties as they stand at the call.
    virtual void Track(std::string_view name, const Parameters& properties) = 0;
    /// Overwrites each user property named.
    virtual void UserSet(const Parameters& properties) = 0;
    /// Adds to the list property `name` each text it does not hold yet.
    virtual void UserUniqAppend(std::string_view name, const std::vector<std::string>& values) = 0;
    /// Switches on the service's own events: app start and end, crash, install, scene load and unload.
    virtual void EnableAutoTrack() = 0;
};

}  // namespace Sdk
