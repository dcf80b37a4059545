#include "engine/audio/audio_clip.h"

#include "engine/audio/audio_system.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Engine {

AudioClip::AudioClip(std::string name, int sampleRate, const std::vector<float>& interleavedStereo)
    : _name(std::move(name)), _sampleRate(sampleRate) {
    _data.reserve(interleavedStereo.size() + interleavedStereo.size() % kChannels);
    for (const float sample : interleavedStereo) _data.push_back(ToPcm(sample));
    if (_data.size() % kChannels) _data.push_back(0);
}

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<std::int16_t> interleavedStereo)
    : _name(std::move(name)), _sampleRate(sampleRate), _data(std::move(interleavedStereo)) {
    if (_data.size() % kChannels) _data.push_back(0);
}

std::int16_t AudioClip::ToPcm(float sample) {
    if (std::isnan(sample)) return 0;
    return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.f, 1.f) * kFullScale));
}

namespace {

struct MemoryFile {
    std::span<const std::byte> bytes;
    sf_count_t offset = 0;
};

sf_count_t VirtualLength(void* user) { return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes.size()); }
sf_count_t VirtualSeek(sf_count_t offset, int whence, void* user) {
    auto* f = static_cast<MemoryFile*>(user);
    const auto size = static_cast<sf_count_t>(f->bytes.size());
    sf_count_t target = whence == SEEK_SET ? offset : whence == SEEK_CUR ? f->offset + offset : size + offset;
    f->offset = std::clamp<sf_count_t>(target, 0, size);
    return f->offset;
}
sf_count_t VirtualRead(void* out, sf_count_t count, void* user) {
    auto* f = static_cast<MemoryFile*>(user);
    const auto left = static_cast<sf_count_t>(f->bytes.size()) - f->offset;
    const auto n = std::clamp<sf_count_t>(count, 0, left);
    if (n > 0) std::memcpy(out, f->bytes.data() + f->offset, static_cast<std::size_t>(n));
    f->offset += n;
    return n;
}
sf_count_t VirtualWrite(const void*, sf_count_t, void*) { return 0; }
sf_count_t VirtualTell(void* user) { return static_cast<MemoryFile*>(user)->offset; }

/// Reads every frame of an open file as stereo at `sampleRate`. A clip at another rate is resampled block by
/// block as it is read, so that the whole clip is never held at both rates at once.
std::shared_ptr<AudioClip> Decode(SNDFILE* file, const SF_INFO& info, int sampleRate, const std::string& name) {
    if (info.channels < 1 || info.samplerate < 1) throw AudioError("'" + name + "' has no sound channels");
    // Linear interpolation: the clips are music and effects already band-limited well below either rate.
    const double ratio = static_cast<double>(info.samplerate) / sampleRate;
    std::vector<std::int16_t> out;
    // The frame count in the header may be an estimate: room for it saves growing a long song step by step.
    if (info.frames > 0) out.reserve(static_cast<std::size_t>(static_cast<double>(info.frames) / ratio + 2) * 2);
    // Input frames from `base` on that later output frames may still need, stereo.
    std::vector<float> window;
    std::size_t base = 0, inFrames = 0, next = 0;
    std::vector<float> block(4096 * static_cast<std::size_t>(info.channels));
    const auto emitWhile = [&](auto ready) {
        for (;; ++next) {
            const double at = static_cast<double>(next) * ratio;
            const auto a = std::min(static_cast<std::size_t>(at), inFrames - 1);
            const auto b = std::min(a + 1, inFrames - 1);
            if (!ready(at)) break;
            const auto t = static_cast<float>(at - static_cast<double>(a));
            for (std::size_t c = 0; c < 2; ++c)
                out.push_back(AudioClip::ToPcm(window[(a - base) * 2 + c] * (1 - t) + window[(b - base) * 2 + c] * t));
        }
    };
    for (;;) {
        const sf_count_t got = sf_readf_float(file, block.data(), 4096);
        if (got <= 0) break;
        for (sf_count_t i = 0; i < got; ++i) {
            const float* frame = block.data() + i * info.channels;
            // Mono plays on both sides; more than two channels keep the front pair.
            window.push_back(frame[0]);
            window.push_back(info.channels > 1 ? frame[1] : frame[0]);
        }
        inFrames += static_cast<std::size_t>(got);
        if (info.samplerate == sampleRate) {
            for (const float sample : window) out.push_back(AudioClip::ToPcm(sample));
            window.clear();
            base = inFrames;
            continue;
        }
        // An output frame is ready once both input frames around it have been read.
        emitWhile([&](double at) { return static_cast<std::size_t>(at) + 1 < inFrames; });
        const std::size_t keep = std::min(static_cast<std::size_t>(static_cast<double>(next) * ratio), inFrames - 1);
        window.erase(window.begin(), window.begin() + static_cast<std::ptrdiff_t>((keep - base) * 2));
        base = keep;
    }
    if (sf_error(file) != SF_ERR_NO_ERROR) throw AudioError("'" + name + "': " + sf_strerror(file));
    if (info.samplerate != sampleRate && inFrames > 0) {
        const auto outFrames = static_cast<std::size_t>(std::llround(static_cast<double>(inFrames) / ratio));
        // The last frames lean on the clip's last frame.
        emitWhile([&](double) { return next < outFrames; });
        out.resize(std::min(out.size(), outFrames * 2));
    }
    // A header that counted short leaves room from growing; give back more than a little of it.
    if (out.capacity() - out.size() > out.size() / 16) out.shrink_to_fit();
    return std::make_shared<AudioClip>(name, sampleRate, std::move(out));
}

/// Read on the calling thread, so that a worker decodes at the rate of the system that asked.
int RateOrDefault(int sampleRate) {
    if (sampleRate > 0) return sampleRate;
    auto* system = AudioSystem::Current();
    return system ? system->SampleRate() : 48000;
}

struct FileCloser {
    void operator()(SNDFILE* f) const { sf_close(f); }
};

/// Finished loads wait here until the main thread completes their tasks.
struct LoadQueue {
    std::mutex mutex;
    std::deque<std::function<void()>> done;
    int pending = 0;
};
LoadQueue& Loads() {
    // Never destroyed: a worker may finish after static destruction began.
    static auto* queue = new LoadQueue();  // NOLINT(cppcoreguidelines-owning-memory)
    return *queue;
}

Task<std::shared_ptr<AudioClip>> StartLoad(std::function<std::shared_ptr<AudioClip>()> decode) {
    TaskSource<std::shared_ptr<AudioClip>> source;
    auto task = source.GetTask();
    {
        std::lock_guard lock(Loads().mutex);
        ++Loads().pending;
    }
    std::thread([source, decode = std::move(decode)]() mutable {
        std::shared_ptr<AudioClip> clip;
        std::exception_ptr error;
        try {
            clip = decode();
        } catch (...) {
            error = std::current_exception();
        }
        std::lock_guard lock(Loads().mutex);
        Loads().done.push_back([source, clip, error]() mutable {
            if (error)
                source.TrySetException(error);
            else
                source.TrySetResult(clip);
        });
    }).detach();
    return task;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& path, int sampleRate) {
    sampleRate = RateOrDefault(sampleRate);
    SF_INFO info{};
    std::unique_ptr<SNDFILE, FileCloser> file(sf_open(path.c_str(), SFM_READ, &info));
    if (!file) throw AudioError("cannot read sound file '" + path + "': " + sf_strerror(nullptr));
    return Decode(file.get(), info, sampleRate, path);
}

std::shared_ptr<AudioClip> AudioClip::LoadBytes(std::span<const std::byte> bytes, int sampleRate,
                                                const std::string& name) {
    sampleRate = RateOrDefault(sampleRate);
    SF_VIRTUAL_IO io{VirtualLength, VirtualSeek, VirtualRead, VirtualWrite, VirtualTell};
    MemoryFile memory{bytes};
    SF_INFO info{};
    std::unique_ptr<SNDFILE, FileCloser> file(sf_open_virtual(&io, SFM_READ, &info, &memory));
    if (!file) throw AudioError("cannot decode sound '" + name + "': " + sf_strerror(nullptr));
    return Decode(file.get(), info, sampleRate, name);
}

Task<std::shared_ptr<AudioClip>> AudioClip::LoadFileAsync(std::string path, int sampleRate) {
    sampleRate = RateOrDefault(sampleRate);
    return StartLoad([path = std::move(path), sampleRate] { return LoadFile(path, sampleRate); });
}

Task<std::shared_ptr<AudioClip>> AudioClip::LoadBytesAsync(std::vector<std::byte> bytes, int sampleRate,
                                                           std::string name) {
    sampleRate = RateOrDefault(sampleRate);
    return StartLoad(
        [bytes = std::move(bytes), sampleRate, name = std::move(name)] { return LoadBytes(bytes, sampleRate, name); });
}

void AudioClip::PumpLoads() {
    std::unique_lock lock(Loads().mutex);
    // An empty deque still allocates, and most frames have nothing to hand over.
    if (Loads().done.empty()) return;
    std::deque<std::function<void()>> done;
    done.swap(Loads().done);
    Loads().pending -= static_cast<int>(done.size());
    // The completions run unlocked: one may start another load.
    lock.unlock();
    for (auto& complete : done) complete();
}

int AudioClip::PendingLoads() {
    std::lock_guard lock(Loads().mutex);
    return Loads().pending;
}

}  // namespace Engine
