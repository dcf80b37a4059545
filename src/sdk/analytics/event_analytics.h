#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Sdk {

/// One parameter of the event service: a 64-bit integer, a 64-bit float or a text.
struct EventParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
};

/// The event analytics service: named events with typed parameters.
class IEventAnalytics {
public:
    virtual ~IEventAnalytics() = default;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(std::string_view name, std::span<const EventParameter> parameters) = 0;
};

}  // namespace Sdk
