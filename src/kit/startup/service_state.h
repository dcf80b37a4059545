#pragma once

#include <string_view>

namespace GameKit {

/// Where a start-up service is. Bit flags, so that a pass can skip services by a mask of states.
enum class ServiceState : int { NOTYET = 1, RUNNING = 2, DONE = 4, ERROR = 8 };

constexpr ServiceState operator|(ServiceState a, ServiceState b) {
    return static_cast<ServiceState>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(ServiceState mask, ServiceState state) {
    return (static_cast<int>(mask) & static_cast<int>(state)) != 0;
}
std::string_view ToString(ServiceState state);

}  // namespace GameKit
