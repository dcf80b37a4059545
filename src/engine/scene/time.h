#pragma once

#include <cstdint>

namespace Engine {

/// The clocks of the current step of the frame loop. Game time is scaled by TimeScale; unscaled time is not.
class Time final {
public:
    /// Seconds of game time in this step (step length times the time scale).
    static float DeltaTime() { return static_cast<float>(_delta); }
    /// Seconds of real time in this step.
    static float UnscaledDeltaTime() { return static_cast<float>(_unscaledDelta); }
    /// Game seconds since the start.
    static double TimeSinceStart() { return _time; }
    /// Real seconds since the start.
    static double UnscaledTimeSinceStart() { return _unscaledTime; }
    /// Steps run since the start.
    static std::int64_t FrameCount() { return _frameCount; }
    /// Drawn frames since the start.
    static std::int64_t DrawnFrameCount() { return _drawnFrames; }
    /// 1 by default; 0 stops game time (the pause screen does so).
    static float TimeScale() { return _timeScale; }
    static void SetTimeScale(float scale) { _timeScale = scale < 0 ? 0 : scale; }
    /// The frame rate the loop aims for: 60 until start-up sets it from the display's refresh rate.
    static int TargetFrameRate() { return _targetFrameRate; }
    static void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }
    /// Display refreshes between two shown frames: 1 (the default) waits for every refresh, 0 shows a frame as soon
    /// as it is drawn and leaves the pacing to the target frame rate.
    static int VSyncCount() { return _vSyncCount; }
    static void SetVSyncCount(int count) { _vSyncCount = count < 0 ? 0 : count; }

    /// Used by the frame loop only.
    static void AdvanceStep(double unscaled) {
        _unscaledDelta = unscaled;
        _delta = unscaled * _timeScale;
        _time += _delta;
        _unscaledTime += unscaled;
        ++_frameCount;
    }
    static void AdvanceDrawnFrame() { ++_drawnFrames; }
    static void Reset() {
        _delta = _unscaledDelta = _time = _unscaledTime = 0;
        _frameCount = _drawnFrames = 0;
        _timeScale = 1;
    }

private:
    static inline double _delta = 0, _unscaledDelta = 0, _time = 0, _unscaledTime = 0;
    static inline std::int64_t _frameCount = 0, _drawnFrames = 0;
    static inline float _timeScale = 1;
    static inline int _targetFrameRate = 60;
    static inline int _vSyncCount = 1;
};

}  // namespace Engine
