#pragma once

#include "engine/scene/component.h"
#include "kit/hardware/simple_hardware_info.h"

namespace GameKit {

/// Rates a device against a reference device: 1 means as capable as the reference.
class HardwareComparisonMethod final : public Engine::Component {
public:
    /// A mid-range phone of the game's target market: a desktop of the last years scores well above 1.3, a
    /// phone with half its memory and graphics scores below 0.8.
    static SimpleHardwareInfo DefaultBenchmark();

    /// Nothing reads it.
    bool initialized = false;
    /// Factors, 0..1, applied when the device's kind differs from the reference's.
    float desktopWeight = 1;
    float consoleWeight = 1;
    float handheldWeight = 0.7f;
    /// 1..8: above this many processors the processor part is full.
    int ignoreCoresAbove = 2;
    /// 0..1.
    float gpuMultithreadPenalty = 0.5f;
    float computePenalty = 0.5f;
    float shadowPenalty = 0.9f;
    float frequencyPenalty = 0.5f;
    SimpleHardwareInfo benchmarkHardware = DefaultBenchmark();

    float Benchmark(const SimpleHardwareInfo& targetHardware) const;
    /// Logs the running device's score and its description.
    void BenchmarkWithCurrentHardware() const;
};

}  // namespace GameKit
