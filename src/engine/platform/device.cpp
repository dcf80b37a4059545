/*
 * Answers questions about the machine from one shared record. CPU, memory, id and country are
 * looked up at the first request and then kept, while the GPU name, refresh rate and network state
 * are whatever the setters stored last. A value set before the first request prevents the lookup
 * of the id or country. Reset replaces the record, so the next request looks things up again; the
 * operating system name lies outside it and stays.
 */
#include "engine/platform/device.h"

#include "engine/core/log.h"
#include "engine/platform/file_system.h"
#include "engine/platform/paths.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

#include <sys/utsname.h>
#include <random>
#include <thread>

#include <unistd.h>

namespace Engine {

namespace {

constexpr int kDefaultMhz = 2000;

// An empty optional means not looked up yet. cpuName also stands for cpuCores and cpuMhz, since
// ReadCpu fills all three together; for memoryMiB, 0 means not read.
struct Facts {
    std::string gpu;
    std::optional<std::string> cpuName;
    int cpuCores = 0;
    int cpuMhz = 0;
    int memoryMiB = 0;
    std::optional<std::string> uniqueId;
    std::optional<std::string> country;
    bool internet = false;
    double refreshHz = 60;
};

// Built at the first call, so it also works during static initialisation. Getters that return
// references point into this record.
Facts& State() {
    static Facts facts;
    return facts;
}

// The result is a view into the caller's text and must not outlive it. Newlines are not trimmed,
// so a final one stays.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// A file that cannot be read looks the same as an empty one, and the parsers then find nothing.
std::string ReadSmallFile(const char* path) {
    auto text = FileSystem::ReadText(path);
    return text ? std::move(*text) : std::string();
}

void ReadCpu(Facts& facts) {
    Device::CpuInfo info = Device::ParseCpuInfo(ReadSmallFile("/proc/cpuinfo"));
    // The highest clock first: /proc/cpuinfo shows the current one, low on a machine that idles. It stays the
    // fallback where cpufreq is absent (virtual machines).
    for (const char* file : {"/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"}) {
        const std::string text(Trim(ReadSmallFile(file)));
        long khz = 0;
        // The value is in kHz, and parsing stops at the final newline. With 3600000 here and 800
        // MHz from /proc/cpuinfo, the result is 3600.
        if (std::from_chars(text.data(), text.data() + text.size(), khz).ec == std::errc() && khz > 0)
            info.mhz = std::max(info.mhz, static_cast<int>(khz / 1000));
    }
    // The current clock is the last resort, used only when neither source above gave a number.
    if (info.mhz <= 0) {
        const std::string text(Trim(ReadSmallFile("/sys/devices/system/cpu/cpu0/cpufreq/scaling_cur_freq")));
        long khz = 0;
        if (std::from_chars(text.data(), text.data() + text.size(), khz).ec == std::errc() && khz > 0)
            info.mhz = static_cast<int>(khz / 1000);
    }
    // Set even when no name was found; an empty optional would make each getter read the files
    // again.
    facts.cpuName = info.name.empty() ? std::string("unknown CPU") : info.name;
    facts.cpuMhz = info.mhz > 0 ? info.mhz : kDefaultMhz;
    const long online = ::sysconf(_SC_NPROCESSORS_ONLN);
    // hardware_concurrency may answer 0 when it cannot tell, hence the lower bound of 1.
    facts.cpuCores = online > 0 ? static_cast<int>(online) : std::max(1u, std::thread::hardware_concurrency());
}

bool IsPlausibleId(std::string_view id) {
    if (id.empty() || id.size() > 128) return false;
    // The cast matters: isalnum is undefined for negative values, which a plain char can hold.
    for (char c : id)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_')) return false;
    return true;
}

std::string NewId() {
    std::random_device entropy;
    std::string id;
    // Padding each draw to eight digits fixes the length at 32: a draw of 0x2a becomes 0000002a.
    // The result passes IsPlausibleId when read back.
    for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", entropy());
    return id;
}

std::string LoadOrCreateId() {
    const auto file = Paths::DataDir() / "device_id";
    if (auto text = FileSystem::ReadText(file)) {
        // Only the first line counts. Without a newline, find gives npos and substr takes the
        // whole text.
        const std::string id(Trim(std::string_view(*text).substr(0, text->find('\n'))));
        if (IsPlausibleId(id)) return id;
        Log::Warning("device: {} holds no usable id; making a new one", file.string());
    }
    // Reached when the file is unreadable or its id unusable; a successful save replaces the file.
    // If saving fails, the id still holds until the program ends or Reset is called, and the next
    // lookup tries again.
    std::string id = NewId();
    IoStatus saved = FileSystem::CreateDirectories(file.parent_path());
    if (saved) saved = FileSystem::WriteAtomic(file, id + "\n");
    if (!saved) Log::Warning("device: the new id is kept for this run only: {}", saved.Error());
    return id;
}

}  // namespace

Device::CpuInfo Device::ParseCpuInfo(std::string_view text) {
    CpuInfo info;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline empties the text, which ends the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view key = Trim(line.substr(0, colon));
        const std::string_view value = Trim(line.substr(colon + 1));
        // The file repeats its fields for each processor; the first non-empty name and the first
        // usable clock win.
        if (info.name.empty() && (key == "model name" || key == "Hardware" || key == "cpu model"))
            info.name = std::string(value);
        if (info.mhz <= 0 && (key == "cpu MHz" || key == "clock")) {
            // 2399.998 becomes 2400. Values below 1, from a million up or not finite are ignored,
            // so the cast to int always fits and a later line may still supply the clock.
            double mhz = 0;
            // from_chars reads the number without the locale, which may use a decimal comma.
            if (std::from_chars(value.data(), value.data() + value.size(), mhz).ec == std::errc() &&
                std::isfinite(mhz) && mhz >= 1 && mhz < 1e6)
                info.mhz = static_cast<int>(std::lround(mhz));
        }
    }
    return info;
}

std::string Device::CountryFromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    const std::size_t underscore = locale.find('_');
    if (underscore == std::string_view::npos) return "US";
    std::string_view territory = locale.substr(underscore + 1);
    territory = territory.substr(0, territory.find_first_of(".@"));
    if (territory.size() != 2) return "US";
    std::string country;
    for (char c : territory) {
        if (!std::isalpha(static_cast<unsigned char>(c))) return "US";
        country += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return country;
}

const std::string& Device::GpuName() { return State().gpu; }
void Device::SetGpuName(std::string name) { State().gpu = std::move(name); }

const std::string& Device::CpuName() {
    Facts& facts = State();
    if (!facts.cpuName) ReadCpu(facts);
    static const std::string unknown;
    return facts.cpuName ? *facts.cpuName : unknown;
}

int Device::CpuCores() {
    if (!State().cpuName) ReadCpu(State());
    return State().cpuCores;
}

int Device::CpuMhz() {
    if (!State().cpuName) ReadCpu(State());
    return State().cpuMhz;
}

int Device::SystemMemoryMiB() {
    Facts& facts = State();
    if (facts.memoryMiB <= 0) {
        const long pages = ::sysconf(_SC_PHYS_PAGES), pageSize = ::sysconf(_SC_PAGESIZE);
        // Widened before multiplying, since the byte count can exceed a 32-bit long: 4194304 pages
        // of 4096 bytes make 16384 MiB.
        const long long mib =
            pages > 0 && pageSize > 0 ? static_cast<long long>(pages) * pageSize / (1024LL * 1024) : 0;
        // 1024 stands in when the system gives no usable figure; being above 0, it also stops
        // further lookups.
        facts.memoryMiB = mib > 0 ? static_cast<int>(std::min<long long>(mib, INT32_MAX)) : 1024;
    }
    return facts.memoryMiB;
}

const std::string& Device::UniqueId() {
    Facts& facts = State();
    if (!facts.uniqueId) facts.uniqueId = LoadOrCreateId();
    return facts.uniqueId.value();
}

void Device::SetUniqueId(std::string id) { State().uniqueId = std::move(id); }

const std::string& Device::Country() {
    Facts& facts = State();
    if (!facts.country) {
        std::string locale;
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* value = std::getenv(name);
            // An empty variable counts as unset. The first non-empty one decides even if it names
            // no country: LC_ALL=C gives US although LANG is de_DE.
            if (value && *value) {
                locale = value;
                break;
            }
        }
        facts.country = CountryFromLocale(locale);
    }
    return *facts.country;
}

void Device::SetCountry(std::string country) { State().country = std::move(country); }

bool Device::HasInternet() { return State().internet; }
void Device::SetInternetReachable(bool reachable) { State().internet = reachable; }

double Device::DisplayRefreshHz() { return State().refreshHz; }
void Device::SetDisplayRefreshHz(double hz) {
    // NaN fails the first test and infinity the second; the previous rate then stays.
    if (hz > 0 && std::isfinite(hz)) State().refreshHz = hz;
}

// This destroys the strings held in the optionals, so references obtained earlier from CpuName,
// UniqueId or Country must not be used afterwards.
void Device::Reset() { State() = Facts{}; }

const std::string& Device::OperatingSystem() {
    static const std::string os = [] {
        utsname name{};
        if (uname(&name) != 0) return std::string("Unknown");
        return std::string(name.sysname) + " " + name.release;
    }();
    return os;
}

}  // namespace Engine
