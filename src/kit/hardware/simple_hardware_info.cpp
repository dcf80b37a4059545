#include "kit/hardware/simple_hardware_info.h"

#include "engine/core/json_mapping.h"
#include "engine/core/text_format.h"
#include "engine/platform/device.h"

#include <algorithm>
#include <cmath>

namespace GameKit {

namespace {

constexpr int kFallbackMhz = 2000;
constexpr int kFallbackMemoryMiB = 4096;

/// "... @ 3.20GHz" -> 3200; 0 when the name gives no clock.
int MhzFromName(std::string_view name) {
    const auto at = name.rfind('@');
    if (at == std::string_view::npos) return 0;
    std::string_view rest = name.substr(at + 1);
    const auto unit = rest.find("GHz");
    if (unit == std::string_view::npos) return 0;
    const auto ghz = Engine::TryParseDouble(rest.substr(0, unit));
    if (!ghz || !(*ghz > 0 && *ghz < 100)) return 0;
    return int(std::lround(*ghz * 1000));
}

}  // namespace

SimpleHardwareInfo SimpleHardwareInfo::CurrentHardware() {
    Facts facts;
#if defined(__ANDROID__)
    facts.handheld = true;
#endif
    facts.cpuCores = Engine::Device::CpuCores();
    facts.cpuMhz = Engine::Device::CpuMhz();
    facts.cpuName = Engine::Device::CpuName();
    facts.systemMemoryMiB = Engine::Device::SystemMemoryMiB();
    return FromFacts(facts);
}

SimpleHardwareInfo SimpleHardwareInfo::FromFacts(const Facts& facts) {
    SimpleHardwareInfo info;
    info.deviceType = facts.handheld ? DeviceType::Handheld : DeviceType::Desktop;
    // The renderer is OpenGL ES 3.0: no compute shaders, shadows drawn by the game itself.
    info.gpuDeviceType = GraphicsDeviceType::OpenGLES3;
    info.gpuShaderLevel = 45;
    info.supportsComputeShaders = false;
    info.supportsShadows = true;
    info.gpuMultiThread = false;
    info.maxTextureSize = 8192;
    info.processorCount = std::max(facts.cpuCores, 1);
    info.processorFrequency = std::max(facts.cpuMhz, MhzFromName(facts.cpuName));
    // A desktop reports the momentary clock, which idles far below the nominal one; no desktop processor of the
    // last fifteen years runs below 2 GHz nominal.
    if (info.processorFrequency <= 0 || !facts.handheld)
        info.processorFrequency = std::max(info.processorFrequency, kFallbackMhz);
    info.systemMemory = facts.systemMemoryMiB > 0 ? facts.systemMemoryMiB : kFallbackMemoryMiB;
    // Graphics memory is not reported through OpenGL ES; a phone shares about a quarter of its memory with the
    // GPU, a desktop has a card or a larger share.
    info.gpuMemory = std::clamp(facts.handheld ? info.systemMemory / 4 : info.systemMemory / 2, 256, 8192);
    return info;
}

std::string SimpleHardwareInfo::ToJson() const { return Engine::Serialize(*this, 2); }

}  // namespace GameKit
