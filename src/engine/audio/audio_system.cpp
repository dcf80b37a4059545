#include "engine/audio/audio_system.h"

#include "engine/core/log.h"
#include "engine/scene/time.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cmath>
#include <cstring>

namespace Engine {

namespace {

AudioSystem* g_current = nullptr;

void DeviceCallback(void* user, Uint8* stream, int bytes) {
    static_cast<AudioMixer*>(user)->Render(reinterpret_cast<float*>(stream),
                                           bytes / static_cast<int>(2 * sizeof(float)));
}

void IgnoreSoundLibraryError(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card, the ALSA library prints its own trail of errors straight to standard error (eight lines on
/// a bare machine) before SDL hands back the reason, which the one warning below already carries. SDL loads the
/// library by name at run time, so it is loaded here first, kept loaded, and given a handler that drops them.
void QuietSoundLibrary() {
    static const bool quiet = [] {
        void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
        if (!library) return false;
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(library, "snd_lib_error_set_handler"));
        return setHandler && setHandler(IgnoreSoundLibraryError) == 0;
    }();
    (void)quiet;
}

}  // namespace

AudioSystem::AudioSystem() : AudioSystem(Options{}) {}

AudioSystem::AudioSystem(Options options)
    : _mixer(options.sampleRate == 44100 ? 44100 : 48000),
      _device(options.device),
      _bufferFrames(std::clamp(options.bufferFrames, 64, 512)),
      _rateScale(options.rateScale > 0 ? options.rateScale : 1),
      _previous(g_current) {
    g_current = this;
    _mixer.MarkFrame(static_cast<std::int64_t>(kHoldSeconds * SampleRate()));
    if (_device == Device::Sound) OpenDevice();
}

AudioSystem::~AudioSystem() {
    CloseDevice();
    if (g_current == this) g_current = _previous;
}

AudioSystem* AudioSystem::Current() { return g_current; }

void AudioSystem::OpenDevice() {
    std::string problem;
    QuietSoundLibrary();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        problem = SDL_GetError();
    } else {
        _sdlAudioInit = true;
        const char* driver = SDL_GetCurrentAudioDriver();
        // The dummy and disk drivers play into nothing on their own clock: treat them as no sound card.
        if (!driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "disk") == 0) {
            problem = std::string("no sound card (driver ") + (driver ? driver : "none") + ")";
        } else {
            SDL_AudioSpec want{};
            want.freq = SampleRate();
            want.format = AUDIO_F32SYS;
            want.channels = 2;
            want.samples = static_cast<Uint16>(_bufferFrames);
            want.callback = DeviceCallback;
            want.userdata = &_mixer;
            SDL_AudioSpec got{};
            _sdlDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
            if (_sdlDevice == 0) problem = SDL_GetError();
        }
    }
    if (!problem.empty()) {
        Log::Warning("Audio: {}; playing silently on the frame clock", problem);
        CloseDevice();
        _device = Device::Silent;
        return;
    }
    SDL_PauseAudioDevice(_sdlDevice, 0);
}

void AudioSystem::CloseDevice() {
    if (_sdlDevice) SDL_CloseAudioDevice(_sdlDevice);
    _sdlDevice = 0;
    if (_sdlAudioInit) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    _sdlAudioInit = false;
}

AudioMixerGroup& AudioSystem::Group(const std::string& name) {
    auto it = _groups.find(name);
    if (it == _groups.end()) it = _groups.emplace(name, std::make_unique<AudioMixerGroup>(name)).first;
    return *it->second;
}

void AudioSystem::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume, AudioMixerGroup* group) {
    _mixer.PlayOneShot(std::move(clip), volume, group);
}

std::vector<float> AudioSystem::Advance(int frames) {
    std::vector<float> out(static_cast<std::size_t>(std::max(0, frames)) * 2);
    for (int done = 0; done < frames;) {
        const int n = std::min(_bufferFrames, frames - done);
        _mixer.Render(out.data() + static_cast<std::size_t>(done) * 2, n);
        done += n;
    }
    return out;
}

double AudioSystem::AdjustFrameTime(double seconds) {
    if (!(seconds > 0)) seconds = 0;
    if (_device == Device::Silent) {
        _silentCarry += seconds * _rateScale * SampleRate();
        const auto frames = static_cast<int>(std::floor(_silentCarry));
        _silentCarry -= frames;
        _silentBuffer.resize(static_cast<std::size_t>(_bufferFrames) * 2);
        for (int done = 0; done < frames;) {
            const int n = std::min(_bufferFrames, frames - done);
            _mixer.Render(_silentBuffer.data(), n);
            done += n;
        }
    }
    const std::int64_t played = _mixer.Played();
    const double heard = static_cast<double>(played - _lastPlayed) / SampleRate();

    double out;
    const auto holdFrames = static_cast<std::int64_t>(kHoldSeconds * SampleRate());
    if (played - _lastPlayed >= holdFrames && seconds > heard) {
        // The mix held through a stall: the game only moves on by what was heard.
        out = heard;
    } else {
        // Steer a tenth of the gap per frame, never more than a few percent of the frame.
        const double gap = _lag + heard - seconds;
        out = seconds + std::clamp(0.1 * gap, -kMaxSteer * seconds, kMaxSteer * seconds);
    }
    _lag += heard - out;
    // The frame loop cuts the frame the same way; a source started before its first step catches up all of them.
    _frameSteps = std::max(1, static_cast<int>(std::ceil(out / Runtime::kMaxStep - 1e-9)));
    _frameStep = out / _frameSteps;
    _lastPlayed = played;
    _mixer.MarkFrame(holdFrames);
    return out;
}

void AudioSystem::BeginFrame() {
    _stepIndex = -1;
    _stepCount = _frameSteps;
    _stepSeconds = _frameStep;
    AudioClip::PumpLoads();
}

void AudioSystem::EndFrame() { _stepIndex = _stepCount - 1; }

void AudioSystem::BeginStep(int index, int count) {
    _stepIndex = index;
    _stepCount = count;
    _stepSeconds = Time::UnscaledDeltaTime();
}

}  // namespace Engine
