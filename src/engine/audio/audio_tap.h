#pragma once

#include <mutex>
#include <span>
#include <vector>

namespace Engine {

/// The latest sound that passed a point of the mix (a source or the whole output), for spectrum bars and meters.
/// The audio thread writes under a brief lock; the main thread reads.
class AudioTap final {
public:
    static constexpr int kWindow = 1024;  ///< sample frames kept and transformed

    AudioTap();

    /// Audio thread: appends interleaved stereo frames.
    void Write(std::span<const float> stereo);
    /// The latest `out.size()` samples (at most kWindow), oldest first, of one channel (0 left, 1 right) or, with
    /// -1, of both averaged.
    void Copy(std::span<float> out, int channel = -1) const;
    /// The magnitude spectrum of the window (Hann) in `bands.size()` bands of equal width from 0 Hz to half the
    /// sample rate, each the mean of its FFT bins; a full-scale sine reads 1.
    void Spectrum(std::span<float> bands, int channel = -1) const;

private:
    mutable std::mutex _mutex;
    std::vector<float> _ring;  // interleaved stereo
    int _head = 0;             // the next frame to write
};

}  // namespace Engine
