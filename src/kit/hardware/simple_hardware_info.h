#pragma once

#include "engine/core/enum_names.h"
#include "engine/core/fields.h"

#include <string>
#include <string_view>

namespace GameKit {

enum class DeviceType { Unknown = 0, Handheld = 1, Console = 2, Desktop = 3 };

/// The graphics interface in use.
enum class GraphicsDeviceType { Unknown = 0, OpenGLES3 = 1, OpenGLCore = 2, Vulkan = 3, Metal = 4, Direct3D11 = 5 };

}  // namespace GameKit

template <>
struct Engine::EnumNames<GameKit::DeviceType> {
    static constexpr std::pair<GameKit::DeviceType, std::string_view> values[] = {
        {GameKit::DeviceType::Unknown, "Unknown"},
        {GameKit::DeviceType::Handheld, "Handheld"},
        {GameKit::DeviceType::Console, "Console"},
        {GameKit::DeviceType::Desktop, "Desktop"}};
};

template <>
struct Engine::EnumNames<GameKit::GraphicsDeviceType> {
    static constexpr std::pair<GameKit::GraphicsDeviceType, std::string_view> values[] = {
        {GameKit::GraphicsDeviceType::Unknown, "Unknown"},
        {GameKit::GraphicsDeviceType::OpenGLES3, "OpenGLES3"},
        {GameKit::GraphicsDeviceType::OpenGLCore, "OpenGLCore"},
        {GameKit::GraphicsDeviceType::Vulkan, "Vulkan"},
        {GameKit::GraphicsDeviceType::Metal, "Metal"},
        {GameKit::GraphicsDeviceType::Direct3D11, "Direct3D11"}};
};

namespace GameKit {

/// What a device can do, as far as the quality choice cares.
struct SimpleHardwareInfo {
    DeviceType deviceType = DeviceType::Handheld;
    GraphicsDeviceType gpuDeviceType = GraphicsDeviceType::Vulkan;
    /// MB.
    int gpuMemory = 3000;
    bool gpuMultiThread = false;
    /// Shader capability level (45: OpenGL ES 3.0 class, 50: with compute).
    int gpuShaderLevel = 50;
    /// Pixels, the largest texture side.
    int maxTextureSize = 16000;
    /// MB.
    int systemMemory = 4000;
    int processorCount = 8;
    /// MHz.
    int processorFrequency = 2500;
    bool supportsComputeShaders = true;
    bool supportsShadows = true;

    /// The running device, from Engine::Device.
    static SimpleHardwareInfo CurrentHardware();

    /// The facts the probe reads, and how it fills the record from them.
    struct Facts {
        bool handheld = false;
        int cpuCores = 0;
        /// MHz as the system reports it; 0 when unknown.
        int cpuMhz = 0;
        /// Such as "Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz"; a clock in the name is the processor's nominal one.
        std::string cpuName;
        /// MiB; 0 when unknown.
        int systemMemoryMiB = 0;
    };
    /// Never reports a processor count, clock or memory of 0: unknown values take safe estimates. A clock is never
    /// below the nominal clock in the processor's name, and a desktop's never below 2000 MHz, since a desktop
    /// reports its momentary, often idle, clock.
    static SimpleHardwareInfo FromFacts(const Facts& facts);

    /// Indented JSON keyed by the field names, for log lines.
    std::string ToJson() const;

    static constexpr auto Fields() {
        using S = SimpleHardwareInfo;
        return Engine::Fields(
            Engine::Field("deviceType", &S::deviceType), Engine::Field("gpuDeviceType", &S::gpuDeviceType),
            Engine::Field("gpuMemory", &S::gpuMemory), Engine::Field("gpuMultiThread", &S::gpuMultiThread),
            Engine::Field("gpuShaderLevel", &S::gpuShaderLevel), Engine::Field("maxTextureSize", &S::maxTextureSize),
            Engine::Field("systemMemory", &S::systemMemory), Engine::Field("processorCount", &S::processorCount),
            Engine::Field("processorFrequency", &S::processorFrequency),
            Engine::Field("supportsComputeShaders", &S::supportsComputeShaders),
            Engine::Field("supportsShadows", &S::supportsShadows));
    }
};

}  // namespace GameKit
