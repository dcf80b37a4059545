#pragma once

#include <vector>

namespace Engine {

enum class HapticImpact { Light, Medium, Heavy };

/// The vibration motor. Where there is none (a desktop) every call does nothing.
class Haptics final {
public:
    static bool IsAvailable();
    static void Impact(HapticImpact strength);
    /// Alternating off and on durations in seconds, starting with a pause.
    static void Pattern(const std::vector<double>& offOnSeconds);
    static void Stop();
};

}  // namespace Engine
