/*
 * Checks the facts Device reports about the machine: country, processor, unique id and settable
 * values. The two parsers take text directly, while the rest lives in process-wide state. Tests
 * that use that state call Reset first, and again before they end where they have changed it.
 */
#include "engine/platform/device.h"

#include "engine/platform/paths.h"
#include "engine/platform/test_folder.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using Testing::TestFolder;

TEST(Device, CountryComesFromTheLocale) {
    struct Case {
        const char* locale;
        const char* country;
    };
    // A country is two letters after the underscore, upper-cased, with any encoding or modifier
    // cut off. "419" and "1X" do not qualify and fall back to US.
    for (const Case& c : {Case{"en_GB.UTF-8", "GB"}, Case{"de_DE@euro", "DE"}, Case{"pt_br", "BR"},
                          Case{"fr_FR.ISO-8859-1@x", "FR"}, Case{"C", "US"}, Case{"POSIX", "US"}, Case{"", "US"},
                          Case{"C.UTF-8", "US"}, Case{"es_419.UTF-8", "US"}, Case{"en_1X", "US"}})
        EXPECT_EQ(c.country, Device::CountryFromLocale(c.locale)) << c.locale;
}

TEST(Device, CpuInfoIsParsedWithoutTheLocaleAndTheClockIsNeverZero) {
    const auto x86 = Device::ParseCpuInfo(
        "processor\t: 0\nmodel name\t: AMD EPYC 7B13\ncpu MHz\t\t: 2449.998\n\nprocessor\t: 1\ncpu MHz : 100\n");
    EXPECT_EQ("AMD EPYC 7B13", x86.name);
    // The value is rounded, not truncated, and the first processor's clock wins over the later
    // 100.
    EXPECT_EQ(2450, x86.mhz);
    // Zero stands for an unknown clock; BogoMIPS is not used in its place.
    EXPECT_EQ(0, Device::ParseCpuInfo("processor : 0\nBogoMIPS : 50.00\ncpu MHz : nan\n").mhz);
    EXPECT_EQ(0, Device::ParseCpuInfo("").mhz);

    Device::Reset();
    EXPECT_GT(Device::CpuMhz(), 0);
    EXPECT_GT(Device::CpuCores(), 0);
    EXPECT_GT(Device::SystemMemoryMiB(), 0);
    EXPECT_FALSE(Device::CpuName().empty());
}

TEST(Device, TheUniqueIdIsMadeOnceAndKeptInTheDataFolder) {
    TestFolder folder;
    // Must come before the id is first asked for, so that it is stored in the test's folder.
    Paths::Configure({.assetRoot = {}, .assetOverride = {}, .dataDir = folder / "data"});
    Device::Reset();
    const std::string id = Device::UniqueId();
    EXPECT_GE(id.size(), 16u);
    // Forgets the id in memory, so the equal value below has to come from the file.
    Device::Reset();
    EXPECT_EQ(id, Device::UniqueId());

    Device::SetUniqueId("driver-id");
    EXPECT_EQ("driver-id", Device::UniqueId());
    Device::Reset();
    EXPECT_EQ(id, Device::UniqueId()) << "a replaced id is not written";

    folder.Write("data/device_id", "bad id with spaces\n");
    Device::Reset();
    EXPECT_NE("bad id with spaces", Device::UniqueId());
    Device::Reset();
    Paths::Configure({});
}

TEST(Device, SettableFactsHaveSafeDefaults) {
    Device::Reset();
    EXPECT_FALSE(Device::HasInternet()) << "no server configured, no internet";
    EXPECT_EQ(60, Device::DisplayRefreshHz());
    Device::SetDisplayRefreshHz(0);
    EXPECT_EQ(60, Device::DisplayRefreshHz());
    Device::SetDisplayRefreshHz(120);
    EXPECT_EQ(120, Device::DisplayRefreshHz());
    Device::SetGpuName("Mesa llvmpipe");
    EXPECT_EQ("Mesa llvmpipe", Device::GpuName());
    Device::Reset();
}

}  // namespace
}  // namespace Engine
