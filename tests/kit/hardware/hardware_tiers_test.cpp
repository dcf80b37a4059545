/*
 * Checks how a device is scored against a reference, what the hardware probe reports for known and
 * unknown facts, and how a score picks a quality level. The first three tests work on plain
 * values: facts become a SimpleHardwareInfo, Benchmark turns that into a score, and
 * ResolutionScale or Choose maps the score to a tier. The last test runs the same chain through
 * components on a scene object, where the outcome is read back from the static QualityLevel.
 */
#include "engine/scene/runtime.h"
#include "kit/hardware/auto_quality_by_hardware_info.h"
#include "kit/hardware/hardware_comparison_method.h"
#include "kit/samples/hardware_info_sample.h"

#include <gtest/gtest.h>

namespace GameKit {
namespace {

/// The render scale a score gets in the game's resolution tiers.
float ResolutionScale(float score) {
    // The comparisons are strict, so a score exactly on a limit falls to the tier below it: 1.3
    // gives 0.9, and the reference's own score of 1.0 gives 0.8.
    if (score > 1.3f) return 1.0f;
    if (score > 1.0f) return 0.9f;
    if (score > 0.8f) return 0.8f;
    if (score > 0.6f) return 0.6f;
    return 0.5f;
}

TEST(HardwareComparison, ScoresAgainstTheReference) {
    HardwareComparisonMethod method;
    const SimpleHardwareInfo reference = method.benchmarkHardware;
    EXPECT_FLOAT_EQ(method.Benchmark(reference), 1.0f);

    // Each case changes a fresh copy of the reference, so cases do not add up. The method is
    // captured by reference, so a later change to benchmarkHardware counts here too.
    auto with = [&](auto change) {
        SimpleHardwareInfo t = reference;
        change(t);
        return method.Benchmark(t);
    };
    // The ordinary score is the mean of three parts. With two processors one part drops to 0.25,
    // so the result is 2.25 / 3 = 0.75.
    EXPECT_FLOAT_EQ(with([](auto& t) { t.processorCount = 2; }), (1 + 0.25f + 1) / 3);
    // Missing shadow support and a slow clock pull down the whole score, not just one of the three
    // parts.
    EXPECT_FLOAT_EQ(with([](auto& t) { t.supportsShadows = false; }), 0.1f);
    EXPECT_FLOAT_EQ(with([](auto& t) { t.processorFrequency = 1600; }), 0.3f) << "80 % of the clock";
    // A part may exceed 1: memory counts 2 here, which gives (1 + 1 + 2) / 3.
    EXPECT_FLOAT_EQ(with([](auto& t) { t.systemMemory = 8192; }), 4.0f / 3);

    // Now the reference has a feature the device lacks, which halves one part: 2.5 / 3 is about
    // 0.83.
    method.benchmarkHardware.gpuMultiThread = true;
    EXPECT_FLOAT_EQ(method.Benchmark(reference), (0.5f + 1 + 1) / 3);
    method.benchmarkHardware = reference;

    method.benchmarkHardware.deviceType = DeviceType::Desktop;
    EXPECT_FLOAT_EQ(method.Benchmark(reference), 0.7f) << "a handheld against a desktop";
    method.benchmarkHardware.deviceType = DeviceType::Handheld;
    // The device type counts in one direction only; a desktop gains nothing over a handheld
    // reference.
    EXPECT_FLOAT_EQ(with([](auto& t) { t.deviceType = DeviceType::Desktop; }), 1.0f);
}

TEST(HardwareProbe, NeverReportsZeroAndAnOrdinaryDesktopGetsFullResolution) {
    // With no facts at all the probe must still give usable positive values, because scoring
    // compares against them.
    const SimpleHardwareInfo unknown = SimpleHardwareInfo::FromFacts({});
    EXPECT_EQ(unknown.processorFrequency, 2000);
    EXPECT_EQ(unknown.processorCount, 1);
    EXPECT_GT(unknown.systemMemory, 0);
    EXPECT_GT(unknown.gpuMemory, 0);

    const SimpleHardwareInfo current = SimpleHardwareInfo::CurrentHardware();
    EXPECT_GT(current.processorFrequency, 0);
    EXPECT_GT(current.processorCount, 0);
    EXPECT_GT(current.systemMemory, 0);

    HardwareComparisonMethod method;
    // The facts are, in order, the handheld flag, processor count, clock in MHz, processor name
    // and memory in MB.
    const struct {
        const char* what;
        SimpleHardwareInfo::Facts facts;
    } desktops[] = {
        {"idling at 800 MHz", {false, 8, 800, "Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz", 16384}},
        {"no clock in its name", {false, 6, 1400, "AMD Ryzen 5 3600 6-Core Processor", 16384}},
        {"nothing known but 8 GB", {false, 4, 0, "", 8192}},
        {"a small one", {false, 4, 2100, "", 4096}},
    };
    for (const auto& d : desktops) {
        const SimpleHardwareInfo info = SimpleHardwareInfo::FromFacts(d.facts);
        EXPECT_EQ(info.deviceType, DeviceType::Desktop);
        // Reported clocks of 800, 1400 and 0 must all come out at 2000 or more, or a slow reading
        // would drag a desktop into a lower tier.
        EXPECT_GE(info.processorFrequency, 2000) << d.what;
        EXPECT_EQ(ResolutionScale(method.Benchmark(info)), 1.0f) << d.what << ": " << method.Benchmark(info);
    }
    // The 3.20GHz in the processor name wins over the reported 800.
    EXPECT_EQ(SimpleHardwareInfo::FromFacts(desktops[0].facts).processorFrequency, 3200);

    // Phones keep their reported clock and land lower.
    const auto phone = SimpleHardwareInfo::FromFacts({true, 8, 2000, "", 4096});
    EXPECT_EQ(ResolutionScale(method.Benchmark(phone)), 0.8f);
    const auto weakPhone = SimpleHardwareInfo::FromFacts({true, 4, 1800, "", 2048});
    // The desktop minimum of 2000 does not apply to a handheld.
    EXPECT_EQ(weakPhone.processorFrequency, 1800);
    EXPECT_EQ(ResolutionScale(method.Benchmark(weakPhone)), 0.5f);
}

TEST(QualityProfiles, TheFirstReachedProfileInRangeOrder) {
    auto table = AutoQualityByHardwareInfo::DefaultProfiles();
    // Puts the table out of order: a, b, c is reversed to c, b, a and then becomes b, c, a.
    std::reverse(table.begin(), table.end());
    std::swap(table[0], table[1]);
    AutoQualityByHardwareInfo::SortByRange(table);
    ASSERT_EQ(table[0].range, ProfileRange::High);
    ASSERT_EQ(table[2].range, ProfileRange::Low);
    const struct {
        float score;
        int level;
    } cases[] = {{1.0f, 0}, {1.3f, 1}, {1.4f, 2}, {0.5f, 0}, {-2.0f, 0}, {9.0f, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(AutoQualityByHardwareInfo::Choose(table, c.score)->qualityProflieIndex, c.level);
    // An empty table has no profile to point to, so callers must check for null.
    EXPECT_EQ(AutoQualityByHardwareInfo::Choose({}, 1.0f), nullptr);
}

TEST(QualityProfiles, ApplyScoresTheRunningDeviceOnItsObject) {
    Engine::Runtime runtime;
    runtime.Scenes().Register("Main", [](Engine::Scene&) {});
    runtime.Scenes().LoadSceneAsync("Main");
    runtime.RunFrame(1.0 / 60);
    runtime.RunFrame(1.0 / 60);
    auto& object = runtime.Scenes().ActiveScene()->CreateObject("Quality");
    // Keeps the components from waking until the reference below is set; activation then triggers
    // the callOnAwake path.
    object.SetActive(false);
    auto& method = object.AddComponent<HardwareComparisonMethod>();
    auto& quality = object.AddComponent<AutoQualityByHardwareInfo>();
    quality.callOnAwake = true;
    // A reference far weaker than anything: every device reaches the highest profile.
    method.benchmarkHardware.gpuMemory = 1;
    method.benchmarkHardware.systemMemory = 1;
    method.benchmarkHardware.processorFrequency = 1;
    // Starts from another level, so the 2 read after activation can only come from ApplyQuality
    // having run.
    QualityLevel::Set(0);
    object.SetActive(true);
    EXPECT_EQ(QualityLevel::Current(), 2) << "applied on creation";

    method.benchmarkHardware = SimpleHardwareInfo::CurrentHardware();
    EXPECT_EQ(quality.ApplyQuality(), 0) << "as capable as the reference";
    EXPECT_EQ(QualityLevel::Current(), 0);

    // The sample reads the same: a device as capable as the reference scores 1 and gets level 0.
    auto& sample = object.AddComponent<HardwareInfoSample>();
    sample.comparison = Engine::Handle<HardwareComparisonMethod>(method);
    sample.autoQuality = Engine::Handle<AutoQualityByHardwareInfo>(quality);
    const std::string shown = sample.ShowInfo();
    EXPECT_EQ(shown.substr(0, shown.find('\n')), "score : 1");
    EXPECT_NE(shown.find("\"processorFrequency\""), std::string::npos);
    EXPECT_EQ(shown.substr(shown.rfind('\n') + 1), "qualityIndex : 0");

    // Without profiles the call reports -1 and leaves the current level as it was.
    quality.profileQualities.clear();
    EXPECT_EQ(quality.ApplyQuality(), -1);
    EXPECT_EQ(QualityLevel::Current(), 0);
}

}  // namespace
}  // namespace GameKit
