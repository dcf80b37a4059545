/*
 * Keeps the latest kWindow stereo frames in a ring, with one mutex shared by writing and copying.
 * Spectrum works on its own copy, so a writer waits for the copying but not for the transform.
 */
#include "engine/audio/audio_tap.h"

#include <kiss_fftr.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

AudioTap::AudioTap() : _ring(static_cast<std::size_t>(kWindow) * 2, 0.0f) {}

void AudioTap::Write(std::span<const float> stereo) {
    std::lock_guard lock(_mutex);
    const std::size_t frames = stereo.size() / 2;
    // Of a block longer than the ring, only the last kWindow frames are stored.
    const std::size_t skip = frames > kWindow ? frames - kWindow : 0;
    for (std::size_t i = skip; i < frames; ++i) {
        _ring[static_cast<std::size_t>(_head) * 2] = stereo[i * 2];
        _ring[static_cast<std::size_t>(_head) * 2 + 1] = stereo[i * 2 + 1];
        _head = (_head + 1) % kWindow;
    }
}

void AudioTap::Copy(std::span<float> out, int channel) const {
    std::lock_guard lock(_mutex);
    const int n = static_cast<int>(std::min<std::size_t>(out.size(), kWindow));
    for (int i = 0; i < n; ++i) {
        // The newest frame lands last in the output. Adding kWindow keeps the index from going
        // negative when the wanted span wraps around the ring.
        const auto at = static_cast<std::size_t>((_head + kWindow - n + i) % kWindow) * 2;
        out[i] = channel == 0 ? _ring[at] : channel == 1 ? _ring[at + 1] : 0.5f * (_ring[at] + _ring[at + 1]);
    }
}

void AudioTap::Spectrum(std::span<float> bands, int channel) const {
    const auto count = static_cast<int>(bands.size());
    if (count == 0) return;
    // Made once and shared by all taps. The transform uses work space inside it, so calls must not
    // overlap.
    static const kiss_fftr_cfg config = kiss_fftr_alloc(kWindow, 0, nullptr, nullptr);
    std::vector<float> window(kWindow);
    Copy(window, channel);
    for (int i = 0; i < kWindow; ++i)
        window[i] *= 0.5f * (1.0f - std::cos(2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / (kWindow - 1)));
    std::vector<kiss_fft_cpx> bins(kWindow / 2 + 1);
    kiss_fftr(config, window.data(), bins.data());
    constexpr int kBins = kWindow / 2;
    // The Hann window halves a sine's amplitude and the real transform halves it again.
    constexpr float kScale = 4.0f / kWindow;
    // Band b spans b to b + 1 times the Nyquist frequency over the band count; more bands than bins repeat a bin.
    for (int b = 0; b < count; ++b) {
        const int from = b * kBins / count;
        // At least one bin per band: with twice as many bands as bins, bands 6 and 7 both read bin
        // 3.
        const int to = std::max(from + 1, (b + 1) * kBins / count);
        float sum = 0;
        for (int k = from; k < to && k <= kBins; ++k) sum += std::hypot(bins[k].r, bins[k].i);
        bands[b] = sum * kScale / static_cast<float>(to - from);
    }
}

}  // namespace Engine
