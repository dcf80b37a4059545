/*
 * Times how long the probe's sound takes to reach the audio callback and publishes the result
 * through process-wide atomics. Awake gathers the audio settings and installs a filter that passes
 * each buffer to Scan; Start schedules Close for the end of the frame. Scan and Close compete for
 * one claim flag, and the measured flag is stored last, after the values it guards.
 */
#include "game/sound/audio_latency_estimator.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"

#include <algorithm>
#include <thread>

namespace Cadenzo {

void AudioLatencyEstimator::Awake() {
    if (auto* audio = Engine::AudioSystem::Current()) {
        bufferLength = audio->BufferFrames();
        // The buffer counts once: 1024 frames at 48000 Hz give a buffer term of about 0.0213 s.
        numBuffers = 1;
        sampleRate = audio->SampleRate();
    }
    // A clock set before Awake is kept.
    if (!dspClock)
        dspClock = [] {
            // The system is looked up on each call, so the stored function holds no pointer that
            // could go stale.
            auto* audio = Engine::AudioSystem::Current();
            return audio ? audio->DspTime() : 0.0;
        };
    Engine::AudioSource* source = GetGameObject().GetComponent<Engine::AudioSource>();
    if (!source) source = &GetGameObject().AddComponent<Engine::AudioSource>();
    // The mix may still hold the filter after this object is gone: it keeps copies of the inputs, not `this`.
    source->SetFilter([inputs = Inputs{playRequestTime, bufferLength, numBuffers, sampleRate, dspClock}](
                          std::span<float> data, int) { Scan(data, inputs); });
}

void AudioLatencyEstimator::Start() { CloseAtEndOfFrame().Forget(); }

Engine::Task<> AudioLatencyEstimator::CloseAtEndOfFrame() {
    co_await Engine::EndOfFrame();
    Close();
}

void AudioLatencyEstimator::Close() {
    // exchange both claims and tells who was first: false means Close won and Scan can no longer
    // publish.
    if (_claimed.exchange(true, std::memory_order_acq_rel)) {
        // The callback claimed first: let its publication finish, so that the 0 below is the last word.
        while (!_measured.load(std::memory_order_acquire)) std::this_thread::yield();
        // _logged is process-wide, so a later probe's Close does not repeat the lines.
        if (_byCallback.load() && !_logged.exchange(true)) {
            Engine::Log::Info("[AudioLatency] DSP delay: {:.4f} sec", _dspDelay.load());
            Engine::Log::Info("[AudioLatency] System buffer latency: {:.4f} sec", _bufferLatency.load());
            Engine::Log::Info("[AudioLatency] ≈ Estimated total latency: {:.4f} sec", _estimatedLatencySeconds.load());
        }
    }
    _estimatedLatencySeconds.store(0, std::memory_order_release);
    _measured.store(true, std::memory_order_release);
}

void AudioLatencyEstimator::OnAudioFilterRead(std::span<float> data, int channels) {
    // Uses the fields as they are now, whereas the filter installed in Awake keeps the copies made
    // there.
    Scan(data, Inputs{playRequestTime, bufferLength, numBuffers, sampleRate, dspClock});
}

void AudioLatencyEstimator::Scan(std::span<const float> data, const Inputs& in) {
    if (_measured.load(std::memory_order_acquire)) return;
    const bool audible = std::ranges::any_of(data, [](float s) { return s > 0.001f; });
    if (!audible) return;
    bool expected = false;
    // Only one caller can turn the claim from false to true; a Scan that loses leaves without
    // writing.
    if (!_claimed.compare_exchange_strong(expected, true, std::memory_order_acq_rel)) return;
    const double dspDelay = (in.dspClock ? in.dspClock() : 0.0) - in.playRequestTime;
    const double bufferLatency =
        in.sampleRate > 0 ? static_cast<double>(in.bufferLength) * in.numBuffers / in.sampleRate : 0.0;
    // Clock 10.25, request 10.10 and a 0.0213 s buffer give about 0.171 s. A request time left at
    // 0 with the clock at 30 is cut to 1.
    const float estimate = static_cast<float>(std::clamp(dspDelay + bufferLatency, 0.0, 1.0));
    // Relaxed is enough for these stores: the release store of _measured below makes them visible
    // to a thread that reads the flag with acquire.
    _dspDelay.store(static_cast<float>(dspDelay), std::memory_order_relaxed);
    _bufferLatency.store(static_cast<float>(bufferLatency), std::memory_order_relaxed);
    _byCallback.store(true, std::memory_order_relaxed);
    _estimatedLatencySeconds.store(estimate, std::memory_order_release);
    _measured.store(true, std::memory_order_release);
}

void AudioLatencyEstimator::ResetForTests() {
    _claimed.store(false);
    _estimatedLatencySeconds.store(0);
    _measured.store(false);
    _dspDelay.store(0);
    _bufferLatency.store(0);
    _byCallback.store(false);
    _logged.store(false);
}

}  // namespace Cadenzo
