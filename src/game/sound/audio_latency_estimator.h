#pragma once

#include "engine/core/task.h"
#include "engine/scene/component.h"

#include <atomic>
#include <functional>
#include <span>

namespace Cadenzo {

/// Publishes, process-wide, an estimate of the audio output latency and a flag that says it is final. The start-up
/// waits for the flag; every gameplay scene copies the estimate into the song's audio offset. The audio callback can
/// time the first audible sample of the probe's own source; the start step closes the measurement at the end of the
/// first frame with an estimate of 0 s, which stands from then on.
///
/// The pair is shared with the audio thread without a lock: a writer stores the estimate before it sets the flag,
/// so a reader that sees the flag reads a complete estimate.
class AudioLatencyEstimator final : public Engine::Component {
public:
    /// The estimate is final.
    static bool Measured() { return _measured.load(std::memory_order_acquire); }
    /// Seconds, within 0 to 1; 0 at process start.
    static float GetEstimatedLatencySeconds() { return _estimatedLatencySeconds.load(std::memory_order_acquire); }

    /// The audio clock (seconds) at which the probe sound was asked to play.
    double playRequestTime = 0;
    /// The audio system's buffer length (samples), number of buffers and output rate (Hz); a rate of 0 gives a
    /// buffer term of 0.
    int bufferLength = 0;
    int numBuffers = 0;
    int sampleRate = 0;
    /// The audio clock, seconds; the current audio system's played time by default. Called on the audio thread.
    std::function<double()> dspClock;

    /// The audio-thread callback: closes the measurement at the first sample above 0.001 (negative samples never
    /// count) with the DSP delay plus the buffer latency, clamped to 0..1. Returns at once once measured.
    void OnAudioFilterRead(std::span<float> data, int channels);

    /// Forgets every measurement (tests).
    static void ResetForTests();

protected:
    void Awake() override;
    void Start() override;

private:
    struct Inputs {
        double playRequestTime;
        int bufferLength, numBuffers, sampleRate;
        std::function<double()> dspClock;
    };
    static void Scan(std::span<const float> data, const Inputs& inputs);
    Engine::Task<> CloseAtEndOfFrame();
    static void Close();

    static inline std::atomic<bool> _measured{false};
    static inline std::atomic<float> _estimatedLatencySeconds{0};
    /// Set by whoever publishes first; the loser of the claim does not write, so the callback never lands after
    /// the start step's 0.
    static inline std::atomic<bool> _claimed{false};
    /// What the callback measured, for the log lines written on the main thread.
    static inline std::atomic<float> _dspDelay{0}, _bufferLatency{0};
    static inline std::atomic<bool> _byCallback{false}, _logged{false};
};

}  // namespace Cadenzo
