#pragma once

#include <span>

namespace Engine {

/// Keeps a stereo mix under full scale. Voices that are each well inside it (the music near its peak and an
/// effect on top) can sum past it, and a sound card clips what goes over. The limiter lowers the gain at once to
/// what the loudest sample of a frame allows and lets it come back over `kReleaseSeconds`; a mix that stays
/// under the ceiling passes untouched.
class PeakLimiter final {
public:
    static constexpr float kCeiling = 0.98f;  ///< the highest magnitude let through, about -0.2 dBFS
    static constexpr float kReleaseSeconds = 0.08f;

    explicit PeakLimiter(int sampleRate);

    /// Limits interleaved stereo samples in place.
    void Process(std::span<float> interleaved);
    /// The gain applied to the last frame (1 when nothing was limited).
    float Gain() const { return static_cast<float>(_gain); }

private:
    // Double: a step of a few millionths is lost against a float near 1, and the gain would stop short of it.
    double _release;  ///< the share of the way back to 1 that the gain makes each frame
    double _gain = 1;
};

}  // namespace Engine
