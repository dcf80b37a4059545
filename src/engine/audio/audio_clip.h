#pragma once

#include "engine/core/task.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

/// A file that could not be read or decoded as sound.
class AudioError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Decoded sound: interleaved stereo 16-bit samples at one sample rate (the device's), half the room that floats
/// would take for a resolution no song or effect goes beyond. Immutable once made, so the audio thread and the main
/// thread share it freely.
class AudioClip final {
public:
    static constexpr int kChannels = 2;
    /// Full scale: a float sample of 1 is stored as this.
    static constexpr float kFullScale = 32767.f;

    /// Float samples in [-1, 1]; beyond it they are clipped.
    AudioClip(std::string name, int sampleRate, const std::vector<float>& interleavedStereo);
    AudioClip(std::string name, int sampleRate, std::vector<std::int16_t> interleavedStereo);

    static std::int16_t ToPcm(float sample);
    static float ToFloat(std::int16_t sample) { return static_cast<float>(sample) / kFullScale; }

    /// Decodes a file (MP3, WAV, OGG, FLAC) and resamples it to `sampleRate` Hz; 0 (the default) takes the current
    /// audio system's rate, 48000 without one. Throws AudioError.
    static std::shared_ptr<AudioClip> LoadFile(const std::string& path, int sampleRate = 0);
    /// The same from bytes in memory; `name` only labels errors.
    static std::shared_ptr<AudioClip> LoadBytes(std::span<const std::byte> bytes, int sampleRate = 0,
                                                const std::string& name = "memory");
    /// Decodes on a worker thread; the task completes on the main thread in a later frame (the audio system pumps
    /// finished loads in BeginFrame; without one, call PumpLoads). A bad file faults the task with AudioError.
    static Task<std::shared_ptr<AudioClip>> LoadFileAsync(std::string path, int sampleRate = 0);
    static Task<std::shared_ptr<AudioClip>> LoadBytesAsync(std::vector<std::byte> bytes, int sampleRate = 0,
                                                           std::string name = "memory");
    /// Completes the tasks of finished loads. Main thread only.
    static void PumpLoads();
    /// Loads still decoding or waiting for PumpLoads.
    static int PendingLoads();

    const std::string& Name() const { return _name; }
    int SampleRate() const { return _sampleRate; }
    /// Sample frames (one left and one right sample each).
    std::int64_t Samples() const { return static_cast<std::int64_t>(_data.size() / kChannels); }
    /// Seconds.
    double Length() const { return static_cast<double>(Samples()) / _sampleRate; }
    std::span<const std::int16_t> Data() const { return _data; }
    /// One sample of `Data()` as a float.
    float Sample(std::size_t index) const { return ToFloat(_data[index]); }

private:
    std::string _name;
    int _sampleRate;
    std::vector<std::int16_t> _data;
};

}  // namespace Engine
