#pragma once

#include <string>
#include <string_view>

namespace Sdk {

enum class AttributionEnvironment { Sandbox, Production };

/// One paid ad impression reported to the attribution service.
struct AdRevenueRecord {
    std::string source;  ///< the mediation platform
    double revenue = 0;  ///< in `currency`
    std::string currency = "USD";
    std::string network;
    std::string unit;
    std::string placement;
};

/// The attribution service.
class IAttribution {
public:
    virtual ~IAttribution() = default;
    /// `appToken` is a setting; it is never written to a log.
    virtual void Start(std::string_view appToken, AttributionEnvironment environment) = 0;
    virtual void TrackAdRevenue(const AdRevenueRecord& record) = 0;
};

std::string_view ToString(AttributionEnvironment environment);

}  // namespace Sdk
