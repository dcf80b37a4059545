#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// Facts about the machine the game runs on. The graphics and window layers fill in what only they know; the rest
/// is read from the system once, at first use. Main thread only.
class Device final {
public:
    /// Empty until the graphics layer sets it.
    static const std::string& GpuName();
    static void SetGpuName(std::string name);

    static const std::string& CpuName();
    static int CpuCores();
    /// MHz; an estimate that is never 0 (2000 when the system tells nothing).
    static int CpuMhz();
    static int SystemMemoryMiB();
    /// The operating system's name and version, e.g. "Linux 6.1.0"; read once.
    static const std::string& OperatingSystem();

    /// A random id made at the first run and kept in the data folder as `device_id`.
    static const std::string& UniqueId();
    /// Replaces the id (the driver and tests); it is not written to disk.
    static void SetUniqueId(std::string id);

    /// Two upper-case letters from the system locale (LC_ALL, LC_MESSAGES, LANG), "US" when it names none.
    static const std::string& Country();
    static void SetCountry(std::string country);

    /// Whether a server can be reached. False until the network layer says otherwise: with no server configured
    /// the game reports no internet.
    static bool HasInternet();
    static void SetInternetReachable(bool reachable);

    /// Hz; 60 until the window layer sets it. Values of 0 or less are ignored.
    static double DisplayRefreshHz();
    static void SetDisplayRefreshHz(double hz);

    /// Forgets every fact read or set so far (tests).
    static void Reset();

    // The parsers behind the facts, for tests.
    static std::string CountryFromLocale(std::string_view locale);
    struct CpuInfo {
        std::string name;
        int mhz = 0;  ///< 0 when the text gives none
    };
    static CpuInfo ParseCpuInfo(std::string_view procCpuInfo);
};

}  // namespace Engine
