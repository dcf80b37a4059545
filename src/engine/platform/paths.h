#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// Where the game's folders are. Empty fields take the defaults.
struct PathOptions {
    /// The shipped assets; default `<folder of the executable>/../share/cadenzo`.
    std::filesystem::path assetRoot;
    /// A folder laid out like the asset root whose files win over the shipped ones (the driver's `--assets`).
    std::filesystem::path assetOverride;
    /// Saves, caches, preferences, logs; default `$XDG_DATA_HOME/cadenzo`, else `~/.local/share/cadenzo`
    /// (`--data-dir`).
    std::filesystem::path dataDir;
};

/// The folders of the running game, configured once at start-up.
class Paths final {
public:
    using Path = std::filesystem::path;

    static void Configure(const PathOptions& options);

    static Path ExecutableDir();
    static Path AssetRoot();
    /// Empty when there is none.
    static Path AssetOverride();
    /// `<assets>/resources`: tables, pictures and texts read by resource path.
    static Path ResourceDir();
    /// `<assets>/streaming`: files read whole by name (songs, shipped copies of downloads).
    static Path StreamingDir();
    /// The folders to search for a resource, the override's first.
    static std::vector<Path> ResourceRoots();
    static std::vector<Path> StreamingRoots();

    static Path DataDir();
    static Path LogDir();
    static Path AnalyticsDir();

    /// The one line to print when the assets cannot be used (then exit non-zero); nothing when they can.
    static std::optional<std::string> CheckAssets();
    /// Creates the data folder and those beneath it; the text of the failure, if any.
    static std::optional<std::string> PrepareDataDir();

    /// The default data folder for these environment values (empty when unset).
    static Path DefaultDataDir(const std::string& xdgDataHome, const std::string& home);
};

}  // namespace Engine
