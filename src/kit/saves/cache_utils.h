#pragma once

#include "engine/platform/io_result.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace GameKit {

/// A save file that could not be read, parsed, filled or written. The file itself is left as it was.
class SaveFileError final : public std::runtime_error {
public:
    SaveFileError(std::string fileName, const std::string& reason)
        : std::runtime_error(fileName + ": " + reason), _fileName(std::move(fileName)) {}
    const std::string& FileName() const { return _fileName; }

private:
    std::string _fileName;
};

/// The folder of the player's save files, "DataCached" under the data folder, and its whole-file reads and writes.
class CacheUtils final {
public:
    static constexpr std::string_view DATA_FOLDER = "DataCached";

    /// The data folder joined with DATA_FOLDER; follows Engine::Paths when it is configured again.
    static std::filesystem::path DataPath();

    /// Replaces the file's content atomically (a crash leaves the old content or the new, never a mix), creating
    /// the folder first. Throws SaveFileError when the write fails.
    static void SaveFile(std::string_view fileName, std::string_view data);
    /// The whole text, or nullopt when there is no such file. Throws SaveFileError when it exists but cannot be read.
    static std::optional<std::string> LoadFile(std::string_view fileName);

    /// Moves a save file that cannot be loaded out of the way, to "<name>.broken-<UTC yyyyMMdd-HHmmss>" (with
    /// "-2", "-3", ... when that name is taken), so that the next save starts clean and the old bytes stay for
    /// inspection. The new path, or the failure.
    static Engine::IoResult<std::filesystem::path> SetAside(std::string_view fileName);

private:
    static std::filesystem::path GetAbsolutePath(std::string_view fileName);
    static void CreateDataFolder();
};

}  // namespace GameKit
