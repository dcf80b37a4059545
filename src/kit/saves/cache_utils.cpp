/*
 * Reads, writes and moves aside whole files in one save folder. Each name passes through
 * GetAbsolutePath before the disk is touched, and the folder is made on the first write. Saving
 * and loading report failure by throwing SaveFileError, while SetAside returns it as a result.
 */
#include "kit/saves/cache_utils.h"

#include "engine/core/clock.h"
#include "engine/platform/file_system.h"
#include "engine/platform/paths.h"

#include <fmt/format.h>

namespace GameKit {

std::filesystem::path CacheUtils::DataPath() { return Engine::Paths::DataDir() / DATA_FOLDER; }

std::filesystem::path CacheUtils::GetAbsolutePath(std::string_view fileName) {
    // Refusing "/", "." and ".." keeps a name such as "../x" from reaching a path outside the
    // folder.
    if (fileName.empty() || fileName.find('/') != std::string_view::npos || fileName == "." || fileName == "..")
        throw SaveFileError(std::string(fileName), "not a plain file name");
    return DataPath() / fileName;
}

void CacheUtils::CreateDataFolder() {
    const auto folder = DataPath();
    if (Engine::FileSystem::IsDirectory(folder)) return;
    if (auto status = Engine::FileSystem::CreateDirectories(folder); !status)
        throw SaveFileError(std::string(DATA_FOLDER), status.Error());
}

void CacheUtils::SaveFile(std::string_view fileName, std::string_view data) {
    const auto path = GetAbsolutePath(fileName);
    CreateDataFolder();
    if (auto status = Engine::FileSystem::WriteAtomic(path, data); !status)
        throw SaveFileError(std::string(fileName), status.Error());
}

std::optional<std::string> CacheUtils::LoadFile(std::string_view fileName) {
    const auto path = GetAbsolutePath(fileName);
    // A missing file is a normal first start and gives nullopt; a file that exists but cannot be
    // read throws, so the two are not confused.
    if (!Engine::FileSystem::Exists(path)) return std::nullopt;
    auto text = Engine::FileSystem::ReadText(path);
    if (!text) throw SaveFileError(std::string(fileName), text.Error());
    return std::move(*text);
}

Engine::IoResult<std::filesystem::path> CacheUtils::SetAside(std::string_view fileName) {
    std::filesystem::path from;
    // LoadOrSetAside calls this while handling an error, so a refused name becomes a failed result
    // instead of a second exception.
    try {
        from = GetAbsolutePath(fileName);
    } catch (const SaveFileError& error) {
        return Engine::IoResult<std::filesystem::path>::Fail(error.what());
    }
    const Engine::DateTime now = Engine::Clock::UtcNow();
    const std::string stem = fmt::format("{}.broken-{:04}{:02}{:02}-{:02}{:02}{:02}", fileName, now.Year(), now.Month(),
                                         now.Day(), now.Hour(), now.Minute(), now.Second());
    std::filesystem::path to = DataPath() / stem;
    // The time has whole seconds, so a second file set aside within the same second finds the name
    // taken and gets "-2", the next "-3".
    for (int n = 2; Engine::FileSystem::Exists(to); ++n) to = DataPath() / fmt::format("{}-{}", stem, n);
    if (auto status = Engine::FileSystem::Move(from, to); !status) return status;
    return to;
}

}  // namespace GameKit
