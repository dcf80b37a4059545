/*
 * Scores a device against benchmarkHardware by averaging graphics, processor and memory ratios,
 * then adjusting for missing features, a lower clock and a different device kind. The reference's
 * figures are divisors, so they must not be zero.
 */
#include "kit/hardware/hardware_comparison_method.h"

#include "engine/core/log.h"

namespace GameKit {

SimpleHardwareInfo HardwareComparisonMethod::DefaultBenchmark() {
    SimpleHardwareInfo r;
    r.deviceType = DeviceType::Handheld;
    r.gpuDeviceType = GraphicsDeviceType::OpenGLES3;
    r.gpuMemory = 1024;
    r.gpuMultiThread = false;
    r.gpuShaderLevel = 45;
    r.maxTextureSize = 8192;
    r.systemMemory = 4096;
    r.processorCount = 8;
    r.processorFrequency = 2000;
    r.supportsComputeShaders = false;
    r.supportsShadows = true;
    return r;
}

float HardwareComparisonMethod::Benchmark(const SimpleHardwareInfo& t) const {
    const SimpleHardwareInfo& r = benchmarkHardware;
    float weight = 1;
    // A device of the reference's own kind keeps weight 1, so handheldWeight has no effect against
    // the default handheld reference.
    if (t.deviceType != r.deviceType) {
        switch (t.deviceType) {
            case DeviceType::Handheld:
                weight = handheldWeight;
                break;
            case DeviceType::Console:
                weight = consoleWeight;
                break;
            case DeviceType::Desktop:
                weight = desktopWeight;
                break;
            case DeviceType::Unknown:
                weight = 1;
                break;
        }
    }
    // The ratios multiply, so shortfalls compound: half the memory and half the texture size leave
    // a quarter.
    float graphics = (float(t.gpuMemory) / float(r.gpuMemory)) * (float(t.gpuShaderLevel) / float(r.gpuShaderLevel)) *
                     (float(t.maxTextureSize) / float(r.maxTextureSize));
    if (!t.gpuMultiThread && r.gpuMultiThread) graphics -= graphics * gpuMultithreadPenalty;
    // With the default limit of 2, three cores already count as 1, while two against the
    // reference's eight give 0.25.
    const float processor =
        t.processorCount > ignoreCoresAbove ? 1.f : float(t.processorCount) / float(r.processorCount);
    const float memory = float(t.systemMemory) / float(r.systemMemory);
    float score = (graphics + processor + memory) / 3.f;
    // A feature counts only when the reference has it. At the default penalty of 0.9, a device
    // without shadows keeps a tenth of its score.
    if (r.supportsShadows && !t.supportsShadows) score *= 1.f - shadowPenalty;
    if (r.supportsComputeShaders && !t.supportsComputeShaders) score *= 1.f - computePenalty;
    if (t.processorFrequency < r.processorFrequency)
        score *= float(t.processorFrequency) / float(r.processorFrequency) - frequencyPenalty;
    return weight * score;
}

void HardwareComparisonMethod::BenchmarkWithCurrentHardware() const {
    const SimpleHardwareInfo current = SimpleHardwareInfo::CurrentHardware();
    Engine::Log::Info("score : {}", Benchmark(current));
    Engine::Log::Info(current.ToJson());
}

}  // namespace GameKit
