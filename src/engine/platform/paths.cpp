/*
 * Works out the game's folders on demand from one shared set of options, falling back to the
 * executable's location or the environment where a field is empty. Nothing is cached: a Configure
 * call changes what later calls return, but not paths already handed out.
 */
#include "engine/platform/paths.h"

#include "engine/platform/file_system.h"

#include <fmt/format.h>

#include <cstdlib>
#include <mutex>
#include <system_error>

#include <unistd.h>

namespace Engine {

namespace {

std::mutex g_mutex;
PathOptions g_options;

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    // getenv gives null for an unset variable; here unset and empty look the same.
    return value ? value : "";
}

// Returns a copy, so the lock is released before any path is built from it.
PathOptions Current() {
    std::lock_guard lock(g_mutex);
    return g_options;
}

}  // namespace

void Paths::Configure(const PathOptions& options) {
    std::lock_guard lock(g_mutex);
    g_options = options;
}

Paths::Path Paths::ExecutableDir() {
    std::error_code error;
    const Path self = std::filesystem::read_symlink("/proc/self/exe", error);
    // The error_code overload reports failure instead of throwing; the working directory then
    // stands in.
    if (error || self.empty()) return std::filesystem::current_path(error);
    return self.parent_path();
}

Paths::Path Paths::AssetRoot() {
    const PathOptions options = Current();
    if (!options.assetRoot.empty()) return options.assetRoot;
    // An executable in /opt/game/bin gives /opt/game/share/cadenzo. The ".." is removed from the
    // text alone, without looking at the disk.
    return (ExecutableDir() / ".." / "share" / "cadenzo").lexically_normal();
}

Paths::Path Paths::AssetOverride() { return Current().assetOverride; }

Paths::Path Paths::ResourceDir() { return AssetRoot() / "resources"; }

Paths::Path Paths::StreamingDir() { return AssetRoot() / "streaming"; }

std::vector<Paths::Path> Paths::ResourceRoots() {
    std::vector<Path> roots;
    if (const Path over = AssetOverride(); !over.empty()) roots.push_back(over / "resources");
    roots.push_back(ResourceDir());
    return roots;
}

std::vector<Paths::Path> Paths::StreamingRoots() {
    std::vector<Path> roots;
    if (const Path over = AssetOverride(); !over.empty()) roots.push_back(over / "streaming");
    roots.push_back(StreamingDir());
    return roots;
}

Paths::Path Paths::DefaultDataDir(const std::string& xdgDataHome, const std::string& home) {
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (!xdgDataHome.empty() && xdgDataHome.front() == '/') return Path(xdgDataHome) / "cadenzo";
    // With XDG_DATA_HOME "data" and HOME "/home/u" the result is /home/u/.local/share/cadenzo;
    // with neither usable, a folder relative to the working directory.
    if (!home.empty()) return Path(home) / ".local" / "share" / "cadenzo";
    return Path(".cadenzo");
}

Paths::Path Paths::DataDir() {
    const PathOptions options = Current();
    // A configured folder is used as it is, with no "cadenzo" appended.
    if (!options.dataDir.empty()) return options.dataDir;
    return DefaultDataDir(Env("XDG_DATA_HOME"), Env("HOME"));
}

Paths::Path Paths::LogDir() { return DataDir() / "logs"; }

Paths::Path Paths::AnalyticsDir() { return DataDir() / "analytics"; }

std::optional<std::string> Paths::CheckAssets() {
    const Path root = AssetRoot();
    // Checked from the outside in, so the message names the outermost missing folder.
    if (!FileSystem::IsDirectory(root))
        return fmt::format("the game's assets are missing: no folder {} (reinstall, or build the content)",
                           root.string());
    if (!FileSystem::IsDirectory(ResourceDir()))
        return fmt::format("the game's assets are incomplete: no folder {}", ResourceDir().string());
    if (const Path over = AssetOverride(); !over.empty() && !FileSystem::IsDirectory(over))
        return fmt::format("the asset folder {} does not exist", over.string());
    return std::nullopt;
}

std::optional<std::string> Paths::PrepareDataDir() {
    // Stops at the first failure; folders created before it stay.
    for (const Path& folder : {DataDir(), LogDir(), AnalyticsDir()})
        if (IoStatus status = FileSystem::CreateDirectories(folder); !status) return status.Error();
    return std::nullopt;
}

}  // namespace Engine
