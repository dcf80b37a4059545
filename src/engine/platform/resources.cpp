/*
 * Finds asset files by relative path over an ordered list of root folders and loads their content.
 * Each candidate goes through Join, which checks the path, and then IsFile, which checks that a
 * regular file is there. An absent file lets the search go on, whereas a refused path ends it with
 * a warning. The loaders share one template that runs Find and passes the result to a FileSystem
 * reader.
 */
#include "engine/platform/resources.h"

#include "engine/core/log.h"
#include "engine/platform/file_system.h"
#include "engine/platform/paths.h"
#include "engine/platform/safe_path.h"

#include <algorithm>
#include <system_error>

namespace Engine {

namespace {

// The error_code overload does not throw: a path that cannot be examined counts as no file.
bool IsFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

/// The path joined to `root`, or nothing when it is unsafe (said once per call by the caller).
std::optional<std::filesystem::path> Join(const std::filesystem::path& root, std::string_view relative,
                                          std::string& reason) {
    return SafeJoin(root, relative, &reason);
}

// Splits "Tables/levels" into the folder "Tables" and the stem "levels", then takes the first
// listed name that matches, such as levels.json. Only the last dot counts, so levels.en.json has
// the stem "levels.en" and does not match.
std::optional<std::filesystem::path> FindByStem(const std::filesystem::path& root, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    const std::string_view stem = slash == std::string_view::npos ? path : path.substr(slash + 1);
    std::string reason;
    std::optional<std::filesystem::path> folder =
        slash == std::string_view::npos ? std::optional(root) : Join(root, path.substr(0, slash), reason);
    if (!folder) return std::nullopt;
    auto names = FileSystem::List(*folder);
    // A folder that cannot be listed is no match, so FindIn goes on to its next root.
    if (!names) return std::nullopt;
    for (const std::string& name : *names) {
        const std::size_t dot = name.rfind('.');
        // Names without a dot, or with their only dot in front, have no extension to strip and are
        // skipped.
        if (dot == std::string::npos || dot == 0 || std::string_view(name).substr(0, dot) != stem) continue;
        // The match must pass the same checks as a name given in full.
        if (auto file = Join(*folder, name, reason); file && IsFile(*file)) return file;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> Resources::FindIn(const std::vector<std::filesystem::path>& roots,
                                                       std::string_view path, const Extensions& extensions) {
    std::string reason;
    for (const std::filesystem::path& root : roots) {
        if (auto file = Join(root, path, reason); file && IsFile(*file)) return file;
        // Join fills the reason only on refusal, so an empty one means that the file is merely
        // absent here. A refusal under one root ends the search in all of them.
        if (!reason.empty()) {
            Log::Warning("refused the resource path \"{}\": {}", path, reason);
            return std::nullopt;
        }
        // All extensions are tried in one root before the next root is looked at. With .json and
        // .txt, a .txt in the first root therefore wins over a .json in the second.
        for (std::string_view extension : extensions) {
            std::string withExtension(path);
            withExtension += extension;
            if (auto file = Join(root, withExtension, reason); file && IsFile(*file)) return file;
            if (!reason.empty()) {
                Log::Warning("refused the resource path \"{}\": {}", withExtension, reason);
                return std::nullopt;
            }
        }
        if (extensions.empty())
            if (auto file = FindByStem(root, path)) return file;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> Resources::Find(std::string_view path, const Extensions& extensions) {
    return FindIn(Paths::ResourceRoots(), path, extensions);
}

namespace {

/// The resource's content as `read` gives it; nothing when there is no such resource, and a warning besides when
/// it cannot be read.
template <class T>
std::optional<T> Load(std::string_view path, const Resources::Extensions& extensions,
                      IoResult<T> (*read)(const std::filesystem::path&)) {
    auto file = Resources::Find(path, extensions);
    // Silent, since a resource may be absent; a refused path has already been logged by FindIn.
    if (!file) return std::nullopt;
    auto content = read(*file);
    if (!content) {
        Log::Warning("cannot read the resource \"{}\": {}", path, content.Error());
        return std::nullopt;
    }
    return std::move(*content);
}

}  // namespace

std::optional<std::string> Resources::LoadText(std::string_view path, const Extensions& extensions) {
    return Load<std::string>(path, extensions, FileSystem::ReadText);
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(std::string_view path, const Extensions& extensions) {
    return Load<std::vector<std::uint8_t>>(path, extensions, FileSystem::ReadBytes);
}

std::optional<std::filesystem::path> Resources::FindStreaming(std::string_view path) {
    std::string reason;
    for (const std::filesystem::path& root : Paths::StreamingRoots()) {
        auto file = Join(root, path, reason);
        // Join also succeeds for a file that does not exist, so nothing here means a refusal and
        // not an absence.
        if (!file) {
            Log::Warning("refused the streaming path \"{}\": {}", path, reason);
            return std::nullopt;
        }
        if (IsFile(*file)) return file;
    }
    return std::nullopt;
}

}  // namespace Engine
