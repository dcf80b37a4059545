#include "engine/audio/peak_limiter.h"

#include <algorithm>
#include <cmath>

namespace Engine {

PeakLimiter::PeakLimiter(int sampleRate)
    : _release(1.0 - std::exp(-1.0 / (kReleaseSeconds * std::max(1, sampleRate)))) {}

void PeakLimiter::Process(std::span<float> interleaved) {
    for (std::size_t i = 0; i + 1 < interleaved.size(); i += 2) {
        float& left = interleaved[i];
        float& right = interleaved[i + 1];
        if (_gain < 1) {
            _gain += (1 - _gain) * _release;
            // Close enough to be exact again: a mix back under the ceiling comes out as it went in.
            if (_gain > 0.99999) _gain = 1;
        }
        const float peak = std::max(std::fabs(left), std::fabs(right));
        if (peak * _gain > kCeiling) _gain = kCeiling / peak;
        if (_gain < 1) {
            // Rounded to float, the product may land one step above the ceiling.
            left = std::clamp(static_cast<float>(left * _gain), -kCeiling, kCeiling);
            right = std::clamp(static_cast<float>(right * _gain), -kCeiling, kCeiling);
        }
    }
}

}  // namespace Engine
