#pragma once

#include "engine/platform/keyboard_fingers.h"
#include "engine/platform/pointer_collector.h"
#include "engine/scene/runtime.h"

#include <cstdint>
#include <map>

namespace Engine {

/// The system's event pump as a part of the frame loop. At the start of each drawn frame it reads the window's
/// events, turns the pointer (finger 0), touches, wheel, text and keys into the frame's input (with the keyboard
/// fingers added), and raises the app notices; at the start of each step it hands the input to that step.
class PlatformEvents final : public RuntimeSystem {
public:
    /// With `pumpSystem` false no system events are read (the driver and tests feed the collector).
    explicit PlatformEvents(bool pumpSystem = true);
    ~PlatformEvents() override;
    PlatformEvents(const PlatformEvents&) = delete;
    PlatformEvents& operator=(const PlatformEvents&) = delete;

    /// The newest living instance, or nullptr.
    static PlatformEvents* Current();

    PointerCollector& Collector() { return _collector; }
    KeyboardFingers& Fingers() { return _fingers; }
    void SetPixelMapping(PointerCollector::PixelMapping mapping) { _collector.SetPixelMapping(std::move(mapping)); }

    /// Reads the pending system events into the collector; may be called more than once a frame.
    void Pump();

    double AdjustFrameTime(double seconds) override {
        _frameSeconds = seconds;
        return seconds;
    }
    void BeginFrame() override;
    void BeginStep(int index, int count) override;

private:
    PointerCollector _collector;
    KeyboardFingers _fingers;
    Input::Frame _frame;                    ///< filled each frame, its buffers traded with the input's
    std::map<std::int64_t, int> _touchIds;  ///< system finger → finger id
    bool _pump;
    double _frameSeconds = 0;
    PlatformEvents* _previous = nullptr;
};

}  // namespace Engine
